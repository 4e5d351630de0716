#pragma once
// A rising sequence of file offsets in a few bytes each: blocks of 32-bit
// steps from a 64-bit base. A block has a fixed size, so growing the index
// never copies it and never holds it twice; a gap too wide for 32 bits
// starts a block of its own. The first block is small, for the many small
// files; on Linux the ones after it fill a huge page each, so that a large
// file's index is touched into memory a page fault per 2 MiB instead of per
// 4 KiB (on a virtual machine those faults were a quarter of a full read).

#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

namespace velunor {

class OffsetIndex {
public:
    static constexpr std::size_t kBlockOffsets = std::size_t(1) << 16;
    static constexpr std::size_t kLargeBlockOffsets = std::size_t(1) << 19; // 2 MiB of steps

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    // Not less than the offset before it.
    void push(std::uint64_t offset)
    {
        if (!blocks_.empty()) {
            Block& block = blocks_.back();
            if (block.count < block.capacity &&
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

    struct StepsRelease {
        std::size_t capacity;
        void operator()(std::uint32_t* steps) const;
    };
    using Steps = std::unique_ptr<std::uint32_t[], StepsRelease>;
    static Steps allocateSteps(std::size_t capacity);

    struct Block {
        std::uint64_t base;
        std::size_t first; // the position of its first offset
        std::size_t count;
        std::size_t capacity;
        Steps steps;
    };

    std::vector<Block> blocks_;
    std::size_t size_ = 0;
};

} // namespace velunor
