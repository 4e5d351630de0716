#pragma once
// An ordered, 1-based list of texts, as the window keeps the entries of a tip
// file. A full read of a large file holds millions of lines, so the texts are
// packed into large blocks instead of one allocation each, and the index grows
// in pieces instead of doubling: memory stays close to the file's own size.

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace velunor {

class EntryList {
public:
    std::size_t size() const { return spans_.size(); }
    bool empty() const { return spans_.empty(); }

    // Entry `index` (1-based); an empty text when there is no such entry.
    std::string_view at(std::int64_t index) const;
    bool contains(std::int64_t index) const { return index >= 1 && index <= std::int64_t(size()); }

    void append(std::string_view text);
    // Takes a long text over with its memory instead of copying it.
    void appendMoved(std::string&& text);
    void clear();

private:
    struct Span {
        std::uint32_t block;
        std::uint32_t offset;
        std::uint32_t length;
    };

    // Each block keeps the capacity it was made with: texts are appended
    // only while they fit, so a block's bytes never move.
    std::vector<std::string> blocks_;
    std::deque<Span> spans_;
};

} // namespace velunor
