#include "reading/OffsetIndex.h"

#include <algorithm>

namespace velunor {

void OffsetIndex::pushInNewBlock(std::uint64_t offset)
{
    blocks_.push_back({offset, size_, 1, std::make_unique_for_overwrite<std::uint32_t[]>(kBlockOffsets)});
    blocks_.back().steps[0] = 0;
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
