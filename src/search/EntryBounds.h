#pragma once
// Where the entries of a file lie: entry i (from 1) is the bytes
// [begin(i), end(i)); entries follow each other in the file, with their line
// breaks and separators between them.

#include <cstddef>
#include <cstdint>

namespace velunor {

class EntryBounds {
public:
    virtual ~EntryBounds() = default;
    virtual std::size_t count() const = 0;
    virtual std::uint64_t begin(std::int64_t index) const = 0;
    virtual std::uint64_t end(std::int64_t index) const = 0;

    // The entry whose bytes hold `offset`; 0 for an offset between entries.
    // By halving over the beginnings.
    std::int64_t entryAt(std::uint64_t offset) const;
};

} // namespace velunor
