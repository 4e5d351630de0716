#include "reading/OffsetIndex.h"

#include <algorithm>
#include <limits>

namespace velunor {

void OffsetIndex::push(std::uint64_t offset)
{
    if (blocks_.empty() || blocks_.back().count == kBlockOffsets ||
        offset - blocks_.back().base > std::numeric_limits<std::uint32_t>::max()) {
        blocks_.push_back({offset, size_, 0, std::make_unique_for_overwrite<std::uint32_t[]>(kBlockOffsets)});
    }
    Block& block = blocks_.back();
    block.steps[block.count++] = static_cast<std::uint32_t>(offset - block.base);
    ++size_;
}

std::uint64_t OffsetIndex::operator[](std::size_t position) const
{
    const auto after = std::upper_bound(blocks_.begin(), blocks_.end(), position,
                                        [](std::size_t p, const Block& block) { return p < block.first; });
    const Block& block = *(after - 1);
    return block.base + block.steps[position - block.first];
}

std::size_t OffsetIndex::bytes() const
{
    return blocks_.capacity() * sizeof(Block) + blocks_.size() * kBlockOffsets * sizeof(std::uint32_t);
}

} // namespace velunor
