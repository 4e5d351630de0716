#include "encoding/TextEncoding.h"
#include "support/NamedRows.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace velunor {
namespace {

using test::RowName;

struct DecodedLineRow {
    const char* name;
    std::string bytes;
    std::string text;
};

class DecodedLine : public testing::TestWithParam<DecodedLineRow> {};

TEST_P(DecodedLine, LinesAreUtf8WhenValidAndWindows1252Otherwise)
{
    EXPECT_EQ(decodeLine(GetParam().bytes), GetParam().text);
}

const DecodedLineRow kLines[] = {
    {"Ascii", "Plain ASCII", "Plain ASCII"},
    {"Utf8Stays", "R\xc3\xb6m7,24 \xe2\x82\xac", "Röm7,24 €"},
    {"Windows1252Umlauts", "R\xf6m7,24 Gr\xfc\xdf", "Röm7,24 Grüß"},
    {"Windows1252From80To9F", "\x80 \x84Zitat\x93 \x96", "€ „Zitat“ –"},
    {"BrokenUtf8Sequence", "\xc3\x28", "Ã("},
    {"EncodedSurrogateIsNoUtf8", "\xed\xa0\x80", "í\xc2\xa0€"},
    {"NulPassesThrough", std::string("a\0b", 3), std::string("a\0b", 3)},
};
INSTANTIATE_TEST_SUITE_P(TextEncoding, DecodedLine, testing::ValuesIn(kLines), RowName{});

TEST(TextEncoding, WritingWindows1252MapsWhatItCanAndMarksTheRest)
{
    EXPECT_EQ(utf8ToWindows1252("Röm7,24 Grüß € „x“"), "R\xf6m7,24 Gr\xfc\xdf \x80 \x84x\x93");
    EXPECT_EQ(utf8ToWindows1252("日本"), "??");
    EXPECT_EQ(windows1252ToUtf8(utf8ToWindows1252("äöüÄÖÜß€…")), "äöüÄÖÜß€…");
}

// The rules of UTF-8 one byte at a time: the length of the valid start.
std::size_t validLengthByTheRules(std::string_view bytes)
{
    std::size_t i = 0;
    while (i < bytes.size()) {
        const auto lead = static_cast<unsigned char>(bytes[i]);
        const std::size_t length = lead < 0x80 ? 1
            : lead >= 0xC2 && lead <= 0xDF     ? 2
            : lead >= 0xE0 && lead <= 0xEF     ? 3
            : lead >= 0xF0 && lead <= 0xF4     ? 4
                                               : 0;
        if (length == 0 || i + length > bytes.size())
            return i;
        unsigned char low = 0x80, high = 0xBF; // the second byte's range
        if (lead == 0xE0)
            low = 0xA0; // no overlong form
        else if (lead == 0xED)
            high = 0x9F; // no surrogate
        else if (lead == 0xF0)
            low = 0x90;
        else if (lead == 0xF4)
            high = 0x8F; // nothing past U+10FFFF
        for (std::size_t k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(bytes[i + k]);
            if (next < (k == 1 ? low : 0x80) || next > (k == 1 ? high : 0xBF))
                return i;
        }
        i += length;
    }
    return i;
}

TEST(TextEncoding, TheValidStartIsFoundAtEveryPlaceOfABlock)
{
    // Pieces of German text in both encodings and the faults UTF-8 can have,
    // strung together at random so that each falls at every place of a
    // 16-byte block, its edges above all.
    const std::string pieces[] = {
        "a",
        "Gott ",
        "\xc3\xa4",
        "\xc3\x9f",
        "\xe2\x82\xac",
        "\xf0\x9f\x98\x80",
        "\xc2\x80",
        "\xdf\xbf",
        "\xfc",
        "\xdf",
        "\x80",
        "\xc0\xaf",
        "\xc1\xbf",
        "\xe0\x80\xaf",
        "\xed\xa0\x80",
        "\xf4\x90\x80\x80",
        "\xf5",
        "\xff",
        "\xc3",
        "\xe2\x82",
        "\r\n",
        std::string(1, '\0'),
    };
    std::mt19937 random(2026);
    for (int round = 0; round < 20000; ++round) {
        std::string bytes;
        const int count = 1 + static_cast<int>(random() % 40);
        for (int k = 0; k < count; ++k) {
            // Mostly valid text, as files are; a fault now and then.
            const std::size_t piece = random() % 4 != 0 ? random() % 8 : random() % std::size(pieces);
            bytes += pieces[piece];
        }
        // Held without a terminating NUL, so that a read past the end is caught.
        const std::vector<char> exact(bytes.begin(), bytes.end());
        ASSERT_EQ(validUtf8Length({exact.data(), exact.size()}), validLengthByTheRules(bytes))
            << testing::PrintToString(bytes);
        ASSERT_EQ(isValidUtf8(bytes), validLengthByTheRules(bytes) == bytes.size());
    }
}

} // namespace
} // namespace velunor
