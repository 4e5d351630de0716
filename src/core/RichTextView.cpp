#include "core/RichTextView.h"

namespace velunor {

void RichTextView::setText(std::string_view text)
{
    RichDocument document;
    Paragraph* current = &document.paragraphs.emplace_back();
    current->runs.emplace_back();
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c != '\r' && c != '\n') {
            std::size_t end = text.find_first_of("\r\n", i);
            if (end == std::string_view::npos)
                end = text.size();
            current->runs.back().text.append(text.substr(i, end - i));
            i = end - 1;
            continue;
        }
        if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
            ++i;
        current = &document.paragraphs.emplace_back();
        current->runs.emplace_back();
    }
    setDocument(std::move(document), false);
}

void RichTextView::setDocument(RichDocument document, bool rich)
{
    document_ = std::move(document);
    rich_ = rich;
    wholeContentSelected_ = false;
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
