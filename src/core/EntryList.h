#pragma once
// An ordered, 1-based list of texts in memory, as the window keeps the
// paragraphs of an RTF file and the entry a quick start drew. Many texts are
// packed into large blocks instead of one allocation each, and the index grows
// in pieces instead of doubling: memory stays close to the texts' own size.

#include "reading/EntrySource.h"

#include <cstdint>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

namespace velunor {

class EntryList final : public EntrySource {
public:
    std::size_t size() const override { return spans_.size(); }
    EntryRead read(std::int64_t index, std::string& text) const override;

    // Entry `index` (1-based) where it lies; an empty text when there is no such entry.
    std::string_view view(std::int64_t index) const;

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
