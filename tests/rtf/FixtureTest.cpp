// Documents as WordPad, Word, LibreOffice and TextEdit write them.

#include "RtfFixtures.h"
#include "rtf/RtfReader.h"
#include "rtf/RtfWriter.h"
#include "support/NamedRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

namespace velunor::rtf {
namespace {

TEST(Fixtures, WordPad)
{
    const RichDocument document = read(loadFixture("wordpad.rtf"));
    EXPECT_EQ(texts(document),
              (Texts{"Grüße aus Köln", "Fettdruck und kursiv im selben Absatz.", "Rot, Blau und Courier.", "",
                     "„Anführungszeichen“ kosten 5 €.", "Zentriert mit\tTabulator"}));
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
    EXPECT_EQ(texts(document),
              (Texts{"Wort des Tages", "Das Wort für heute heißt „Gemütlichkeit“.",
                     "Mehr dazu unter example.org – Preis 5\u00A0€, Stern ★.", "", "Durchgestrichen"}));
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
    EXPECT_EQ(texts(document),
              (Texts{"Schöne Grüße mit „Anführungszeichen“ für 10 €", "Fett und kursiv und farbig", "",
                     "Unterstrichen – hoch und tief あ😀"}));
    ASSERT_EQ(document.paragraphs.size(), 4u);
    EXPECT_EQ(document.paragraphs[0].runs[0].format,
              (CharFormat{.fontName = "Liberation Serif", .sizePoints = 12}));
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
    EXPECT_EQ(texts(document),
              (Texts{"Grüße aus dem Mac", "", "Fett und kursiv und rot",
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

// Lists, page breaks, double-byte text and each writer's own line layout.
TEST(Fixtures, LayoutsOfOtherWriters)
{
    const std::pair<const char*, Texts> cases[] = {
        {"word2019_layout.rtf",
         {"Das Wort für heute heißt Gemütlichkeit, und dieser Absatz ist so lang, dass Word ihn beim "
          "Speichern auf "
          "mehrere Zeilen verteilt, weil es die Zeilen der Datei nach etwa zweihundert Zeichen umbricht.",
          "Fett und kursiv, mit E = mc2.", "", "•\tErster Punkt", "•\tZweiter Punkt",
          "Vor dem Seitenumbruch.", "Nach dem Seitenumbruch, auf Japanisch: 日本.", "Letzter Absatz."}},
        {"word97_layout.rtf",
         {"Wort des Tages",
          "Das Wort für heute heißt Gemütlichkeit. Dieser Absatz ist lang, damit Word 97 ihn über mehrere "
          "Zeilen der "
          "Datei verteilt, wie es das beim Speichern tut, und damit ein Schnellstart, der nur eine Zeile "
          "liest, nur "
          "ein Bruchstück fände.",
          "Zweiter Absatz in derselben Gruppe, mit „Anführungszeichen“.", "Fett und kursiv und rot.",
          "•\tEin Punkt mit Aufzählungszeichen", "•\tNoch ein Punkt", "", "Nach der Leerzeile.",
          "Nach dem Seitenumbruch."}},
        {"openoffice_layout.rtf",
         {"Wort des Tages",
          "Ein Absatz aus OpenOffice, fett und wieder normal, mit einem Wort, das kursiv ist.",
          "Mit FußnoteZeichenformat mitten in der Gruppe.", "", "Letzter Absatz."}},
        {"abiword_layout.rtf",
         {"Wort des Tages",
          "Ein Absatz aus AbiWord, mit einer Gruppe für jeden Abschnitt gleicher Formatierung, jede auf "
          "ihrer "
          "eigenen Zeile, rot und wieder schwarz.",
          "", "Ein Wort hoch und der Rest.", "Letzter Absatz."}},
        // Written by LibreOffice 7.4 from HTML; its own text export gives the same paragraphs.
        {"libreoffice_lists.rtf",
         {"Wort des Tages",
          "Der erste Absatz ist lang genug, dass LibreOffice ihn beim Schreiben über mehrere Zeilen "
          "verteilt: Grüße "
          "aus Köln, mit „Anführungszeichen“ und einem Preis von 5 € für alle, die bis zum Ende lesen, und "
          "noch ein "
          "paar Wörter mehr, damit die Zeile wirklich umbricht und weitergeht.",
          "Fett und kursiv und farbig, mit E = mc2 und H2O.", "•\tErster Punkt der Liste",
          "•\tZweiter Punkt der Liste", "1.\tEins", "2.\tZwei",
          "Ein weiterer langer Absatz, der wieder umbricht, weil er viele Wörter enthält: Denn also hat Gott "
          "die "
          "Welt geliebt, dass er seinen eingeborenen Sohn gab, auf dass alle, die an ihn glauben, nicht "
          "verloren "
          "werden, sondern das ewige Leben haben.",
          "Letzter Absatz."}},
    };
    for (const auto& [name, expected] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(texts(read(loadFixture(name))), expected);
    }
}

TEST(Fixtures, EveryParagraphSurvivesWriteAndRead)
{
    for (const char* name :
         {"wordpad.rtf", "word.rtf", "libreoffice.rtf", "textedit.rtf", "word2019_layout.rtf",
          "word97_layout.rtf", "openoffice_layout.rtf", "abiword_layout.rtf", "libreoffice_lists.rtf",
          "libreoffice_symbols.rtf", "libreoffice_symbols_listtable_only.rtf", "word2019_listtable_only.rtf",
          "word97_pn_bullets.rtf", "lists_associated_font.rtf", "lists_override_level.rtf",
          "lists_private_use.rtf"}) {
        for (const Paragraph& paragraph : read(loadFixture(name)).paragraphs) {
            const std::string written = writeParagraph(paragraph);
            const RichDocument again = read(written);
            ASSERT_EQ(again.paragraphs.size(), 1u) << name << ": " << written;
            EXPECT_EQ(again.paragraphs[0], paragraph) << name << ": " << written;
        }
    }
}

TEST(Fixtures, ReadInPiecesTheyGiveTheDocumentReadWhole)
{
    for (const char* name :
         {"wordpad.rtf", "word.rtf", "libreoffice.rtf", "textedit.rtf", "word2019_layout.rtf",
          "word97_layout.rtf", "openoffice_layout.rtf", "abiword_layout.rtf", "libreoffice_lists.rtf",
          "libreoffice_symbols.rtf", "libreoffice_picture.rtf", "libreoffice_tables.rtf",
          "libreoffice_hidden.rtf", "nested_rtf_group.rtf", "nested_table_row_lines.rtf",
          "broken_copy_appended.rtf", "word97_pn_bullets.rtf", "lists_private_use.rtf"}) {
        const std::string text = loadFixture(name);
        const RichDocument whole = read(text);
        for (std::size_t size : {1, 100, 4096}) {
            SCOPED_TRACE(std::string(name) + " in pieces of " + std::to_string(size));
            std::size_t given = 0;
            RichDocument pieces;
            readParagraphs(
                [&](std::string& buffer) {
                    const std::size_t n = std::min(size, text.size() - given);
                    buffer.append(text, given, n);
                    given += n;
                    return given < text.size();
                },
                [&](Paragraph&& paragraph) { pieces.paragraphs.push_back(std::move(paragraph)); });
            EXPECT_EQ(pieces, whole);
        }
    }
}

// What LibreOffice's own text export gives, in the layout of this reader's
// paragraphs: its list labels stand after four blanks a level and before a
// blank, where the reader keeps the label's tab.
std::string libreOfficeText(const std::string& name)
{
    std::string text = loadFixture(name);
    if (text.starts_with("\xEF\xBB\xBF"))
        text.erase(0, 3);
    std::string result;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (line.starts_with("    ")) {
            line.erase(0, line.find_first_not_of(' '));
            if (const std::size_t blank = line.find(' '); blank != std::string::npos)
                line[blank] = '\t';
        }
        result += line + '\n';
        start = end + 1;
    }
    return result;
}

std::string documentText(const RichDocument& document)
{
    std::string result;
    for (const Paragraph& paragraph : document.paragraphs)
        result += paragraph.plainText() + '\n';
    return result;
}

struct LibreOfficeCase {
    const char* name;
    const char* fixture;
    // Where this reader shows more than LibreOffice 7.4 does: it keeps
    // private-use code points in text, drawn through a substitute font, and
    // shows its own • and ◦ for list bullets in symbol fonts.
    std::vector<std::pair<std::string, std::string>> shownBetter;
};

class AsLibreOfficeReadsIt : public ::testing::TestWithParam<LibreOfficeCase> {};

TEST_P(AsLibreOfficeReadsIt, EveryParagraphAndLabel)
{
    const LibreOfficeCase& row = GetParam();
    const std::string fixture = row.fixture;
    std::string expected = libreOfficeText(fixture.substr(0, fixture.size() - 4) + ".libreoffice.txt");
    for (const auto& [shown, better] : row.shownBetter) {
        const std::size_t at = expected.find(shown);
        ASSERT_NE(at, std::string::npos) << shown;
        expected.replace(at, shown.size(), better);
    }
    EXPECT_EQ(documentText(read(loadFixture(fixture))), expected);
}

const std::vector<std::pair<std::string, std::string>> kSymbolsShownBetter = {
    {"Erledigt \uF0FC, offen \uF0A8, Pfeil \uF0E8, Web \uF061, Griechisch \uF061\uF062.",
     "Erledigt ✓, offen ◻, Pfeil ➔, Web ✔, Griechisch αβ."},
    {"•\tQuadrat aus Wingdings", "▪\tQuadrat aus Wingdings"},
    {"◦\tPfeilspitze darunter", "➢\tPfeilspitze darunter"},
    {"•\tNoch ein Quadrat", "▪\tNoch ein Quadrat"},
    {"•\tRaute aus OpenSymbol", "♦\tRaute aus OpenSymbol"},
    {"◦\tHaken darunter", "✔\tHaken darunter"},
};

INSTANTIATE_TEST_SUITE_P(Fixtures, AsLibreOfficeReadsIt,
                         ::testing::Values(
                             // Labels as \listtext spells them, its private-use glyphs read in the
                             // list's symbol font.
                             LibreOfficeCase{"symbol_fonts", "libreoffice_symbols.rtf", kSymbolsShownBetter},
                             // No \listtext: bullets and numbers, nested ones too, from \listtable.
                             LibreOfficeCase{"list_table_only", "libreoffice_symbols_listtable_only.rtf",
                                             kSymbolsShownBetter},
                             LibreOfficeCase{"word_list_table_only",
                                             "word2019_listtable_only.rtf",
                                             // A paragraph holding nothing but a page break is none.
                                             {{"Vor dem Seitenumbruch.\n\n", "Vor dem Seitenumbruch.\n"}}},
                             // \pn bullets without \pntext.
                             LibreOfficeCase{"old_style_bullets", "word97_pn_bullets.rtf", {}}),
                         test::RowName{});

} // namespace
} // namespace velunor::rtf
