#include "rtf/QuickStart.h"

#include "rtf/RtfReader.h"
#include "rtf/RtfTokenizer.h"

#include <algorithm>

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

// Where a second document begins, as a file overwritten in place by a
// shorter one keeps the old one's bytes: "{\rtf" anywhere in the body.
std::optional<std::size_t> secondDocument(std::string_view bytes)
{
    for (std::size_t at = bytes.find("{\\rtf"); at != std::string_view::npos;
         at = bytes.find("{\\rtf", at + 1)) {
        if (at == 0 || bytes[at - 1] != '\\')
            return at;
    }
    return std::nullopt;
}

// The bytes of a window that end the file, less what follows the document's
// closing brace (blanks, NULs, text), which a reading of the whole file never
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

// RTF text holds no control bytes but tabs and line ends; picture and object
// data does, in plenty, unless it comes as \bin data read from its \bin on.
bool isStrayByte(char c)
{
    return static_cast<unsigned char>(c) < 0x20 && c != '\t' && c != '\r' && c != '\n';
}

bool holdsStrayBytes(std::string_view span)
{
    if (std::none_of(span.begin(), span.end(), isStrayByte))
        return false;
    Tokenizer tokenizer(span);
    std::size_t checked = 0;
    for (Token token = tokenizer.next(); token.type != TokenType::End; token = tokenizer.next()) {
        if (token.type != TokenType::Binary)
            continue;
        const auto begin = static_cast<std::size_t>(token.text.data() - span.data());
        if (std::any_of(span.begin() + checked, span.begin() + begin, isStrayByte))
            return true;
        checked = begin + token.text.size();
    }
    return std::any_of(span.begin() + checked, span.end(), isStrayByte);
}

struct Reading {
    std::optional<Paragraph> paragraph;
    std::size_t end = 0;
    bool beginsBefore = false; // the paragraph at the position began before the bytes
    bool documentEnded = false;
    std::size_t lastEnd = 0;
};

// Reads `bytes` (from `start` of the window on) as the body after `header`,
// up to the paragraph that holds `position`. With `otherFormatting` the
// reading begins with every property other than the header leaves it.
Reading readAround(std::string_view header, std::string_view bytes, std::size_t start, bool startsAtBody,
                   bool toEndOfFile, std::size_t position, bool otherFormatting)
{
    Reading reading;
    Reader* reader = nullptr;
    bool previousMarkSeen = startsAtBody;
    std::size_t spanStart = 0;
    Reader source(header, [&](Paragraph&& paragraph) {
        const std::size_t spanEnd = std::min(reader->position(), bytes.size());
        const bool clean = !holdsStrayBytes(bytes.substr(spanStart, spanEnd - spanStart));
        const bool whole = previousMarkSeen && clean;
        // A mark amid picture bytes may be one of them.
        previousMarkSeen = clean;
        spanStart = spanEnd;
        const std::size_t end = start + spanEnd;
        if (end <= position) {
            if (whole && holdsText(paragraph))
                reading.lastEnd = end;
            return;
        }
        if (!whole) {
            reading.beginsBefore = true;
            reader->stop();
        } else if (holdsText(paragraph)) {
            // An empty paragraph's bytes go to the next one that holds text.
            reading.paragraph = std::move(paragraph);
            reading.end = end;
            reader->stop();
        }
    });
    reader = &source;
    source.runHeader();
    if (otherFormatting)
        source.assumeOtherFormatting();
    source.runFragment(bytes, startsAtBody, toEndOfFile);
    reading.documentEnded = source.documentEnded();
    return reading;
}

// Whether the file ends as one document does: with a closing brace and no
// markup after it, and no second document's start in its last bytes. A file
// with a broken copy appended seldom does.
bool endsAsOneDocument(const RtfFileView& file)
{
    const std::uint64_t bodyStart = file.header.size();
    const std::uint64_t from =
        file.length - std::min(file.length - bodyStart, std::uint64_t{kQuickStartWindowBytes});
    const std::optional<std::string> tail = file.read(from, static_cast<std::size_t>(file.length - from));
    if (!tail)
        return true; // nothing to go by
    if (secondDocument(*tail))
        return false;
    const std::size_t lastBrace = tail->rfind('}');
    return lastBrace != std::string::npos && tail->find_first_of("\\{", lastBrace) == std::string::npos;
}

// Where a second document begins between the body's start and `position`,
// as far back as the quick start reaches: the position lies in what follows
// the document then. Only a file that does not end as one document is
// searched, so a sound file costs one read of its end.
std::optional<std::uint64_t> secondDocumentBefore(const RtfFileView& file, std::uint64_t position)
{
    const std::uint64_t bodyStart = file.header.size();
    if (endsAsOneDocument(file))
        return std::nullopt;
    for (std::uint64_t reach = kQuickStartWindowBytes;; reach *= 8) {
        const std::uint64_t from = position - std::min(reach, position - bodyStart);
        const std::optional<std::string> bytes = file.read(from, static_cast<std::size_t>(position - from));
        if (!bytes)
            return std::nullopt;
        if (const auto second = secondDocument(*bytes))
            return from + *second;
        if (from == bodyStart || reach >= kQuickStartMaxReach)
            return std::nullopt;
    }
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
    std::string_view bytes = window.bytes.substr(start);
    bool toEndOfFile = window.endsAtFileEnd;
    // Read from the body's start, the document's own closing brace ends it;
    // from its middle, a second document's start tells.
    if (const auto second = window.startsAtBody ? std::nullopt : secondDocument(bytes)) {
        bytes = bytes.substr(0, *second);
        toEndOfFile = true;
    }
    if (toEndOfFile)
        bytes = withoutTrailer(bytes);

    ParagraphPick pick;
    Reading reading = readAround(header, bytes, start, window.startsAtBody, toEndOfFile, position, false);
    pick.lastEnd = reading.lastEnd;
    if (!reading.paragraph) {
        // A position in the line before the reading's start lies in what
        // only earlier bytes tell.
        pick.needsEarlierBytes = reading.beginsBefore || position < start;
        pick.needsLaterBytes = !reading.beginsBefore && !toEndOfFile && !reading.documentEnded;
        return pick;
    }
    if (!window.startsAtBody) {
        // What the window leaves to the bytes before it shows as a change
        // when those bytes are assumed to set everything otherwise.
        const Reading other = readAround(header, bytes, start, false, toEndOfFile, position, true);
        pick.needsEarlierBytes = other.paragraph != reading.paragraph || other.end != reading.end;
    }
    pick.paragraph = std::move(reading.paragraph);
    return pick;
}

ParagraphAt paragraphAt(const RtfFileView& file, std::uint64_t position, std::size_t firstWindowBytes)
{
    const std::uint64_t bodyStart = file.header.size();
    if (position < bodyStart || position >= file.length)
        return {};
    std::uint64_t before = std::max<std::uint64_t>(
        std::uint64_t{firstWindowBytes} * kQuickStartBytesBefore / kQuickStartWindowBytes, 1);
    std::uint64_t after =
        std::max<std::uint64_t>(firstWindowBytes - std::min<std::uint64_t>(before, firstWindowBytes), 1);
    for (;;) {
        const std::uint64_t start = position - std::min(before, position - bodyStart);
        const std::uint64_t end = std::min(file.length, position + after);
        const std::optional<std::string> bytes = file.read(start, static_cast<std::size_t>(end - start));
        if (!bytes || bytes->size() <= position - start)
            return {};
        const bool atBody = start == bodyStart;
        const bool atEnd = start + bytes->size() >= file.length;
        ParagraphPick pick = pickParagraph(file.header, {*bytes, atBody, atEnd}, position - start);
        const bool earlier = pick.needsEarlierBytes && !atBody && before < kQuickStartMaxReach;
        const bool later = pick.needsLaterBytes && !atEnd && after < kQuickStartMaxReach;
        if (earlier)
            before = std::min<std::uint64_t>(before * 8, kQuickStartMaxReach);
        if (later)
            after = std::min<std::uint64_t>(after * 8, kQuickStartMaxReach);
        if (earlier || later)
            continue;
        if (pick.paragraph && !atBody) {
            // Read from its middle, a second document looks like the first.
            if (const auto second = secondDocumentBefore(file, position))
                return {std::nullopt, *second};
        }
        // Formatting still unsettled at the limit: the best guess.
        if (pick.paragraph)
            return {std::move(pick.paragraph), std::nullopt};
        // Read to the document's end without a paragraph: no text follows.
        if (!pick.needsEarlierBytes && !pick.needsLaterBytes)
            return {std::nullopt, pick.lastEnd > 0 ? start + pick.lastEnd : position};
        return {};
    }
}

} // namespace velunor::rtf
