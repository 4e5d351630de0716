#include "search/SearchQuery.h"

#include "encoding/TextEncoding.h"
#include "encoding/Utf8.h"
#include "search/CaseFolding.h"

#include <algorithm>

namespace velunor {
namespace {

// Appends the folded characters of valid UTF-8.
void appendFolded(std::string_view utf8, std::u32string& out)
{
    for (std::size_t i = 0; i < utf8.size();) {
        out += foldCase(nextCodePoint(utf8, i));
    }
}

std::u32string foldedText(std::string_view text)
{
    std::u32string out;
    appendFolded(isValidUtf8(text) ? std::string(text) : windows1252ToUtf8(text), out);
    return out;
}

bool isLineBreak(char c)
{
    return c == '\r' || c == '\n';
}

// Where the line around `position` begins and ends. A loop, as a search for
// either of two characters would call memchr once a byte.
std::size_t lineBegin(std::string_view bytes, std::size_t position)
{
    while (position > 0 && !isLineBreak(bytes[position - 1]))
        --position;
    return position;
}

std::size_t lineEnd(std::string_view bytes, std::size_t position)
{
    while (position < bytes.size() && !isLineBreak(bytes[position]))
        ++position;
    return position;
}

// Whether a byte in [begin, end) shows that the line it lies in cannot be
// valid UTF-8: a byte that begins no sequence, or a lead byte without its
// continuation bytes. False leaves it open. A Windows-1252 letter beyond
// ASCII is such a byte unless UTF-8 continuation bytes happen to follow it,
// so most matches spelt in Windows-1252 are told here without reading their line.
bool breaksUtf8(std::string_view bytes, std::size_t begin, std::size_t end)
{
    for (std::size_t i = begin; i < end; ++i) {
        const auto byte = static_cast<unsigned char>(bytes[i]);
        if (byte < 0xC0)
            continue; // ASCII, or a continuation byte whose lead lies before
        if (byte >= 0xF8)
            return true;
        const std::size_t length = byte < 0xE0 ? 2 : byte < 0xF0 ? 3 : 4;
        for (std::size_t k = 1; k < length; ++k)
            if (i + k >= bytes.size() || (static_cast<unsigned char>(bytes[i + k]) & 0xC0) != 0x80)
                return true;
    }
    return false;
}

} // namespace

SearchQuery::SearchQuery(std::string_view text) : folded_(foldedText(text)), prefilter_(folded_) {}

bool SearchQuery::foundIn(std::string_view entryBytes) const
{
    if (empty())
        return false;
    std::size_t begin = 0;
    while (begin <= entryBytes.size()) {
        const std::size_t end = lineEnd(entryBytes, begin);
        if (foundInLine(entryBytes.substr(begin, end - begin)))
            return true;
        begin = end + 1;
    }
    return false;
}

bool SearchQuery::foundIn(std::string_view entryBytes, const BytePrefilter::Candidate& candidate) const
{
    using Needs = BytePrefilter::Needs;
    if (candidate.needs == Needs::Decoding || candidate.end > entryBytes.size())
        return foundIn(entryBytes);
    if (candidate.needs == Needs::Nothing)
        return true;
    if (candidate.needs == Needs::Windows1252Line && breaksUtf8(entryBytes, candidate.begin, candidate.end))
        return true;
    const std::size_t begin = lineBegin(entryBytes, candidate.begin);
    const std::size_t end = lineEnd(entryBytes, candidate.end);
    const bool utf8 = isValidUtf8(entryBytes.substr(begin, end - begin));
    if (utf8 == (candidate.needs == Needs::Utf8Line))
        return true;
    return foundIn(entryBytes); // another place of the entry may still hold it
}

bool SearchQuery::foundInLine(std::string_view line) const
{
    // A line too short even for one byte a character is passed over undecoded.
    if (line.size() < folded_.size())
        return false;
    line_.clear();
    if (isValidUtf8(line))
        appendFolded(line, line_);
    else
        appendFolded(windows1252ToUtf8(line), line_);
    return line_.find(folded_) != std::u32string::npos;
}

} // namespace velunor
