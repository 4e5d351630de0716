#include "rtf/ParagraphSplit.h"
#include "rtf/RtfReader.h"
#include "rtf/RtfWriter.h"

#include <gtest/gtest.h>

namespace velunor::rtf {
namespace {

TextRun run(std::string text, CharFormat format = {})
{
    return TextRun{std::move(text), std::move(format)};
}

TEST(Writer, WritesACompleteDocumentWithOnlyTheUsedTables)
{
    Paragraph paragraph;
    paragraph.format = {Alignment::Center, 10, 20, -30, 40, 50};
    paragraph.runs = {
        run("Hallo ", {.fontName = "Arial", .sizePoints = 12}),
        run("Welt", {.fontName = "Courier New", .sizePoints = 10.5, .bold = true, .color = Rgb{255, 0, 0}}),
        run("!",
            {.fontName = "Arial",
             .italic = true,
             .underline = true,
             .strikeOut = true,
             .highlight = Rgb{255, 0, 0},
             .verticalShiftHalfPoints = -4,
             .subscript = true}),
    };
    EXPECT_EQ(writeParagraph(paragraph),
              "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}"
              "{\\f1\\fnil\\fcharset0 Courier New;}}{\\colortbl;\\red255\\green0\\blue0;}\n"
              "\\pard\\qc\\li10\\ri20\\fi-30\\sb40\\sa50"
              "{\\f0\\fs24 Hallo }"
              "{\\f1\\fs21\\b\\cf1 Welt}"
              "{\\f0\\fs0\\i\\ul\\strike\\highlight1\\sub\\dn4 !}"
              "\\par}");
}

TEST(Writer, RunsWithoutAFontLeaveFontZeroUnused)
{
    Paragraph paragraph;
    paragraph.runs = {run("a"), run("b", {.fontName = "Arial"})};
    EXPECT_EQ(writeParagraph(paragraph),
              "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f1\\fnil\\fcharset0 Arial;}}{\\colortbl;}\n"
              "\\pard{\\fs0 a}{\\f1\\fs0 b}\\par}");
}

TEST(Writer, EscapesText)
{
    struct Case {
        std::string text;
        std::string written;
    };
    const Case cases[] = {
        {"a\\b{c}d", "a\\\\b\\{c\\}d"},
        {"a\tb\u2028c", "a\\tab b\\line c"},
        {"äÖß€„“\u00A0", "\\'e4\\'d6\\'df\\'80\\'84\\'93\\'a0"},
        {"ł★", "\\u322?\\u9733?"},
        {"\uFFE5", "\\u-27?"},
        {"😀", "\\u-10179?\\u-8704?"},
        {"a\x01\r\nb\x7f", "ab"},
        {"\xff", "\\u-3?"}, // broken UTF-8 is written as U+FFFD
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        Paragraph paragraph;
        paragraph.runs = {run(c.text, {.sizePoints = 12})};
        EXPECT_EQ(writeParagraph(paragraph),
                  "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl}{\\colortbl;}\n\\pard{\\fs24 " + c.written +
                      "}\\par}");
    }
}

TEST(Writer, FontNamesCannotBreakTheTable)
{
    Paragraph paragraph;
    paragraph.runs = {run("x", {.fontName = "Odd;{Name}\\ é"})};
    const std::string written = writeParagraph(paragraph);
    EXPECT_NE(written.find("\\fcharset0 Odd\\{Name\\}\\\\ \\'e9;}"), std::string::npos) << written;
    const RichDocument document = read(written);
    ASSERT_EQ(document.paragraphs.size(), 1u);
    EXPECT_EQ(document.paragraphs[0].runs[0].format.fontName, "Odd{Name}\\ é");
}

TEST(Writer, WhatIsWrittenReadsBackEqual)
{
    Paragraph full;
    full.format = {Alignment::Justify, 720, -360, 360, 120, 240};
    full.runs = {
        run(" leading space, \\{}\ttab\u2028break ", {.fontName = "Arial", .sizePoints = 11}),
        run("äöü ß € „quoted“ ł 😀 \uF0B7",
            {.fontName = "Times New Roman", .sizePoints = 13.5, .bold = true, .color = Rgb{0, 0, 0}}),
        run("mark",
            {.italic = true,
             .underline = true,
             .strikeOut = true,
             .color = Rgb{1, 2, 3},
             .highlight = Rgb{1, 2, 3}}),
        run("up", {.verticalShiftHalfPoints = 6, .superscript = true}),
        run("down", {.fontName = "Arial", .verticalShiftHalfPoints = -3, .subscript = true}),
    };
    Paragraph empty;
    empty.format.alignment = Alignment::Right;
    empty.format.rightToLeft = true;

    for (const Paragraph& paragraph : {full, empty, Paragraph{}}) {
        const std::string written = writeParagraph(paragraph);
        const RichDocument document = read(written);
        ASSERT_EQ(document.paragraphs.size(), 1u) << written;
        EXPECT_EQ(document.paragraphs[0], paragraph) << written;
    }
}

TEST(Writer, SplittingGivesOneDocumentPerParagraph)
{
    const std::string rtf = R"({\rtf1{\fonttbl{\f0 Arial;}}\f0 {\b a}\par\par\qc b\par c})";
    const RichDocument document = read(rtf);
    const std::vector<std::string> pieces = splitParagraphs(rtf);
    ASSERT_EQ(pieces.size(), 4u);
    for (std::size_t i = 0; i < pieces.size(); ++i)
        EXPECT_EQ(pieces[i], writeParagraph(document.paragraphs[i]));
}

} // namespace
} // namespace velunor::rtf
