#include "search/SearchQuery.h"

#include "encoding/TextEncoding.h"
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
