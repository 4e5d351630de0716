#include "sayings/SayingLayout.h"
#include "support/NamedRows.h"

#include <gtest/gtest.h>

#include <vector>

namespace velunor {
namespace {

struct LayoutCase {
    const char* name;
    std::string entry;
    std::string shown;
    bool fixedWidth = false;
    std::vector<std::size_t> drawnParagraphs = {};
    std::vector<std::size_t> attributionParagraphs = {};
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
    {"the attribution stays on its own line",
     kWrappedProse + "\n\t\t-- Otto Mustermann",
     kJoinedProse + "\n\t\t-- Otto Mustermann",
     false,
     {},
     {1}},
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
    {"verse of long lines without punctuation keeps its lines",
     "Kopfueber in die Hoelle und zurueck\n\n"
     "REVOLUTION stand auf unseren Fahnen\nRevolution stand uns im Gesicht\n"
     "wir haben erlebt was andere nicht mal ahnen\nRevolution - weniger wollten wir nicht\n"
     "Das ist noch nicht so lange her\ndoch heute kennst du mich nicht mehr\n"
     "heute stehst du bei Hertie an der Kasse\nund da ist keine Sehnsucht mehr in deinem Blick\ndu sagst man "
     "tut halt was man kann und dir geht's gut -\n"
     "DU KOTZT MICH AN!",
     "Kopfueber in die Hoelle und zurueck\n\n"
     "REVOLUTION stand auf unseren Fahnen\nRevolution stand uns im Gesicht\n"
     "wir haben erlebt was andere nicht mal ahnen\nRevolution - weniger wollten wir nicht\n"
     "Das ist noch nicht so lange her\ndoch heute kennst du mich nicht mehr\n"
     "heute stehst du bei Hertie an der Kasse\nund da ist keine Sehnsucht mehr in deinem Blick\ndu sagst man "
     "tut halt was man kann und dir geht's gut -\n"
     "DU KOTZT MICH AN!"},
    {"filled prose runs on past a comma into a capital",
     "Der Kampf des Alten, Bestehenden, Beharrenden mit Entwicklung,\n"
     "Aus- und Umbildung ist immer derselbe. Aus aller Ordnung entsteht\n"
     "zuletzt Pedanterie; um diese los zu werden, zerstoert man jene.",
     "Der Kampf des Alten, Bestehenden, Beharrenden mit Entwicklung, "
     "Aus- und Umbildung ist immer derselbe. Aus aller Ordnung entsteht "
     "zuletzt Pedanterie; um diese los zu werden, zerstoert man jene."},
    {"a line the author ended short after a colon is shown on its own",
     "Der Nachtbus kommt nachts, waehrend der Nichtbus, wie der Name schon sagt,\n"
     "NICHT kommt. Ein typischer Fahrplan eines Nichtbus sieht etwa so aus:\n"
     "werktags, samstags, sonntags KEIN BETRIEB\n"
     "Es gibt Nichtbusse, die alle 10 Minuten NICHT kommen, aber auch welche,\n"
     "die nur alle Stunde nicht kommen.",
     "Der Nachtbus kommt nachts, waehrend der Nichtbus, wie der Name schon sagt, "
     "NICHT kommt. Ein typischer Fahrplan eines Nichtbus sieht etwa so aus:\n"
     "werktags, samstags, sonntags KEIN BETRIEB\n"
     "Es gibt Nichtbusse, die alle 10 Minuten NICHT kommen, aber auch welche, "
     "die nur alle Stunde nicht kommen."},
    {"list items start lines of their own, their continuations join",
     "Wenn Jesus heute auf der Erde waere, haette er mit den Behoerden nur Aerger:\n"
     "- Verstoss gegen das Lebensmittelrecht (Wasser zu Wein),\n"
     "- unerlaubte Heilbehandlungen ohne aerztliche Approbation\n  (Wunderheilungen),\n"
     "- Beeintraechtigung von Schiffahrtswegen (auf Wasser laufen).",
     "Wenn Jesus heute auf der Erde waere, haette er mit den Behoerden nur Aerger:\n"
     "- Verstoss gegen das Lebensmittelrecht (Wasser zu Wein),\n"
     "- unerlaubte Heilbehandlungen ohne aerztliche Approbation (Wunderheilungen),\n"
     "- Beeintraechtigung von Schiffahrtswegen (auf Wasser laufen)."},
    {"lettered items start lines of their own",
     "Physiker sind anders als andere Maenner. So muessen Physiker drei Dinge\n"
     "tun, um ein echter Mann zu sein:\n a) ein Haus bauen (heutzutage reicht auch 'erwerben'),\n"
     " b) ein Kind zeugen,\n c) den Laplace-Operator in Kugelkoordinaten ausrechnen.",
     "Physiker sind anders als andere Maenner. So muessen Physiker drei Dinge "
     "tun, um ein echter Mann zu sein:\n a) ein Haus bauen (heutzutage reicht auch 'erwerben'),\n"
     " b) ein Kind zeugen,\n c) den Laplace-Operator in Kugelkoordinaten ausrechnen."},
    {"a dash at the start of a line inside a sentence is no list item",
     "Schwerlich kennt die Frau unter der Liebe etwas Groesseres als die Liebe\n"
     "- der Mann kennt mitten darunter noch seine Lieblingsarbeit und mehr.",
     "Schwerlich kennt die Frau unter der Liebe etwas Groesseres als die Liebe "
     "- der Mann kennt mitten darunter noch seine Lieblingsarbeit und mehr."},
    {"a new speaker starts a line of its own",
     "Support: Durch Eingabe von RETURN kommen Sie zum naechsten Bildschirm\n"
     "DAU: 'R' 'E' 'T' 'U' 'R' 'N' und dann passiert gar nichts, rein gar nichts",
     "Support: Durch Eingabe von RETURN kommen Sie zum naechsten Bildschirm\n"
     "DAU: 'R' 'E' 'T' 'U' 'R' 'N' und dann passiert gar nichts, rein gar nichts"},
    {"a chat line wrapped under its nick is one line",
     "<wenz> quit\n<wenz> ~/quit\n"
     "-!- wenz [~hoshi@pD900E60C.dip.t-dialin.net] has quit [ircII2.8.2-EPIC3.004 ---\n"
     "          Bloatware at its finest.]",
     "<wenz> quit\n<wenz> ~/quit\n"
     "-!- wenz [~hoshi@pD900E60C.dip.t-dialin.net] has quit [ircII2.8.2-EPIC3.004 --- "
     "Bloatware at its finest.]"},
    {"a paragraph's indented first line runs on",
     "Leben zu opfern. Nicht einfach, gewiss, aber der Lohn ist die Selbstachtung.\n"
     "  Auf der anderen Seite bringt es ueberhaupt keinen Lohn, das zu tun, was\n"
     "die anderen von dir erwarten; es ist nicht nur schwer, es ist unmoeglich.",
     "Leben zu opfern. Nicht einfach, gewiss, aber der Lohn ist die Selbstachtung.\n"
     "  Auf der anderen Seite bringt es ueberhaupt keinen Lohn, das zu tun, was "
     "die anderen von dir erwarten; es ist nicht nur schwer, es ist unmoeglich."},
    {"a line of one long address runs on",
     "Mehr Informationen zum PTS finden Sie auf den Seiten des Projekts hier:\n\n"
     "http://www.debian.org/doc/manuals/developers-reference/ch-resources.en.html\n"
     "(Kapitel 4.11)",
     "Mehr Informationen zum PTS finden Sie auf den Seiten des Projekts hier:\n\n"
     "http://www.debian.org/doc/manuals/developers-reference/ch-resources.en.html (Kapitel 4.11)"},
    {"a tab-aligned table among prose keeps its rows, tabs expanded",
     "Der Bauer schreibt folgende Rechnung fuer die Kuh, die er verkauft hat:\n"
     "1 Kuh (Standardausfuehrung)\t\tGrundpreis\t4800,-- Euro\nSonderausstattung:\n"
     "Rindlederbezug\t\t\t\t 200,-- Euro\nAllwetterhufe\t\t\t\t 200,-- Euro\n"
     "Der Vorstand zahlt, ohne mit der Wimper zu zucken, und fährt mit der Kuh davon.",
     "Der Bauer schreibt folgende Rechnung fuer die Kuh, die er verkauft hat:\n"
     "1 Kuh (Standardausfuehrung)             Grundpreis      4800,-- Euro\nSonderausstattung:\n"
     "Rindlederbezug                           200,-- Euro\nAllwetterhufe                            200,-- "
     "Euro\n"
     "Der Vorstand zahlt, ohne mit der Wimper zu zucken, und fährt mit der Kuh davon.",
     false,
     {1, 2, 3, 4}},
    {"an ingredient list keeps its columns, the method flows",
     "Rezept: Tuerkisches Fladenbrot\n Kategorie: Brot\n Fuer:       2 Gedecke\n"
     " Zutaten:   600 g    Weizenmehl (Typ 405)\n            1 Wuerfel frische Hefe\n"
     "            1 ts     Zucker\n"
     " Mehl durchsieben, Hefe und Zucker hinzu und mit etwa 150 g Wasser verruehren,\n"
     " 20 Min. gedeckt gehen lassen. Inzwischen die Butter schmelzen und abkuehlen.",
     "Rezept: Tuerkisches Fladenbrot\n Kategorie: Brot\n Fuer:       2 Gedecke\n"
     " Zutaten:   600 g    Weizenmehl (Typ 405)\n            1 Wuerfel frische Hefe\n"
     "            1 ts     Zucker\n"
     " Mehl durchsieben, Hefe und Zucker hinzu und mit etwa 150 g Wasser verruehren, "
     "20 Min. gedeckt gehen lassen. Inzwischen die Butter schmelzen und abkuehlen.",
     false,
     {1, 2, 3, 4, 5}},
    {"aligned definitions alone are drawn as a whole",
     "Festplatte    = gibt es beim Partyservice\nLaufwerk      = Laufgitter im Hamsterkaefig\n"
     "Mikroprozessor= sehr kleiner Staatsanwalt\nLichtstift    = Elektrolehrling",
     "Festplatte    = gibt es beim Partyservice\nLaufwerk      = Laufgitter im Hamsterkaefig\n"
     "Mikroprozessor= sehr kleiner Staatsanwalt\nLichtstift    = Elektrolehrling",
     true},
    {"two blanks after a sentence are no column",
     "Der Nichtbus darf nicht mit dem Nachtbus verwechselt werden.  Der Nachtbus\n"
     "kommt nachts, waehrend der Nichtbus, wie der Name schon sagt, nicht kommt.\n"
     "Sagt der Erste: \"Ich irre mich.\"  Sagt der Zweite: \"Ich auch, wie immer.\"",
     "Der Nichtbus darf nicht mit dem Nachtbus verwechselt werden.  Der Nachtbus "
     "kommt nachts, waehrend der Nichtbus, wie der Name schon sagt, nicht kommt.\n"
     "Sagt der Erste: \"Ich irre mich.\"  Sagt der Zweite: \"Ich auch, wie immer.\""},
};

class SayingLayoutCase : public testing::TestWithParam<LayoutCase> {};

TEST_P(SayingLayoutCase, ShowsTheEntryAsItsAuthorSetIt)
{
    const SayingLayout layout = laySaying(GetParam().entry);
    EXPECT_EQ(layout.text, GetParam().shown);
    EXPECT_EQ(layout.fixedWidth, GetParam().fixedWidth);
    EXPECT_EQ(layout.drawnParagraphs, GetParam().drawnParagraphs);
    EXPECT_EQ(layout.attributionParagraphs, GetParam().attributionParagraphs);
}

INSTANTIATE_TEST_SUITE_P(SayingLayout, SayingLayoutCase, testing::ValuesIn(kCases), test::RowName{});

} // namespace
} // namespace velunor
