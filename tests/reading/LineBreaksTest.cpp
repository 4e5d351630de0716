#include "reading/LineBreaks.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velunor {
namespace {

std::vector<std::uint64_t> marked(CompareWidth width, const std::string& bytes)
{
    // One word more than needed, filled, to show that nothing past the last word is written.
    std::vector<std::uint64_t> masks((bytes.size() + 63) / 64 + 1, ~std::uint64_t(0));
    markLineBreaks(width, bytes.data(), bytes.size(), masks.data());
    EXPECT_EQ(masks.back(), ~std::uint64_t(0));
    masks.pop_back();
    return masks;
}

// Every width the processor runs marks the same bits as the byte-wise one:
// CR and LF at every position of a word and across word edges, bytes that
// differ from them by the sign bit only, and lengths that leave a tail.
TEST(LineBreaks, EveryWidthMarksWhatTheBytewiseCompareMarks)
{
    std::string bytes;
    std::uint64_t state = 99;
    for (int i = 0; i < 1000; ++i) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        const char kinds[] = {'\n', '\r', 'x', '\x8a', '\x8d', '\0', '\x0b', '\xff'};
        bytes += kinds[(state >> 33) % std::size(kinds)];
    }
    for (const std::size_t size : {0, 1, 15, 16, 31, 32, 63, 64, 65, 127, 128, 200, 1000}) {
        const std::string part = bytes.substr(0, size);
        const auto expected = marked(CompareWidth::Bytes, part);
        for (std::size_t at = 0; at < size; ++at) {
            const bool isBreak = part[at] == '\n' || part[at] == '\r';
            ASSERT_EQ((expected[at / 64] >> (at % 64)) & 1, isBreak ? 1u : 0u) << at;
        }
        for (const CompareWidth width : {CompareWidth::Sse2, CompareWidth::Avx2}) {
            if (runsCompare(width)) {
                EXPECT_EQ(marked(width, part), expected) << size << " " << int(width);
            }
        }
        std::vector<std::uint64_t> chosen((size + 63) / 64);
        markLineBreaks(part.data(), part.size(), chosen.data());
        EXPECT_EQ(chosen, expected) << size;
    }
}

} // namespace
} // namespace velunor
