#pragma once
// Finds the places in a file's bytes where a folded query may lie, without
// decoding: an anchor of the query is searched in the bytes (its longest run
// of ASCII characters that only ASCII letters fold to, compared without
// regard to case, 16 bytes at a time; else the last bytes one of its
// characters can be written with), and the query's other characters are then
// matched around it against every way a line can write them (each case
// variant in UTF-8 and in Windows-1252). A place where every character
// matched in ASCII is a hit whatever the line's encoding; one matched with
// UTF-8 sequences is a hit in a line that is valid UTF-8, one matched with
// single high bytes in a line that is not (a valid line starts a character
// at every byte that does not continue one); any other place needs the
// decoded line to tell.

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velunor {

class BytePrefilter {
public:
    explicit BytePrefilter(const std::u32string& folded);

    // What a candidate needs to be a hit.
    enum class Needs {
        Nothing,         // it is one
        Utf8Line,        // its line must be valid UTF-8
        Windows1252Line, // its line must not be valid UTF-8
        Decoding,        // the decoded line must hold the query
    };

    struct Candidate {
        std::size_t anchor = 0; // where the anchor's bytes begin
        // Where the matched bytes begin and end; meaningful unless it needs decoding.
        std::size_t begin = 0;
        std::size_t end = 0;
        Needs needs = Needs::Decoding;
    };

    // False when no line can hold the query (it holds a line break).
    bool searchable() const { return searchable_; }

    // The first candidate whose anchor begins in [from, anchorLimit) of `bytes`.
    std::optional<Candidate> next(std::string_view bytes, std::size_t from, std::size_t anchorLimit) const;

    // How many bytes at the end of a piece of a file must be looked at again
    // at the start of the next one, so that no anchor is cut in two.
    std::size_t overlap() const { return anchorBytes_.empty() ? 0 : anchorBytes_.size() - 1; }

private:
    // The byte strings a character of the query may be written as.
    using Spellings = std::vector<std::string>;

    std::optional<std::size_t> findAnchor(std::string_view bytes, std::size_t from, std::size_t limit) const;
    std::optional<std::size_t> findRun(std::string_view bytes, std::size_t from, std::size_t limit) const;
    bool runAt(const char* p) const;
    // Matches characters [0, count) ending at `end`, last first; `spelt`
    // gathers the kinds of spelling the match took.
    enum class Match { No, Yes, Maybe };
    enum Spelt : unsigned { kUtf8 = 1, kWindows1252 = 2 };
    Match matchBefore(std::string_view bytes, std::size_t end, std::size_t count, unsigned& spelt,
                      std::size_t& begin) const;
    Match matchAfter(std::string_view bytes, std::size_t begin, std::size_t first, unsigned& spelt,
                     std::size_t& end) const;

    std::vector<Spellings> spellings_;
    bool searchable_ = true;
    // A run anchor: characters [anchorFirst_, anchorFirst_ + anchorBytes_.size()),
    // lower case, with 0x20 in `anchorCase_` where a letter may be upper case.
    std::string anchorBytes_;
    std::string anchorCase_;
    std::size_t anchorFirst_ = 0;
    // Else the anchor is character anchorFirst_, found by the last byte of a spelling.
    bool lastByte_[256] = {};
};

} // namespace velunor
