#include "platform/TextEncoding.h"

#include <gtest/gtest.h>

namespace velunor {
namespace {

TEST(TextEncoding, LinesAreUtf8WhenValidAndWindows1252Otherwise)
{
    const struct {
        std::string bytes;
        std::string text;
    } cases[] = {
        {"Plain ASCII", "Plain ASCII"},
        {"R\xc3\xb6m7,24 \xe2\x82\xac", "Röm7,24 €"},              // UTF-8 stays
        {"R\xf6m7,24 Gr\xfc\xdf", "Röm7,24 Grüß"},                 // Windows-1252 umlauts
        {"\x80 \x84Zitat\x93 \x96", "€ „Zitat“ –"},                 // the 0x80..0x9F block
        {"\xc3\x28", "Ã("},                                         // broken UTF-8 sequence
        {"\xed\xa0\x80", "í\xc2\xa0€"},                             // an encoded surrogate is no UTF-8
        {std::string("a\0b", 3), std::string("a\0b", 3)},           // NUL passes through
    };
    for (const auto& c : cases)
        EXPECT_EQ(decodeLine(c.bytes), c.text) << c.bytes;
}

TEST(TextEncoding, WritingWindows1252MapsWhatItCanAndMarksTheRest)
{
    EXPECT_EQ(utf8ToWindows1252("Röm7,24 Grüß € „x“"), "R\xf6m7,24 Gr\xfc\xdf \x80 \x84x\x93");
    EXPECT_EQ(utf8ToWindows1252("日本"), "??");
    EXPECT_EQ(windows1252ToUtf8(utf8ToWindows1252("äöüÄÖÜß€…")), "äöüÄÖÜß€…");
}

} // namespace
} // namespace velunor
