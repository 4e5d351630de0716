#pragma once
// A text to look for in the entries of a tip file, case-insensitively by
// simple case folding. An entry is looked at as its file holds it: lines ended
// by CR, LF or CR LF, each in UTF-8 when it is valid UTF-8 and else in
// Windows-1252; a hit lies within one line.

#include "search/BytePrefilter.h"

#include <string>
#include <string_view>

namespace velunor {

class SearchQuery {
public:
    // `text` in UTF-8. A text with a line break can never be found.
    explicit SearchQuery(std::string_view text);

    // Nothing to look for: an empty text, or one that no line can hold.
    bool empty() const { return folded_.empty() || !prefilter_.searchable(); }
    const std::u32string& folded() const { return folded_; }
    const BytePrefilter& prefilter() const { return prefilter_; }

    // Whether the text of the entry whose bytes these are holds the query.
    bool foundIn(std::string_view entryBytes) const;
    // The same, told from a candidate the prefilter found in these bytes
    // where its kind of spelling allows, else by decoding.
    bool foundIn(std::string_view entryBytes, const BytePrefilter::Candidate& candidate) const;

private:
    bool foundInLine(std::string_view line) const;

    std::u32string folded_;
    BytePrefilter prefilter_;
    mutable std::u32string line_; // the folded line, kept to spare an allocation per line
};

} // namespace velunor
