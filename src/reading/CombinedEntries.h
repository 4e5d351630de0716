#pragma once
// The entries of several sources one after another, as one source: entry k
// of the whole is found in the part that holds it by a binary search over
// where each part ends, so a lookup costs O(log parts).

#include "reading/EntrySource.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

namespace velunor {

class CombinedEntries final : public EntrySource {
public:
    // A part and an entry in it, counted from 1.
    struct Place {
        std::size_t part = 0;
        std::int64_t index = 0;
    };

    // Its entries follow those of the parts added before; an empty part takes no number.
    void add(std::unique_ptr<EntrySource> part);

    std::size_t parts() const { return parts_.size(); }
    const EntrySource& part(std::size_t part) const { return *parts_[part]; }
    // The number of the part's first entry in the whole (one past the entries before it).
    std::int64_t firstOf(std::size_t part) const;

    // Where entry `index` of the whole lies; `index` must be contained.
    Place locate(std::int64_t index) const;

    std::size_t size() const override;
    EntryRead read(std::int64_t index, std::string& text) const override;

private:
    std::vector<std::unique_ptr<EntrySource>> parts_;
    // How many entries the parts up to each one hold together.
    std::vector<std::int64_t> ends_;
};

} // namespace velunor
