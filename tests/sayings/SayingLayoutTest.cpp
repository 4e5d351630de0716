#include "sayings/SayingLayout.h"
#include "support/NamedRows.h"

#include <gtest/gtest.h>

namespace velunor {
namespace {

struct LayoutCase {
    const char* name;
    std::string entry;
    std::string shown;
    bool fixedWidth = false;
};

// Prose set for an 80-column terminal, as the fortune collections set it.
const std::string kWrappedProse = "Vor vielen Jahren standen am Ufer des Meeres die Tuerme der\n"
                                  "ueberfluteten Stadt, und wer dort lebte, sah jeden Abend das Licht\n"
                                  "auf dem Wasser, das wie Gold ueber die Daecher hinweg zum Hafen lief.";
const std::string kJoinedProse = "Vor vielen Jahren standen am Ufer des Meeres die Tuerme der "
                                 "ueberfluteten Stadt, und wer dort lebte, sah jeden Abend das Licht "
                                 "auf dem Wasser, das wie Gold ueber die Daecher hinweg zum Hafen lief.";

const LayoutCase kCases[] = {
    {"wrapped prose flows as one paragraph", kWrappedProse, kJoinedProse},
    {"a lowercase continuation well short of the width is joined",
     "Ein Satz, der lang genug ist, um vom Terminal umbrochen zu werden, geht weiter\n"
     "im Gegensatz zu dem, was man denkt, der gleich hier endet und nicht weiter geht.",
     "Ein Satz, der lang genug ist, um vom Terminal umbrochen zu werden, geht weiter "
     "im Gegensatz zu dem, was man denkt, der gleich hier endet und nicht weiter geht."},
    {"a word hyphenated at the break is whole again",
     "Dies ist eine ziemlich lange Zeile ueber den Zugverkehr am Haupt-\n"
     "bahnhof und was man dort an einem langen Nachmittag alles sehen kann.",
     "Dies ist eine ziemlich lange Zeile ueber den Zugverkehr am Haupt"
     "bahnhof und was man dort an einem langen Nachmittag alles sehen kann."},
    {"verse keeps its lines",
     "Ich weiss nicht, was soll es bedeuten,\nDass ich so traurig bin;\nEin Maerchen aus alten Zeiten,\n"
     "Das kommt mir nicht aus dem Sinn.",
     "Ich weiss nicht, was soll es bedeuten,\nDass ich so traurig bin;\nEin Maerchen aus alten Zeiten,\n"
     "Das kommt mir nicht aus dem Sinn."},
    {"long verse lines that end a sentence keep their breaks",
     "Und wenn die Nacht sich ueber alle Berge und die dunklen Taeler legt;\n"
     "Dann singen leise alle Voegel in den Waeldern ihre Lieder fuer uns.",
     "Und wenn die Nacht sich ueber alle Berge und die dunklen Taeler legt;\n"
     "Dann singen leise alle Voegel in den Waeldern ihre Lieder fuer uns."},
    {"a comma before a noun the line had no room for is joined",
     "Einige Dinge sind unertraeglich, wenn sie mittelmaessig sind: Poesie,\nMusik, Malerei und Reden.",
     "Einige Dinge sind unertraeglich, wenn sie mittelmaessig sind: Poesie, Musik, Malerei und Reden."},
    {"a hanging indent continues the sentence",
     "Dilbert: Warum hat es den Anschein, als seien die meisten Entscheidungen\n"
     "         an meinem Arbeitsplatz durch betrunkene Lemuren getroffen worden?",
     "Dilbert: Warum hat es den Anschein, als seien die meisten Entscheidungen "
     "an meinem Arbeitsplatz durch betrunkene Lemuren getroffen worden?"},
    {"the attribution stays on its own line", kWrappedProse + "\n\t\t-- Otto Mustermann",
     kJoinedProse + "\n\t\t-- Otto Mustermann"},
    {"a dash attribution stays on its own line", kWrappedProse + "\n-- Otto Mustermann",
     kJoinedProse + "\n-- Otto Mustermann"},
    {"blank lines part paragraphs", kWrappedProse + "\n\n" + kWrappedProse,
     kJoinedProse + "\n\n" + kJoinedProse},
    {"indented lines keep their breaks",
     "Die Liste der Dinge, die man fuer eine lange Reise in den Norden braucht:\n"
     "   warme Socken und ein Schal\n   eine Thermoskanne",
     "Die Liste der Dinge, die man fuer eine lange Reise in den Norden braucht:\n"
     "   warme Socken und ein Schal\n   eine Thermoskanne"},
    {"a drawing is kept, its tabs expanded", "  /\\_/\\\n ( o.o )\t<=\n  > ^ <  ##",
     "  /\\_/\\\n ( o.o )        <=\n  > ^ <  ##", true},
    {"a table with columns is drawn aligned", "| Name     | Wert |\n| Alpha    | 1    |\n| Beta     | 2    |",
     "| Name     | Wert |\n| Alpha    | 1    |\n| Beta     | 2    |", true},
    {"one drawn-looking line is not a drawing", kWrappedProse + "\n=> <==", kJoinedProse + "\n=> <=="},
    {"an empty entry", "", ""},
};

class SayingLayoutCase : public testing::TestWithParam<LayoutCase> {};

TEST_P(SayingLayoutCase, ShowsTheEntryAsItsAuthorSetIt)
{
    const SayingLayout layout = laySaying(GetParam().entry);
    EXPECT_EQ(layout.text, GetParam().shown);
    EXPECT_EQ(layout.fixedWidth, GetParam().fixedWidth);
}

INSTANTIATE_TEST_SUITE_P(SayingLayout, SayingLayoutCase, testing::ValuesIn(kCases), test::RowName{});

} // namespace
} // namespace velunor
