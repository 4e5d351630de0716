#include "rtf/QuickStart.h"

#include "rtf/RtfReader.h"

namespace velunor::rtf {
namespace {

bool holdsText(const Paragraph& paragraph)
{
    for (const TextRun& run : paragraph.runs) {
        if (!run.text.empty())
            return true;
    }
    return false;
}

// Where reading a window starts: at the body, or past its first line break.
// Writers break lines between tokens, never inside one.
std::size_t readingStart(const BodyWindow& window)
{
    if (window.startsAtBody)
        return 0;
    const std::size_t lineEnd = window.bytes.find_first_of("\r\n");
    return lineEnd == std::string_view::npos ? 0 : lineEnd + 1;
}

} // namespace

std::optional<std::size_t> headerLength(std::string_view prefix)
{
    Reader reader(prefix, [](Paragraph&&) {});
    reader.runHeader();
    return reader.bodyStart();
}

ParagraphPick pickParagraph(std::string_view header, const BodyWindow& window, std::size_t position)
{
    const std::size_t start = readingStart(window);
    ParagraphPick pick;
    const Reader* reader = nullptr;
    bool previousMarkSeen = window.startsAtBody;
    Reader source(header, [&](Paragraph&& paragraph) {
        const bool whole = previousMarkSeen;
        previousMarkSeen = true;
        if (!whole || pick.paragraph || !holdsText(paragraph))
            return;
        const std::size_t end = start + reader->position();
        if (end > position)
            pick.paragraph = std::move(paragraph);
        else
            pick.lastEnd = end;
    });
    reader = &source;
    source.runHeader();
    source.runFragment(window.bytes.substr(start), window.endsAtFileEnd);
    return pick;
}

} // namespace velunor::rtf
