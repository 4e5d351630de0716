#include "sayings/SayingEntries.h"

#include "encoding/TextEncoding.h"

#include <algorithm>

namespace velunor {

bool isSayingDelimiter(std::string_view line)
{
    return line == "%";
}

bool isBlankSaying(std::string_view entry)
{
    return entry.find_first_not_of(" \t\n") == std::string_view::npos;
}

bool SayingSplitter::addLine(std::string_view line)
{
    if (isSayingDelimiter(line))
        return closeEntry();
    if (boundaries_.open())
        current_ += '\n';
    current_ += line;
    boundaries_.join(isBlankSaying(line));
    return false;
}

bool SayingSplitter::takeLine(std::string&& line)
{
    if (boundaries_.open() || isSayingDelimiter(line))
        return addLine(std::string_view(line));
    boundaries_.join(isBlankSaying(line));
    current_ = std::move(line);
    return false;
}

bool SayingSplitter::finish()
{
    return closeEntry();
}

bool SayingSplitter::closeEntry()
{
    const bool kept = boundaries_.close();
    if (kept)
        entry_.swap(current_);
    current_.clear();
    return kept;
}

void SayingSplitter::reset()
{
    current_.clear();
    entry_.clear();
    boundaries_ = {};
}

std::string decodeSaying(std::string_view entry)
{
    std::string text;
    text.reserve(entry.size());
    for (;;) {
        const std::size_t end = entry.find('\n');
        appendDecodedLine(entry.substr(0, end), text);
        if (end == std::string_view::npos)
            break;
        text += '\n';
        entry.remove_prefix(end + 1);
    }
    return text;
}

} // namespace velunor

namespace velunor {
namespace {

bool isContinuationByte(char c)
{
    return (static_cast<unsigned char>(c) & 0xC0) == 0x80;
}

std::size_t countCodePoints(std::string_view text)
{
    return static_cast<std::size_t>(
        std::count_if(text.begin(), text.end(), [](char c) { return !isContinuationByte(c); }));
}

// The first `limit` code points of UTF-8 text, in bytes.
std::size_t codePointBytes(std::string_view text, std::size_t limit)
{
    std::size_t seen = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (!isContinuationByte(text[at]) && seen++ == limit)
            return at;
    }
    return text.size();
}

} // namespace

SayingBeginning decodeSayingBeginning(std::string_view entry, std::size_t characters, std::size_t lines)
{
    SayingBeginning shown;
    std::size_t shownCharacters = 0;
    for (std::size_t line = 0;; ++line) {
        if (line == lines) {
            shown.cut = SayingBeginning::Cut::AfterLine;
            return shown;
        }
        if (line > 0)
            shown.text += '\n';
        const std::size_t end = entry.find('\n');
        std::string_view bytes = entry.substr(0, end);
        // A character takes at most four bytes in UTF-8 and one in
        // Windows-1252: a cut line still fills the view.
        const std::size_t left = characters - shownCharacters;
        const bool longLine = bytes.size() > 4 * left + 4;
        if (longLine) {
            bytes = bytes.substr(0, 4 * left + 4);
            // Whole UTF-8 sequences only, so that the cut does not turn a UTF-8 line into Windows-1252.
            std::size_t last = bytes.size() - 1;
            while (last > 0 && bytes.size() - last < 4 && isContinuationByte(bytes[last]))
                --last;
            bytes = bytes.substr(0, last);
        }
        const std::size_t from = shown.text.size();
        appendDecodedLine(bytes, shown.text);
        const std::size_t added = countCodePoints(std::string_view(shown.text).substr(from));
        if (longLine || shownCharacters + added > characters) {
            shown.text.resize(from + codePointBytes(std::string_view(shown.text).substr(from), left));
            shown.cut = SayingBeginning::Cut::InLine;
            return shown;
        }
        shownCharacters += added;
        if (end == std::string_view::npos)
            return shown;
        entry.remove_prefix(end + 1);
    }
}

} // namespace velunor
