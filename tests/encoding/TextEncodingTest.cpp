#include "encoding/TextEncoding.h"
#include "support/NamedRows.h"

#include <gtest/gtest.h>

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

} // namespace
} // namespace velunor
