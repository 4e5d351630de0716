#pragma once
// A rising sequence of file offsets in a few bytes each: blocks of 32-bit
// steps from a 64-bit base. A block has a fixed size, so growing the index
// never copies it and never holds it twice; a gap too wide for 32 bits
// starts a block of its own.

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace velunor {

class OffsetIndex {
public:
    static constexpr std::size_t kBlockOffsets = std::size_t(1) << 16;

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // Not less than the offset before it.
    void push(std::uint64_t offset)
    {
        if (!blocks_.empty()) {
            Block& block = blocks_.back();
            if (block.count < kBlockOffsets &&
                offset - block.base <= std::numeric_limits<std::uint32_t>::max()) {
                block.steps[block.count++] = static_cast<std::uint32_t>(offset - block.base);
                ++size_;
                return;
            }
        }
        pushInNewBlock(offset);
    }
    std::uint64_t operator[](std::size_t position) const;
    // The memory the blocks take.
    std::size_t bytes() const;

private:
    void pushInNewBlock(std::uint64_t offset);

    struct Block {
        std::uint64_t base;
        std::size_t first; // the position of its first offset
        std::size_t count;
        std::unique_ptr<std::uint32_t[]> steps;
    };

    std::vector<Block> blocks_;
    std::size_t size_ = 0;
};

} // namespace velunor
