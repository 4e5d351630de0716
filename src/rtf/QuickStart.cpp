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

// The bytes of a window that end the file, less what follows the document's
// closing brace (blanks, NULs), which a reading of the whole file never
// reaches either. Bytes with markup after the last brace belong to a
// document left open.
std::string_view withoutTrailer(std::string_view bytes)
{
    const std::size_t lastBrace = bytes.rfind('}');
    if (lastBrace == std::string_view::npos)
        return bytes;
    if (bytes.find_first_of("\\{", lastBrace) != std::string_view::npos)
        return bytes;
    return bytes.substr(0, lastBrace + 1);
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
    Reader* reader = nullptr;
    bool previousMarkSeen = window.startsAtBody;
    Reader source(header, [&](Paragraph&& paragraph) {
        const bool whole = previousMarkSeen;
        previousMarkSeen = true;
        if (!whole || !holdsText(paragraph))
            return;
        const std::size_t end = start + reader->position();
        if (end > position) {
            pick.paragraph = std::move(paragraph);
            reader->stop();
        } else {
            pick.lastEnd = end;
        }
    });
    reader = &source;
    source.runHeader();
    std::string_view bytes = window.bytes.substr(start);
    if (window.endsAtFileEnd)
        bytes = withoutTrailer(bytes);
    source.runFragment(bytes, window.endsAtFileEnd);
    return pick;
}

} // namespace velunor::rtf
