#include "reading/OffsetIndex.h"

#include <algorithm>
#include <new>

#ifdef __linux__
#include <sys/mman.h>
#endif

namespace velunor {
namespace {

constexpr std::size_t kHugePageBytes = OffsetIndex::kLargeBlockOffsets * sizeof(std::uint32_t);
static_assert(kHugePageBytes == std::size_t(2) << 20);

// Whether a block of `capacity` offsets gets a huge page of its own. Only
// where the system can be asked for one (Linux): elsewhere the alignment
// would cost memory and buy nothing.
bool inHugePage(std::size_t capacity)
{
#ifdef MADV_HUGEPAGE
    return capacity >= OffsetIndex::kLargeBlockOffsets;
#else
    (void)capacity;
    return false;
#endif
}

} // namespace

OffsetIndex::Steps OffsetIndex::allocateSteps(std::size_t capacity)
{
    if (!inHugePage(capacity))
        return Steps(new std::uint32_t[capacity], StepsRelease{capacity});
    void* memory = ::operator new[](kHugePageBytes, std::align_val_t(kHugePageBytes));
#ifdef MADV_HUGEPAGE
    (void)::madvise(memory, kHugePageBytes, MADV_HUGEPAGE); // a hint: without it, small pages
#endif
    return Steps(static_cast<std::uint32_t*>(memory), StepsRelease{capacity});
}

void OffsetIndex::StepsRelease::operator()(std::uint32_t* steps) const
{
    if (!inHugePage(capacity))
        delete[] steps;
    else
        ::operator delete[](steps, std::align_val_t(kHugePageBytes));
}

void OffsetIndex::pushInNewBlock(std::uint64_t offset)
{
    const std::size_t capacity = blocks_.empty() ? kBlockOffsets : kLargeBlockOffsets;
    blocks_.push_back({offset, size_, 1, capacity, allocateSteps(capacity)});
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
    std::size_t steps = 0;
    for (const Block& block : blocks_)
        steps += block.capacity;
    return blocks_.capacity() * sizeof(Block) + steps * sizeof(std::uint32_t);
}

} // namespace velunor
