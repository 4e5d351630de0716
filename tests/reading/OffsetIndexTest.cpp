#include "reading/OffsetIndex.h"

#include <gtest/gtest.h>

#include <vector>

namespace velunor {
namespace {

// Offsets across block edges, equal ones, and gaps too wide for 32 bits,
// in a file of several GiB.
TEST(OffsetIndex, GivesBackEveryOffsetAcrossBlocksAndWideGaps)
{
    std::vector<std::uint64_t> offsets;
    std::uint64_t at = 3;
    for (std::size_t i = 0; i < OffsetIndex::kBlockOffsets + 2 * OffsetIndex::kLargeBlockOffsets + 5; ++i) {
        offsets.push_back(at);
        at += i % 100000 == 7 ? std::uint64_t(5) << 30 : i % 3;
    }
    offsets.push_back(std::uint64_t(1) << 40);
    OffsetIndex index;
    for (const std::uint64_t offset : offsets)
        index.push(offset);
    ASSERT_EQ(index.size(), offsets.size());
    for (std::size_t i = 0; i < offsets.size(); ++i)
        ASSERT_EQ(index[i], offsets[i]) << i;
}

TEST(OffsetIndex, TakesFourBytesAnOffsetInFullBlocks)
{
    OffsetIndex index;
    for (std::size_t i = 0; i < OffsetIndex::kBlockOffsets + 2 * OffsetIndex::kLargeBlockOffsets; ++i)
        index.push(100 * i);
    EXPECT_LT(index.bytes(), 4 * index.size() + 1024);
    // A small file's index stays small.
    OffsetIndex small;
    for (std::size_t i = 0; i < 1000; ++i)
        small.push(100 * i);
    EXPECT_LE(small.bytes(), 4 * OffsetIndex::kBlockOffsets + 1024);
}

} // namespace
} // namespace velunor
