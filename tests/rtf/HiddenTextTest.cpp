// Hidden text (\v) is for the writer's own use: no reader of the document
// sees it, so no paragraph shows it and none is made of it alone.

#include "RtfFixtures.h"
#include "rtf/RtfReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velunor::rtf {
namespace {

TEST(HiddenText, EndsWhereItsFormattingEnds)
{
    const struct {
        std::string rtf;
        std::vector<std::string> expected;
    } cases[] = {
        {R"({\rtf1 a{\v b}c\par})", {"ac"}},
        {R"({\rtf1 a\v b\v0 c\par})", {"ac"}},
        {R"({\rtf1 a\v b\plain c\par})", {"ac"}},
        {R"({\rtf1{\stylesheet{\*\cs15\v Versteckt;}}a{\cs15 b}c\par})", {"ac"}},
        // Character formatting goes on over a paragraph mark.
        {R"({\rtf1 a\v\par b\par\v0 c\par})", {"a", "c"}},
        // Escapes, \u with its fallback and cell tabs.
        {R"({\rtf1 a{\v \'e4\u252?\~}b\par})", {"ab"}},
        {R"({\rtf1 a\cell{\v x}\cell b\cell\row})", {"a\t\tb"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.rtf);
        EXPECT_EQ(texts(c.rtf), c.expected);
    }
}

TEST(HiddenText, AParagraphOfNothingElseIsNoneUnlikeAnEmptyOne)
{
    EXPECT_EQ(texts(R"({\rtf1 a\par{\v verborgen}\par b\par})"), (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(texts(R"({\rtf1 a\par\par b\par})"), (std::vector<std::string>{"a", "", "b"}));
}

TEST(HiddenText, LibreOfficesHiddenRunsParagraphAndCharacterStyleShowNothing)
{
    EXPECT_EQ(
        texts(loadFixture("libreoffice_hidden.rtf")),
        (std::vector<std::string>{"Erster Absatz, sichtbar.", "Hier steht ein Satz mit fettem Ende.",
                                  "Ein Wort im Zeichenstil wird nicht gezeigt.", "Der letzte Absatz."}));
}

} // namespace
} // namespace velunor::rtf
