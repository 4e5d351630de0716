#include "core/RichTextView.h"

#include <algorithm>

namespace velunor {

// Each search is a memchr, and the next LF is looked for only once it has been
// passed: a line of many megabytes, or a long text of lone CRs, stays linear.
void RichTextView::setText(std::string content)
{
    RichDocument document;
    const std::string_view text = content;
    std::size_t start = 0;
    std::size_t lf = text.find('\n');
    if (lf == std::string_view::npos && text.find('\r') == std::string_view::npos) {
        // One paragraph, taken over without a copy: an entry may be many megabytes.
        document.paragraphs.emplace_back().runs.push_back({std::move(content), {}});
        setDocument(std::move(document), false);
        return;
    }
    for (;;) {
        if (lf != std::string_view::npos && lf < start)
            lf = text.find('\n', start);
        const std::string_view beforeLf = text.substr(0, lf == std::string_view::npos ? text.size() : lf);
        const std::size_t cr = beforeLf.find('\r', start);
        const std::size_t end = cr == std::string_view::npos ? beforeLf.size() : cr;
        document.paragraphs.emplace_back().runs.push_back({std::string(text.substr(start, end - start)), {}});
        if (end == text.size())
            break;
        start = end + (text.substr(end, 2) == "\r\n" ? 2 : 1);
    }
    setDocument(std::move(document), false);
}

bool RichTextView::isEmpty() const
{
    const auto& paragraphs = document_.paragraphs;
    return paragraphs.empty() ||
        (paragraphs.size() == 1 &&
         std::all_of(paragraphs[0].runs.begin(), paragraphs[0].runs.end(),
                     [](const TextRun& run) { return run.text.empty(); }));
}

void RichTextView::setDocument(RichDocument document, bool rich)
{
    document_ = std::move(document);
    rich_ = rich;
    fixedWidth_ = false;
    drawnParagraphs_.clear();
    attributionParagraphs_.clear();
    wholeContentSelected_ = false;
    changed();
}

void RichTextView::setFixedWidth(bool fixed)
{
    if (fixedWidth_ == fixed)
        return;
    fixedWidth_ = fixed;
    changed();
}

void RichTextView::setDrawnParagraphs(std::vector<std::size_t> paragraphs)
{
    if (drawnParagraphs_ == paragraphs)
        return;
    drawnParagraphs_ = std::move(paragraphs);
    changed();
}

void RichTextView::setAttributionParagraphs(std::vector<std::size_t> paragraphs)
{
    if (attributionParagraphs_ == paragraphs)
        return;
    attributionParagraphs_ = std::move(paragraphs);
    changed();
}

void RichTextView::setFontName(std::string_view name)
{
    if (fontName_ == name)
        return;
    fontName_ = name;
    changed();
}

bool RichTextView::setFontSize(double points)
{
    if (!(points > 0) || points > kMaximumFontSize)
        return false;
    if (fontSize_ != points) {
        fontSize_ = points;
        changed();
    }
    return true;
}

void RichTextView::setVisible(bool visible)
{
    if (visible_ == visible)
        return;
    visible_ = visible;
    changed();
}

void RichTextView::selectAll()
{
    // Drawn again even when already selected: the user may have changed the
    // selection in the window since.
    wholeContentSelected_ = true;
    changed();
}

} // namespace velunor
