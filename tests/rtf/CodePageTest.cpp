#include "rtf/CodePage.h"

#include <gtest/gtest.h>

namespace velunor::rtf {
namespace {

TEST(CodePage, TablesDecodeTheirCharacters)
{
    struct Case {
        int codePage;
        unsigned char byte;
        char32_t expected;
    };
    const Case cases[] = {
        {1252, 0x80, U'€'},  {1252, 0xE4, U'ä'},   {1252, 0x84, U'„'},
        {1252, 0x93, U'“'},  {1252, 0x81, 0xFFFD}, {1250, 0xB3, U'ł'},
        {1250, 0x8A, U'Š'},  {1251, 0xC0, U'А'},   {1251, 0xFF, U'я'},
        {1253, 0xE1, U'α'},  {1254, 0xF0, U'ğ'},   {1255, 0xE0, U'א'},
        {1256, 0xC7, U'ا'},  {1257, 0xE8, U'č'},   {874, 0xA1, U'ก'},
        {437, 0x84, U'ä'},   {437, 0xE1, U'ß'},    {850, 0x9B, U'ø'},
        {10000, 0x8A, U'ä'}, {10000, 0xA7, U'ß'},  {kSymbolCodePage, 0xB7, 0xF0B7},
        {932, 0x82, 0xFFFD}, {4711, 0xE4, U'ä'},   {1251, 'A', U'A'},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.codePage << " byte " << int(c.byte));
        EXPECT_EQ(decodeByte(c.codePage, c.byte), c.expected);
    }
}

TEST(CodePage, CharsetsNameTheirCodePages)
{
    EXPECT_EQ(codePageForCharset(0), 1252);
    EXPECT_EQ(codePageForCharset(1), 0);
    EXPECT_EQ(codePageForCharset(2), kSymbolCodePage);
    EXPECT_EQ(codePageForCharset(77), 10000);
    EXPECT_EQ(codePageForCharset(128), 932);
    EXPECT_EQ(codePageForCharset(161), 1253);
    EXPECT_EQ(codePageForCharset(162), 1254);
    EXPECT_EQ(codePageForCharset(177), 1255);
    EXPECT_EQ(codePageForCharset(178), 1256);
    EXPECT_EQ(codePageForCharset(186), 1257);
    EXPECT_EQ(codePageForCharset(204), 1251);
    EXPECT_EQ(codePageForCharset(222), 874);
    EXPECT_EQ(codePageForCharset(238), 1250);
    EXPECT_TRUE(isDoubleByteCodePage(932));
    EXPECT_FALSE(isDoubleByteCodePage(1252));
}

TEST(CodePage, Windows1252EncodingInvertsDecoding)
{
    for (unsigned byte = 0x80; byte <= 0xFF; ++byte) {
        const char32_t c = decodeByte(1252, static_cast<unsigned char>(byte));
        if (c == 0xFFFD)
            continue;
        ASSERT_EQ(encodeWindows1252(c), static_cast<unsigned char>(byte)) << byte;
    }
    EXPECT_FALSE(encodeWindows1252(U'ł'));
    EXPECT_FALSE(encodeWindows1252(U'A'));
}

} // namespace
} // namespace velunor::rtf
