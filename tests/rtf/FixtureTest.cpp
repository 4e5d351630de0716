// Documents as WordPad, Word, LibreOffice and TextEdit write them.

#include "rtf/RtfReader.h"
#include "rtf/RtfWriter.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace velunor::rtf {
namespace {

std::string loadFixture(const std::string& name)
{
    std::ifstream file(std::string(VELUNOR_RTF_FIXTURES) + "/" + name, std::ios::binary);
    EXPECT_TRUE(file) << name;
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::vector<std::string> texts(const RichDocument& document)
{
    std::vector<std::string> result;
    for (const Paragraph& paragraph : document.paragraphs)
        result.push_back(paragraph.plainText());
    return result;
}

using Texts = std::vector<std::string>;

TEST(Fixtures, WordPad)
{
    const RichDocument document = read(loadFixture("wordpad.rtf"));
    EXPECT_EQ(texts(document), (Texts{"Grüße aus Köln", "Fettdruck und kursiv im selben Absatz.",
                                      "Rot, Blau und Courier.", "", "„Anführungszeichen“ kosten 5 €.",
                                      "Zentriert mit\tTabulator"}));
    ASSERT_EQ(document.paragraphs.size(), 6u);
    EXPECT_EQ(document.paragraphs[0].runs[0].format, (CharFormat{.fontName = "Calibri", .sizePoints = 11}));
    EXPECT_EQ(document.paragraphs[0].format.spaceAfterTwips, 200);
    const auto& second = document.paragraphs[1].runs;
    ASSERT_EQ(second.size(), 4u);
    EXPECT_TRUE(second[0].format.bold);
    EXPECT_TRUE(second[2].format.italic);
    EXPECT_FALSE(second[3].format.bold || second[3].format.italic);
    const auto& third = document.paragraphs[2].runs;
    ASSERT_EQ(third.size(), 6u);
    EXPECT_EQ(third[0].format.color, (Rgb{255, 0, 0}));
    EXPECT_EQ(third[2].format.color, (Rgb{0, 0, 255}));
    EXPECT_FALSE(third[3].format.color);
    EXPECT_EQ(third[4].format.fontName, "Courier New");
    EXPECT_EQ(document.paragraphs[5].format.alignment, Alignment::Center);
}

TEST(Fixtures, Word)
{
    const RichDocument document = read(loadFixture("word.rtf"));
    EXPECT_EQ(texts(document), (Texts{"Wort des Tages", "Das Wort für heute heißt „Gemütlichkeit“.",
                                      "Mehr dazu unter example.org – Preis 5\u00A0€, Stern ★.", "",
                                      "Durchgestrichen"}));
    ASSERT_EQ(document.paragraphs.size(), 5u);
    EXPECT_EQ(document.paragraphs[0].runs[0].format,
              (CharFormat{.fontName = "Calibri Light", .sizePoints = 16, .color = Rgb{47, 84, 150}}));
    EXPECT_EQ(document.paragraphs[0].format.spaceBeforeTwips, 240);
    const auto& second = document.paragraphs[1].runs;
    ASSERT_EQ(second.size(), 5u);
    EXPECT_EQ(second[0].format, (CharFormat{.fontName = "Calibri", .sizePoints = 11}));
    EXPECT_EQ(second[1].text, "Wort");
    EXPECT_TRUE(second[1].format.bold);
    EXPECT_EQ(second[3].text, "„Gemütlichkeit“");
    EXPECT_TRUE(second[3].format.italic);
    const auto& link = document.paragraphs[2].runs[1];
    EXPECT_EQ(link.text, "example.org");
    EXPECT_TRUE(link.format.underline);
    EXPECT_EQ(link.format.color, (Rgb{5, 99, 193}));
    const Paragraph& last = document.paragraphs[4];
    EXPECT_EQ(last.format.alignment, Alignment::Center);
    EXPECT_TRUE(last.runs[0].format.strikeOut);
    EXPECT_EQ(last.runs[0].format.color, (Rgb{255, 0, 0}));
}

TEST(Fixtures, LibreOffice)
{
    const RichDocument document = read(loadFixture("libreoffice.rtf"));
    EXPECT_EQ(texts(document), (Texts{"Schöne Grüße mit „Anführungszeichen“ für 10 €", "Fett und kursiv und farbig", "",
                                      "Unterstrichen – hoch und tief あ😀"}));
    ASSERT_EQ(document.paragraphs.size(), 4u);
    EXPECT_EQ(document.paragraphs[0].runs[0].format, (CharFormat{.fontName = "Liberation Serif", .sizePoints = 12}));
    const auto& second = document.paragraphs[1].runs;
    ASSERT_EQ(second.size(), 5u);
    EXPECT_TRUE(second[0].format.bold);
    EXPECT_TRUE(second[2].format.italic);
    EXPECT_EQ(second[4].format.color, (Rgb{201, 33, 30}));
    const Paragraph& last = document.paragraphs[3];
    EXPECT_EQ(last.format, (ParagraphFormat{Alignment::Right, 567, 0, 0, 0, 140}));
    ASSERT_EQ(last.runs.size(), 6u);
    EXPECT_TRUE(last.runs[0].format.underline);
    EXPECT_TRUE(last.runs[2].format.superscript);
    EXPECT_TRUE(last.runs[4].format.subscript);
}

TEST(Fixtures, TextEdit)
{
    const RichDocument document = read(loadFixture("textedit.rtf"));
    EXPECT_EQ(texts(document), (Texts{"Grüße aus dem Mac", "", "Fett und kursiv und rot",
                                      "Anführungszeichen: “so” und „so“ – fertig", "Euro: € und Emoji 😀"}));
    ASSERT_EQ(document.paragraphs.size(), 5u);
    EXPECT_EQ(document.paragraphs[0].runs[0].format, (CharFormat{.fontName = "Helvetica", .sizePoints = 12}));
    const auto& third = document.paragraphs[2].runs;
    ASSERT_EQ(third.size(), 5u);
    EXPECT_EQ(third[0].format.fontName, "Helvetica-Bold");
    EXPECT_TRUE(third[0].format.bold);
    EXPECT_EQ(third[2].format.fontName, "Helvetica-Oblique");
    EXPECT_EQ(third[4].format.color, (Rgb{251, 2, 7}));
}

TEST(Fixtures, EveryParagraphSurvivesWriteAndRead)
{
    for (const char* name : {"wordpad.rtf", "word.rtf", "libreoffice.rtf", "textedit.rtf"}) {
        for (const Paragraph& paragraph : read(loadFixture(name)).paragraphs) {
            const std::string written = writeParagraph(paragraph);
            const RichDocument again = read(written);
            ASSERT_EQ(again.paragraphs.size(), 1u) << name << ": " << written;
            EXPECT_EQ(again.paragraphs[0], paragraph) << name << ": " << written;
        }
    }
}

} // namespace
} // namespace velunor::rtf
