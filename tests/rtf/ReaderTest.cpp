/*
 * Pins down the reader's output for hand-written RTF snippets. The snippets cover paragraph marks,
 * escapes, Unicode fallbacks, code pages, symbol fonts, lists, styles, character and paragraph
 * formatting, skipped destinations, malformed input and deep nesting. Most cases are tables fed to
 * expectTexts, which compares texts() against the expected text of each paragraph. Format checks
 * go through read() and its RichDocument paragraphs and runs, or through formatOf, which prepends
 * a fixed font and colour table. The Reader class is driven directly with a discarding callback to
 * inspect its font, colour and style tables. readParagraphs is checked against read for the same
 * input.
 */
#include "RtfFixtures.h"
#include "rtf/RtfReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velunor::rtf {
namespace {

// One input and the plain text expected for each paragraph it yields, in order.
struct TextCase {
    std::string rtf;
    Texts expected;
};

// EXPECT rather than ASSERT, so every case runs; SCOPED_TRACE shows the failing input.
void expectTexts(const std::vector<TextCase>& cases)
{
    for (const TextCase& c : cases) {
        SCOPED_TRACE(c.rtf);
        EXPECT_EQ(texts(c.rtf), c.expected);
    }
}

TEST(Reader, ParagraphBoundaries)
{
    // Text after the last \par still forms a paragraph, and a doubled \par yields an empty one. A
    // document with no text yields none. Backslash-newline and backslash-CRLF act as paragraph
    // marks, while raw CR and LF are dropped.
    expectTexts({
        {R"({\rtf1 a\par b\par})", {"a", "b"}},
        {R"({\rtf1 a\par b})", {"a", "b"}},
        {R"({\rtf1 a\par\par b\par})", {"a", "", "b"}},
        {R"({\rtf1 \par})", {""}},
        {R"({\rtf1\ansi\deff0 \pard\plain })", {}},
        {"{\\rtf1 a\\\nb\\\r\nc}", {"a", "b", "c"}},
        {"{\\rtf1 a\r\nb\n\r}", {"ab"}},
        {R"({\rtf1 a\line b\tab c})", {"a\u2028b\tc"}},
        // Cells are parted by tabs; a row is one paragraph.
        {R"({\rtf1 \trowd a\cell b\cell\row c\cell\cell d\cell\row})", {"a\tb", "c\t\td"}},
        {"{\\rtf1 a\tb}", {"a\tb"}},
    });
}

TEST(Reader, SpecialCharactersAndEscapes)
{
    // \_ becomes U+2011 and \- vanishes. The control bytes 0x01, 0x1f and 0x7f are dropped from
    // the text.
    expectTexts({
        {R"({\rtf1 \lquote\rquote\ldblquote\rdblquote\endash\emdash\bullet\emspace\enspace x})",
         {"‘’“”–—•\u2003\u2002x"}},
        {R"({\rtf1 a\~b\_c\-d})", {"a\u00A0b\u2011cd"}},
        {R"({\rtf1 \\\{\}})", {"\\{}"}},
        {"{\\rtf1 a\x01\x1f\x7f"
         "b}",
         {"ab"}},
    });
}

TEST(Reader, UnicodeEscapesAndTheirFallbacks)
{
    expectTexts({
        {R"({\rtf1 \u228?})", {"ä"}},
        {R"({\rtf1 \u65509?})", {"\uFFE5"}},
        {R"({\rtf1 \u-32768?})", {"\u8000"}},
        {R"({\rtf1 \u-10179?\u-8704?})", {"😀"}},
        {R"({\rtf1 \u55357?\u56832?})", {"😀"}},
        {R"({\rtf1 \u56832?x})", {"\uFFFDx"}},
        {R"({\rtf1 \u55357?x})", {"\uFFFDx"}},
        {R"({\rtf1 \u55357?\u55357?\u56832?})", {"\uFFFD😀"}},
        {R"({\rtf1 \u55357?\par})", {"\uFFFD"}},
        {R"({\rtf1 \uc2\u228??x})", {"äx"}},
        {R"({\rtf1 \uc0\u228 x})", {"äx"}},
        {R"({\rtf1 \u228\'e4x})", {"äx"}},
        {R"({\rtf1 \u228\bin3 abcx})", {"äx"}},
        {R"({\rtf1 \uc3\u228\'e4\b x\par})", {"ä"}}, // escape, word and x make three
        {R"({\rtf1 {\uc2\u228}x})", {"äx"}},         // a brace ends the fallback
        {R"({\rtf1 {\uc2 a}\u228??})", {"aä?"}},     // \uc is scoped to its group
        {R"({\rtf1 \u99999999?})", {"\uFFFD"}},
    });
}

TEST(Reader, SkippedCharacterDoesNotApplyItsFormatting)
{
    const RichDocument document = read(R"({\rtf1 \u228\b x})");
    ASSERT_EQ(document.paragraphs.size(), 1u);
    ASSERT_EQ(document.paragraphs[0].runs.size(), 1u);
    EXPECT_EQ(document.paragraphs[0].runs[0].text, "äx");
    EXPECT_FALSE(document.paragraphs[0].runs[0].format.bold);
}

TEST(Reader, CodePagesFromHeaderAndFonts)
{
    // Without \ansicpg the bytes decode as Windows-1252, as in \'80 giving the euro sign; \mac,
    // \pc and \pca choose other single-byte tables. A font's \fcharset or \cpg overrides the
    // header code page. \fcharset1 (f4) falls back to the header's 1251, so \'c0 reads as Cyrillic
    // there too.
    expectTexts({
        {R"({\rtf1\ansi \'e4\'80})", {"ä€"}},
        {R"({\rtf1 \'e4})", {"ä"}},
        {R"({\rtf1\ansi\ansicpg1251 \'c0})", {"А"}},
        {R"({\rtf1\mac \'8a})", {"ä"}},
        {R"({\rtf1\pc \'84})", {"ä"}},
        {R"({\rtf1\pca \'9b})", {"ø"}},
        {"{\\rtf1\\ansi\\ansicpg1250 \xb3}", {"ł"}}, // raw 8-bit text
        {R"({\rtf1\ansi\ansicpg1251{\fonttbl{\f0\fcharset0 A;}{\f1\fcharset204 B;}{\f2\fcharset238 C;})"
         R"({\f3\fcharset2 Symbol;}{\f4\fcharset1 D;}{\f5\fcharset161 E;}{\f6\cpg1257 F;}})"
         R"(\f0\'e4\f1\'c0\f2\'b3\f3\'b7\f4\'c0\f5\'e1\f6\'e8})",
         {"äАł•Аαč"}},
    });
}

// What real word processors write, and what each paragraph must show.
TEST(Reader, TextAsRealWritersWriteIt)
{
    expectTexts({
        // Double-byte code pages, from \ansicpg or the font's \fcharset, as
        // escapes or raw bytes; a trail byte may be a backslash or a brace.
        {R"({\rtf1\ansi\ansicpg932 \'93\'fa\'96\'7b\'8c\'ea})", {"日本語"}},
        {R"({\rtf1\ansi\ansicpg932 \'95\'5c\'95\\\'96\'7b\'96\{})", {"表表本本"}},
        {R"({\rtf1\ansi\ansicpg932 \'b1\'b2x})", {"ｱｲx"}}, // half-width katakana are single bytes
        {"{\\rtf1\\ansi\\ansicpg936 \xd6\xd0\xce\xc4}", {"中文"}},
        {R"({\rtf1\ansi\ansicpg949 \'c7\'d1\'b1\'db})", {"한글"}},
        {R"({\rtf1\ansi\ansicpg950 \'a4\'a4\'a4\'e5})", {"中文"}},
        {R"({\rtf1{\fonttbl{\f0\fcharset0 Arial;}{\f1\fcharset128 \'82\'6c\'82\'72 \'96\'be\'92\'a9;}})"
         R"(\f0 a\f1\'82\'a0\f0\'e4})",
         {"aあä"}},
        {R"({\rtf1{\fonttbl{\f1\fcharset134 SimSun;}{\f2\fcharset129 Gulim;}{\f3\fcharset136 MingLiU;}})"
         R"(\f1\'d6\'d0\f2\'c7\'d1\f3\'a4\'a4})",
         {"中한中"}},
        {R"({\rtf1\ansi\ansicpg932 \'93\par x})", {"\uFFFD", "x"}}, // a lead byte without its trail
        {R"({\rtf1\ansi\ansicpg932 \uc2\u26085\'93\'fa!})", {"日!"}},
        // Lists: the bullet or number a writer puts before each item.
        {R"({\rtf1{\fonttbl{\f1\fcharset2 Symbol;}}{\listtext\f1\'b7\tab}Punkt\par{\pntext 2.\tab}Zwei})",
         {"•\tPunkt", "2.\tZwei"}},
        // The Symbol font: its letters are Greek, its bytes signs; Wingdings
        // shows pictures; unknown symbol fonts keep their private-use code points.
        {R"({\rtf1{\fonttbl{\f1\fcharset2 Symbol;}{\f2\fcharset2 Wingdings;}{\f3\fcharset2 Marlett;}})"
         R"(\f1 abgDW\'a3\'b4\u61537?\f2\'e8\f3\'e8})",
         {"αβγΔΩ≤×α➔\uF0E8"}},
        // \* marks a destination only right after "{".
        {R"({\rtf1 {a\b0\*\cs7 Text} und {\*\cs8 weg}})", {"aText und "}},
        // Page and section breaks directly after a paragraph mark.
        {R"({\rtf1 a\par\page\par b\par{\page}\par\sect c\sect\sect d\par\par e})",
         {"a", "b", "c", "d", "", "e"}},
        {R"({\rtf1 a\page b\par})", {"ab"}},
        // Footnote marks show their number; the footnotes themselves do not.
        {R"({\rtf1 Eins{\super\chftn}{\footnote{\super\chftn} Fu\'df}, zwei{\super\chftn}{\footnote{\chftn} N}.})",
         {"Eins1, zwei2."}},
    });
}

// Labels of list items whose file spells none out, and what the file spells.
TEST(Reader, ListLabels)
{
    // List 7 starts level 0 at 3; its level-1 template \'04\'00.\'01) puts both level numbers into
    // the label, as in "3.a)". List 8 level 0 is a bullet in the Wingdings font f1, and level 1
    // has \levelnfc255. \ls1 and \ls2 map to lists 7 and 8 through the override table.
    const std::string lists =
        R"({\rtf1{\fonttbl{\f0 Arial;}{\f1\fcharset2 Wingdings;}}{\*\listtable)"
        R"({\list{\listlevel\levelnfc0\levelstartat3{\leveltext\'02\'00.;}{\levelnumbers\'01;}})"
        R"({\listlevel\levelnfc4\levelfollow1{\leveltext\'04\'00.\'01);}{\levelnumbers\'01\'03;}}\listid7})"
        R"({\list{\listlevel\levelnfc23{\leveltext\'01\u-3929 ?;}\f1}{\listlevel\levelnfc255{\leveltext\'01\'01;}}\listid8}})"
        R"({\*\listoverridetable{\listoverride\listid7\ls1}{\listoverride\listid8\ls2}})";
    // Level 0 uses a tab after the label, while level 1, with \levelfollow1, uses a space. \ls5
    // has no override and so gets no label. The \pn case shows a level going on at 8 across the
    // unlisted X, and (IV) coming from \pnucrm with \pnstart4. Level 2 restarts at i under each
    // new level-1 item. \pnlvlcont gives no label, and a stored \pntext replaces the computed
    // number.
    expectTexts({
        // Numbers from \levelstartat; a deeper level restarts under each item.
        {lists + R"(\ls1 A\par\ilvl1 a\par b\par\ilvl0 B\par\ilvl1 a\par\pard Ende})",
         {"3.\tA", "3.a) a", "3.b) b", "4.\tB", "4.a) a", "Ende"}},
        // A stored label stays as the writer drew it, the item counted all the same.
        {lists +
             R"({\listtext 9.\tab}\ls1 A\par\ls1 B\par{\listtext\f0 \'a7\tab}\ls2 C\par\ls2\ilvl1 D\par\ls5 E})",
         {"9.\tA", "4.\tB", "§\tC", "D", "E"}},
        // \pn: the style, \pnstart and the texts around the number; a level
        // goes on across text between its items and restarts with a new definition.
        {R"({\rtf1{\*\pn\pnlvlbody\pndec\pnstart7{\pntxta .}}A\par\pard X\par{\*\pn\pnlvlbody\pndec\pnstart7{\pntxta .}}B\par)"
         R"(\pard{\*\pn\pnlvlbody\pnlcltr{\pntxta )}}a\par b\par\pard{\*\pn\pnlvlbody\pnucrm\pnstart4{\pntxtb (}{\pntxta )}}C\par)"
         R"(\pard{\*\pn\pnlvl1\pndec{\pntxta .}}1\par\pard{\*\pn\pnlvl2\pnlcrm}i\par\pard{\*\pn\pnlvl1\pndec{\pntxta .}}2\par)"
         R"(\pard{\*\pn\pnlvl2\pnlcrm}j\par\pard{\*\pn\pnlvlcont}Weiter\par{\pntext 5.\tab}{\*\pn\pnlvl1\pndec{\pntxta .}}3})",
         {"7.\tA", "X", "8.\tB", "a)\ta", "b)\tb", "(IV)\tC", "1.\t1", "i\ti", "2.\t2", "i\tj", "Weiter",
          "5.\t3"}},
        // Bullets in a symbol font given by \pnf, as byte or as \u.
        {R"({\rtf1{\fonttbl{\f1\fcharset2 Symbol;}{\f2\fcharset2 Wingdings;}})"
         R"(\pard{\*\pn\pnlvlblt\pnf1{\pntxtb\'b7}}a\par\pard{\*\pn\pnlvlblt\pnf2{\pntxtb\u-3880 ?}}b})",
         {"•\ta", "➢\tb"}},
        // OpenSymbol under a Japanese charset: a byte that makes no character
        // there is Windows-1252; a real pair stays.
        {R"({\rtf1{\fonttbl{\f5\fcharset128 OpenSymbol;}}{\listtext\f5 \'95\tab}Punkt\par\f5\'81\'9c})",
         {"•\tPunkt", "●"}},
    });
}

// Symbol fonts as text, not only as labels.
TEST(Reader, SymbolFontGlyphsBecomeTheirCharacters)
{
    expectTexts({
        {R"({\rtf1{\fonttbl{\f1\fcharset2 Wingdings;}{\f2 Wingdings 2;}{\f3\fcharset2 Webdings;}{\f4 OpenSymbol;}})"
         R"(\f1 l\'a7\u-3844 ?\u61692 ?\f2\'50\f3 a\f4\u57356 ?})",
         {"●▪✓✓🗸✔♦"}},
        // A font that names a code page holds text in it, whatever its name.
        {R"({\rtf1{\fonttbl{\f1\fcharset0 Symbol;}}\f1\'95 a})", {"• a"}},
    });
}

TEST(Reader, FontNamesInDoubleByteCodePages)
{
    // The font names in the table decode through their own \fcharset, not through the document's
    // code page.
    const RichDocument document = read(
        R"({\rtf1{\fonttbl{\f1\fcharset128 \'82\'6c\'82\'72 \'96\'be\'92\'a9;}{\f2\fcharset134 \'cb\'ce\'cc\'e5;}})"
        R"(\f1 a\f2 b})");
    ASSERT_EQ(document.paragraphs.size(), 1u);
    ASSERT_EQ(document.paragraphs[0].runs.size(), 2u);
    EXPECT_EQ(document.paragraphs[0].runs[0].format.fontName, "ＭＳ 明朝");
    EXPECT_EQ(document.paragraphs[0].runs[1].format.fontName, "宋体");
}

TEST(Reader, RightToLeftParagraphs)
{
    // \rtlpar carries over \par until \ltrpar sets it off, and \pard also clears it.
    const RichDocument document =
        read(R"({\rtf1 \rtlpar\qr \u1513?\u1500?\par \ltrpar a\par\rtlpar b\par\pard c})");
    ASSERT_EQ(document.paragraphs.size(), 4u);
    EXPECT_TRUE(document.paragraphs[0].format.rightToLeft);
    EXPECT_EQ(document.paragraphs[0].plainText(), "של");
    EXPECT_FALSE(document.paragraphs[1].format.rightToLeft);
    EXPECT_TRUE(document.paragraphs[2].format.rightToLeft);
    EXPECT_FALSE(document.paragraphs[3].format.rightToLeft);
}

// Sizes and fonts that come from a paragraph or character style.
TEST(Reader, StylesGiveTheirSizeAndFont)
{
    // \s0 sets Times at 10 points. s16 is based on it, and s17 on s16 with its own 16 points. s20
    // and s21 are based on each other. \deff0 makes Arial the fallback font.
    const std::string header =
        R"({\rtf1\deff0{\fonttbl{\f0 Arial;}{\f1 Times;}})"
        R"({\stylesheet{\s0\f1\fs20 Normal;}{\s16\sbasedon0 Text Body;}{\s17\sbasedon16\fs32 Big;})"
        R"({\*\cs7\fs16 Small;}{\s20\sbasedon21 Loop;}{\s21\sbasedon20 Loop;}})";
    struct Case {
        std::string prefix;
        CharFormat expected;
    };
    // With no \s the text takes the defaults, Arial at 12, and not style 0. An explicit \fs28
    // beats the style's size, giving 14. \cs7 changes only the size, so Times from s16 stays. The
    // s20/s21 loop and the undefined s99 both end at the defaults.
    const Case cases[] = {
        {"", {.fontName = "Arial", .sizePoints = 12}},
        {"\\pard\\plain\\s16 ", {.fontName = "Times", .sizePoints = 10}},
        {"\\s17 ", {.fontName = "Times", .sizePoints = 16}},
        {"\\s16\\fs28 ", {.fontName = "Times", .sizePoints = 14}},
        {"\\s16\\cs7 ", {.fontName = "Times", .sizePoints = 8}},
        {"\\s20 ", {.fontName = "Arial", .sizePoints = 12}},
        {"\\s99 ", {.fontName = "Arial", .sizePoints = 12}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        const RichDocument document = read(header + c.prefix + "x}");
        ASSERT_EQ(document.paragraphs.size(), 1u);
        EXPECT_EQ(document.paragraphs[0].runs.at(0).format, c.expected);
    }
}

TEST(Reader, DestinationsThatAreNotText)
{
    // \bin3 consumes "}}}" as binary data, so those braces do not close groups. The field
    // instruction is dropped while its result text is kept.
    expectTexts({
        {R"({\rtf1{\info{\title T}{\author A}}{\*\generator G;}{\header H}{\footerl F}{\footnote N})"
         R"({\pict\bin3 }}}}{\*\unknown U}{\*\themedata 50}{\*\datastore 01})"
         R"({\colorschememapping 3c}{\*\latentstyles{\lsdlockedexcept Normal;}}{\*\xmlnstbl x})"
         R"({\*\listtable{\list x}}{\*\listoverridetable y}{\*\rsidtbl \rsid1}{\*\mmathPr m}body})",
         {"body"}},
        {R"({\rtf1 See {\field{\*\fldinst HYPERLINK "x"}{\fldrslt {\ul Link}}}.})", {"See Link."}},
        {R"({\rtf1 {\field{\fldinst PAGE}{\fldrslt 3}}})", {"3"}},
        {R"({\rtf1{\header a\par}b\par})", {"b"}}, // no paragraph mark leaks out either
    });
}

TEST(Reader, TablesAreReadButNotShown)
{
    // The font entries are written without inner groups. The raw tab inside "Helv<tab>etica" is
    // dropped, and the \*\falt group adds nothing to the name. The colour table's first entry is
    // empty.
    Reader reader(
        R"({\rtf1{\fonttbl\f0\fswiss Helv)"
        "\t"
        R"(etica;\f1 Times{\*\falt T}}{\colortbl;\red1\green2\blue3;})"
        R"({\stylesheet{\ql Normal;}{\s1\b heading 1;}{\*\cs10 Default;}{\s2 \u220\'dcberschrift}}x})",
        [](Paragraph&&) {});
    reader.run();
    ASSERT_NE(reader.fonts().find(0), nullptr);
    EXPECT_EQ(reader.fonts().find(0)->name, "Helvetica");
    ASSERT_NE(reader.fonts().find(1), nullptr);
    EXPECT_EQ(reader.fonts().find(1)->name, "Times");
    // An empty colour entry has no colour, so find(0) returns nothing.
    EXPECT_EQ(reader.colors().find(1), (Rgb{1, 2, 3}));
    EXPECT_FALSE(reader.colors().find(0));
    const auto& styles = reader.styles().styles();
    ASSERT_EQ(styles.size(), 4u);
    EXPECT_EQ(styles[0].name, "Normal");
    EXPECT_EQ(styles[1].number, 1);
    EXPECT_EQ(styles[1].name, "heading 1");
    EXPECT_EQ(styles[2].number, 10);
    EXPECT_EQ(styles[2].name, "Default");
    EXPECT_EQ(styles[3].name, "Überschrift");
}

// Formatting of "x" after a prefix, in a document with two fonts and colours.
CharFormat formatOf(std::string_view prefix)
{
    // The colour table has entries 0 (empty), 1 red, 2 green and 3 empty, since ";;" ends with an
    // empty entry; \cf3 and \cf9 therefore give no colour.
    const std::string rtf = std::string(R"({\rtf1\deff0{\fonttbl{\f0 Arial;}{\f1 Times New Roman;}})"
                                        R"({\colortbl;\red255\green0\blue0;\red0\green128\blue0;;})") +
        std::string(prefix) + "x}";
    const RichDocument document = read(rtf);
    // The font name "<no text>" makes a case whose input yields no text fail against any expected
    // format.
    if (document.paragraphs.size() != 1 || document.paragraphs[0].runs.empty())
        return CharFormat{.fontName = "<no text>"};
    return document.paragraphs[0].runs.back().format;
}

TEST(Reader, CharacterFormatting)
{
    const Rgb red{255, 0, 0};
    const Rgb green{0, 128, 0};
    struct Case {
        std::string prefix;
        CharFormat expected;
    };
    const std::vector<Case> cases = {
        {"", {.fontName = "Arial", .sizePoints = 12}},
        {"\\f1 ", {.fontName = "Times New Roman", .sizePoints = 12}},
        {"\\f7 ", {.sizePoints = 12}},
        {"\\fs21 ", {.fontName = "Arial", .sizePoints = 10.5}},
        {"\\fs24\\fs0 ", {.fontName = "Arial"}},
        {"\\fs-2 ", {.fontName = "Arial"}},
        {"\\fs99999 ", {.fontName = "Arial", .sizePoints = 1638}},
        {"\\b\\i\\ul\\strike ",
         {.fontName = "Arial",
          .sizePoints = 12,
          .bold = true,
          .italic = true,
          .underline = true,
          .strikeOut = true}},
        {"\\b\\i\\b0\\i0 ", {.fontName = "Arial", .sizePoints = 12}},
        {"\\b1 ", {.fontName = "Arial", .sizePoints = 12, .bold = true}},
        {"\\ul\\ulnone ", {.fontName = "Arial", .sizePoints = 12}},
        {"\\ul\\ul0 ", {.fontName = "Arial", .sizePoints = 12}},
        {"\\uldb ", {.fontName = "Arial", .sizePoints = 12, .underline = true}},
        {"\\ulwave\\ulc1 ", {.fontName = "Arial", .sizePoints = 12, .underline = true}},
        {"\\ulc1 ", {.fontName = "Arial", .sizePoints = 12}},
        {"\\striked1 ", {.fontName = "Arial", .sizePoints = 12, .strikeOut = true}},
        {"\\strike\\striked0 ", {.fontName = "Arial", .sizePoints = 12}},
        {"\\cf1 ", {.fontName = "Arial", .sizePoints = 12, .color = red}},
        {"\\cf1\\cf0 ", {.fontName = "Arial", .sizePoints = 12}},
        {"\\cf3 ", {.fontName = "Arial", .sizePoints = 12}}, // an "auto" entry
        {"\\cf9 ", {.fontName = "Arial", .sizePoints = 12}}, // past the table
        {"\\highlight2 ", {.fontName = "Arial", .sizePoints = 12, .highlight = green}},
        {"\\cb1 ", {.fontName = "Arial", .sizePoints = 12, .highlight = red}},
        {"\\chcbpat2 ", {.fontName = "Arial", .sizePoints = 12, .highlight = green}},
        {"\\highlight1\\highlight0 ", {.fontName = "Arial", .sizePoints = 12}},
        {"\\super ", {.fontName = "Arial", .sizePoints = 12, .superscript = true}},
        {"\\super\\sub ", {.fontName = "Arial", .sizePoints = 12, .subscript = true}},
        {"\\sub\\nosupersub ", {.fontName = "Arial", .sizePoints = 12}},
        {"\\up ", {.fontName = "Arial", .sizePoints = 12, .verticalShiftHalfPoints = 6}},
        {"\\up4 ", {.fontName = "Arial", .sizePoints = 12, .verticalShiftHalfPoints = 4}},
        {"\\dn3 ", {.fontName = "Arial", .sizePoints = 12, .verticalShiftHalfPoints = -3}},
        {"\\dn-2147483647 ", {.fontName = "Arial", .sizePoints = 12, .verticalShiftHalfPoints = 32767}},
        {"\\f1\\fs30\\b\\cf1\\super\\plain ", {.fontName = "Arial", .sizePoints = 12}},
        {"{\\b\\f1 a}", {.fontName = "Arial", .sizePoints = 12}},
        {"{\\b a}{\\i b}\\ul ", {.fontName = "Arial", .sizePoints = 12, .underline = true}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.prefix);
        EXPECT_EQ(formatOf(c.prefix), c.expected);
    }
}

TEST(Reader, RunsSplitWhereFormattingChanges)
{
    // Adjacent text with equal formats merges into one run across group borders, so "b" and "c"
    // join, and so do "d" and "e" after \b0.
    const RichDocument document = read(R"({\rtf1 a{\b b}{\b c}d\b0 e})");
    ASSERT_EQ(document.paragraphs.size(), 1u);
    const auto& runs = document.paragraphs[0].runs;
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_EQ(runs[1].text, "bc");
    EXPECT_TRUE(runs[1].format.bold);
    EXPECT_EQ(runs[2].text, "de");
}

TEST(Reader, ParagraphFormattingPersistsUntilPard)
{
    const RichDocument document = read(
        R"({\rtf1 \qc\li100\ri200\fi-50\sb10\sa20 a\par b\par\pard c\par\qr{\qj d\par}e\par\ql\lin7\rin8 f})");
    ASSERT_EQ(document.paragraphs.size(), 6u);
    // The field order is alignment, left indent, right indent, first-line indent, space before and
    // space after, matching \li100\ri200\fi-50\sb10\sa20.
    const ParagraphFormat centered{Alignment::Center, 100, 200, -50, 10, 20};
    EXPECT_EQ(document.paragraphs[0].format, centered);
    EXPECT_EQ(document.paragraphs[1].format, centered);
    EXPECT_EQ(document.paragraphs[2].format, ParagraphFormat{});
    EXPECT_EQ(document.paragraphs[3].format.alignment, Alignment::Justify);
    EXPECT_EQ(document.paragraphs[4].format.alignment, Alignment::Right); // the group restored it
    // \lin7 and \rin8 set the left and right indents.
    EXPECT_EQ(document.paragraphs[5].format, (ParagraphFormat{Alignment::Left, 7, 8, 0, 0, 0}));
}

TEST(Reader, MalformedInputGivesWhatCanBeRecovered)
{
    // 100000 nested groups must still yield the inner text. The literal's length of 11 keeps the
    // embedded NUL, which the reader drops.
    const std::string deep = std::string(100000, '{') + "x" + std::string(100000, '}');
    const std::string nul("{\\rtf1 a\0b}", 11);
    // Text after the group that closes the document is ignored, and stray closing braces before it
    // are skipped. Unclosed groups keep their text. Input without a header reads as text, with "\b
    // " removed. A \bin longer than the input, truncated escapes and empty input yield only what
    // came before.
    expectTexts({
        {R"({\rtf1 a}}}} b})", {"a"}},
        {R"(}}{\rtf1 a})", {"a"}},
        {R"({\rtf1 {{{a\par b)", {"a", "b"}},
        {"plain {text} \\b without header", {"plain text without header"}},
        {R"({\rtf1 a{\pict\bin999999 })", {"a"}},
        {R"({\rtf1 a\'4)", {"a"}},
        {R"({\rtf1 a\)", {"a"}},
        {R"({\rtf1 a\u)", {"a"}},
        {R"({\rtf1 a\*)", {"a"}},
        {deep, {"x"}},
        {nul, {"ab"}},
        {"", {}},
    });
}

TEST(Reader, GroupsPastTheDepthCapShareOneState)
{
    // An HTML mail wrapped in RTF nests thousands of groups deep.
    const std::string open(2000, '{');
    const std::string close(2000, '}');
    // 2000 groups deep, \b is set past the depth cap. "c", "e", "f" and "d" come out as one plain
    // run.
    const RichDocument document =
        read("{\\rtf1 " + open + "\\b a{\\i b}c{\\*\\htmltag <p>}e{\\b0 f}" + close + "\\cf1 d}");
    ASSERT_EQ(document.paragraphs.size(), 1u);
    const auto& runs = document.paragraphs[0].runs;
    ASSERT_EQ(runs.size(), 3u);
    EXPECT_EQ(runs[0].text, "a");
    EXPECT_TRUE(runs[0].format.bold);
    EXPECT_EQ(runs[1].text, "b");
    EXPECT_TRUE(runs[1].format.bold && runs[1].format.italic);
    // Each capped group's end brings back the state where the cap was
    // reached: a skipped group ends, and nothing leaks past the groups.
    EXPECT_EQ(runs[2].text, "cefd");
    // The run has no font name because this input has no font table.
    EXPECT_EQ(runs[2].format, CharFormat{.sizePoints = 12});
}

TEST(Reader, StreamingGivesTheSameParagraphs)
{
    const std::string rtf = R"({\rtf1 {\b a}\par\par\qc b\par c})";
    std::vector<Paragraph> streamed;
    // Paragraphs are handed over one by one; the result must equal read() for the same input,
    // including the empty paragraph from "\par\par".
    readParagraphs(rtf, [&](Paragraph&& paragraph) { streamed.push_back(std::move(paragraph)); });
    EXPECT_EQ(streamed, read(rtf).paragraphs);
    EXPECT_EQ(streamed.size(), 4u);
}

} // namespace
} // namespace velunor::rtf
