// List labels: the one a paragraph spells out, the one its list makes, and
// what stands for a glyph of a symbol font.

#include "RtfFixtures.h"
#include "rtf/QuickStart.h"
#include "rtf/RtfReader.h"
#include "support/NamedRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace velunor::rtf {
namespace {

struct LabelCase {
    const char* name;
    const char* fixture;
    Texts expected;
};

class ListLabels : public ::testing::TestWithParam<LabelCase> {};

TEST_P(ListLabels, OfEveryParagraph)
{
    EXPECT_EQ(texts(read(loadFixture(GetParam().fixture)).paragraphs), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(Fixtures, ListLabels,
                         ::testing::Values(
                             // A level's font named only by \af after \loch or \hich (an \af after
                             // \dbch names another class's font); the spelled-out label in such a
                             // font too. Before, the labels showed U+F0B7 and "§".
                             LabelCase{"font_by_associated_font",
                                       "lists_associated_font.rtf",
                                       {"Vorher", "•\tMit eigenem Zeichen", "•\tOhne eigenes Zeichen",
                                        "▪\tTiefer, ohne eigenes Zeichen", "Nachher"}},
                             // \lfolevel: a level replaced ("•" for the list's "*"), levels that
                             // start anew in their order and count apart from their list, and both
                             // at once. As before: the spelled-out bullet, which showed as "*"
                             // before; "*" where no override applies; "1.", "2." of the list.
                             LabelCase{"override_levels",
                                       "lists_override_level.rtf",
                                       {"•\tEigenes Zeichen", "•\tZeichen der ersetzten Ebene",
                                        "*\tZeichen der Liste", "1.\tEins", "2.\tZwei", "5.\tNeu ab fünf",
                                        "c)\tDarunter ab c", "6.\tSechs", "3.\tDrei", "II. Römisch"}},
                             // Private-use glyphs: read in the list level's symbol font, else "•";
                             // a label spelled in a symbol font stays as the writer drew it. As
                             // before: "▪" of the first, "•" of the \pn paragraph; the second
                             // showed the level's "▪", the others U+F0B7 or U+F8FF.
                             LabelCase{"private_use_glyphs",
                                       "lists_private_use.rtf",
                                       {"▪\tQuadrat", "•\tPunkt aus Symbol", "•\tEbene in Arial",
                                        "•\tEbene in Arial, ohne eigenes Zeichen", "•\tZeichen ohne Unicode",
                                        "•\tOhne Liste", "•\tAlte Nummerierung"}}),
                         test::RowName{});

// A spelled-out label makes the quick start's paragraph the full read's, read
// from a window that begins at any line of the body: the paragraph whose
// properties begin after the window's first paragraph mark.
TEST(ListLabelsInTheQuickStart, AreThoseOfTheFullRead)
{
    for (const char* name : {"libreoffice_symbols.rtf", "libreoffice_lists.rtf", "word2019_layout.rtf"}) {
        SCOPED_TRACE(name);
        const std::string file = loadFixture(name);
        const std::vector<Paragraph> full = read(file).paragraphs;
        const std::size_t header = headerLength(file).value();
        const std::string_view body = std::string_view(file).substr(header);
        int found = 0;
        for (std::size_t start = 0; start < body.size(); start = body.find('\n', start + 1)) {
            const BodyWindow window{body.substr(start), start == 0, true};
            const std::size_t next = window.bytes.find("\\pard", window.bytes.find("\\par ") + 1);
            if (next == std::string_view::npos)
                break;
            const ParagraphPick pick = pickParagraph(file.substr(0, header), window, next);
            if (!pick.paragraph || pick.needsEarlierBytes)
                continue;
            ++found;
            EXPECT_NE(std::find(full.begin(), full.end(), *pick.paragraph), full.end())
                << "from " << start << ": " << pick.paragraph->plainText();
        }
        EXPECT_GT(found, 3);
    }
}

} // namespace
} // namespace velunor::rtf
