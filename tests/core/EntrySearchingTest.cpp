/*
 * Checks the entry search. searchEntry() steps forward or backward from the shown entry to the
 * next hit and wraps around the ends. It reports "Treffer n von m" in panel1 and index/total in
 * panel2. In the tested rows it ignores case, matches text stored in UTF-8 or Windows-1252, and
 * does not equate ss with ß. Further tests cover RTF entries searched by their shown text, a
 * switch from quick start to the whole file, Esc while hits are counted, panel1 restored when the
 * find bar closes, and the focus request sent on each menu click.
 */
#include "core/Options.h"
#include "core/StatusTexts.h"
#include "support/FormFixture.h"

namespace velunor::test {
namespace {

class EntrySearching : public FormFixture {
protected:
    // The mode is set before opening so that openFile reads every entry rather than one
    // quick-start line.
    void loadWhole(const std::string& path)
    {
        FormScene::loadMode(*form, LoadMode::WholeFile);
        form->openFile(path);
    }
};

TEST_F(EntrySearching, StepsThroughTheHitsBothWaysRoundAndCountsThem)
{
    // Lines 2 and 5 in UTF-8, line 4 in Windows-1252, line 3 spells ss.
    random.queue = {0.0};
    // The single queued draw of 0.0 leaves entry 1 shown after the load, as the ASSERT below
    // requires.
    loadWhole(folder.write("t.txt",
                           "eins\r\nDie Größe\r\nGROSSE Sache\r\nGR\xD6\xDF"
                           "E z\xE4hlt\r\nwahre GRÖẞE\r\n"));
    ASSERT_EQ(form->entryIndex(), 1);
    const struct {
        SearchDirection direction;
        std::int64_t shown;
        const char* panel1;
    } steps[] = {
        {SearchDirection::Forward, 2, "Treffer 1 von 3"},  {SearchDirection::Forward, 4, "Treffer 2 von 3"},
        {SearchDirection::Forward, 5, "Treffer 3 von 3"},  {SearchDirection::Forward, 2, "Treffer 1 von 3"},
        {SearchDirection::Backward, 5, "Treffer 3 von 3"}, {SearchDirection::Backward, 4, "Treffer 2 von 3"},
    };
    for (const auto& step : steps) {
        form->searchEntry("größe", step.direction);
        EXPECT_EQ(form->entryIndex(), step.shown);
        EXPECT_EQ(form->model().panel1.text, step.panel1);
        EXPECT_EQ(form->model().panel2.text, std::to_string(step.shown) + "/5");
    }
    // Entry 4, stored in Windows-1252, is shown decoded.
    EXPECT_EQ(form->model().Text1.text(), "GRÖßE zählt");

    // Stepped away by hand, the count starts anew.
    form->CommandVor_Click();
    form->searchEntry("größe", SearchDirection::Backward);
    EXPECT_EQ(form->entryIndex(), 4);
    EXPECT_EQ(form->model().panel1.text, "Treffer 2 von 3");

    // "Grösse" matches no line, so the index stays at 4 and panel1 reports not found.
    form->searchEntry("Grösse", SearchDirection::Forward);
    EXPECT_EQ(form->entryIndex(), 4);
    EXPECT_EQ(form->model().panel1.text, status::kNotFound);
}

TEST_F(EntrySearching, AtTheGreetingTheWholeFileIsReadAndTheFirstHitShown)
{
    const std::string path = folder.write("t.txt", "a\r\nNadel eins\r\nb\r\nNadel zwei\r\n");
    random.queue = {0.9, 0.9};
    FormScene::loadMode(*form, LoadMode::QuickStart);
    form->openFile(path);
    ASSERT_EQ(form->lines().size(), 1u);

    // The form starts in QuickStart with only one line held. The search switches to WholeFile,
    // reads all four lines and shows entry 2, the first of the two "Nadel" hits regardless of
    // case.
    form->searchEntry("NADEL", SearchDirection::Forward);
    EXPECT_EQ(form->loadMode(), LoadMode::WholeFile);
    EXPECT_EQ(form->lines().size(), 4u);
    EXPECT_EQ(form->entryIndex(), 2);
    EXPECT_EQ(form->model().panel1.text, "Treffer 1 von 2");
}

TEST_F(EntrySearching, RtfEntriesAreSearchedInTheirTextNotInTheirControlWords)
{
    const std::string path = folder.write("Verse.rtf",
                                          "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\r\n"
                                          "\\pard\\f0\\fs24 Erster\\par\r\n"
                                          "\\b Gr\\'f6\\'dfe\\b0  und Kraft\\par\r\n"
                                          "Dritter mit fs24\\par\r\n}\r\n");
    presetOption(settings, option::kDatei2, path);
    form->model().checkBoxValue = CheckState::Greyed;
    random.queue = {0.0};
    loadWhole(path);
    // The header group with the font table gives no paragraph, so the body yields three.
    ASSERT_EQ(form->paragraphs().size(), 3u);

    const struct {
        const char* text;
        std::int64_t shown;
    } rows[] = {{"GRÖSSE", 1}, {"größe und", 2}, {"fs24", 3}, {"par", 3}, {"\\b", 3}, {"ansi", 3}};
    for (const auto& row : rows) {
        form->searchEntry(row.text, SearchDirection::Forward);
        EXPECT_EQ(form->entryIndex(), row.shown) << row.text;
    }
    form->searchEntry("fs24", SearchDirection::Forward);
    // Searching again from entry 3 wraps back to the same entry, the only hit.
    EXPECT_EQ(form->model().panel1.text, "Treffer 1 von 1");
    // The shown text carries none of the paragraph's control words.
    EXPECT_EQ(form->model().Text1.text(), "Dritter mit fs24");
}

TEST_F(EntrySearching, AFileLibreOfficeWroteIsSearchedAsItShows)
{
    // Its letters beyond ASCII are \u escapes, its words split over formatting groups.
    const std::string path = std::string(VELUNOR_TEST_DATA) + "/rtf/libreoffice.rtf";
    presetOption(settings, option::kDatei2, path);
    form->model().checkBoxValue = CheckState::Greyed;
    random.queue = {0.0};
    loadWhole(path);
    ASSERT_GT(form->paragraphs().size(), 3u);

    // An all-capital query with capital ẞ still finds the mixed-case entry written with ß.
    form->searchEntry("GRÜẞE MIT „ANFÜHRUNGSZEICHEN“", SearchDirection::Forward);
    EXPECT_EQ(form->model().Text1.text(), "Schöne Grüße mit „Anführungszeichen“ für 10 €");
    EXPECT_EQ(form->model().panel1.text, "Treffer 1 von 1");
    form->searchEntry("fett und kursiv und", SearchDirection::Forward);
    EXPECT_EQ(form->model().Text1.text(), "Fett und kursiv und farbig");
    // Control words and the font table are not text.
    for (const char* text : {"kerning1", "ltrpar", "Liberation", "dbch"}) {
        form->searchEntry(text, SearchDirection::Forward);
        EXPECT_EQ(form->model().panel1.text, status::kNotFound) << text;
    }
}

TEST_F(EntrySearching, EscWhileTheHitsAreCountedAnswersAtOnce)
{
    std::string text;
    // Eight MiB of lines, each containing "Nadel", so counting the hits takes long enough to
    // yield.
    while (text.size() < (std::size_t(8) << 20))
        text += "Eine Zeile mit der Nadel darin, damit jede Zeile ein Treffer ist.\n";
    random.queue = {0.0};
    loadWhole(folder.write("gross.txt", text));
    form->openFindBar();
    int yieldsAfterEsc = -1;
    // The first yield closes the find bar, which the test name describes as Esc. Each later yield
    // only raises the counter, so a final value of 0 shows the search stopped without yielding
    // again.
    events.onYield = [&] {
        if (yieldsAfterEsc >= 0) {
            ++yieldsAfterEsc;
            return;
        }
        yieldsAfterEsc = 0;
        form->closeFindBar();
    };
    form->searchEntry("nadel", SearchDirection::Forward);
    // The hit itself is already shown: forward from entry 1 the next hit is entry 2, even though
    // counting was cut short.
    EXPECT_EQ(form->entryIndex(), 2);
    EXPECT_EQ(yieldsAfterEsc, 0);
    EXPECT_EQ(form->model().panel1.text, status::kCancelled);
    EXPECT_FALSE(form->model().findBar.visible);
    EXPECT_FALSE(form->model().busy);
}

TEST_F(EntrySearching, ClosingTheBarGivesPanel1BackWhatItShowedBeforeTheSearch)
{
    random.queue = {0.0};
    loadWhole(folder.write("t.txt", "eins\r\nNadel\r\nzwei\r\nNadel\r\n"));
    form->model().panel1 = {"/pfad/t.txt   Sek.:30", "/pfad/t.txt"};
    const StatusPanel before = form->model().panel1;
    const struct {
        const char* name;
        const char* text;
        bool writtenSince; // something else wrote into panel 1 after the search
        std::string afterClose;
    } rows[] = {
        {"Hits", "nadel", false, before.text},
        {"NoHit", "Heuhaufen", false, before.text},
        {"AnotherMessageSince", "nadel", true, "Bisherige Datei gesichert als /pfad/t.bak"},
    };
    // Each row restores panel1 and searches twice so that panel1 holds a search status. Closing
    // the bar brings back the earlier text, even after a search with no hit, unless another
    // message has been written since. In that case the later message stays.
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        form->model().panel1 = before;
        form->openFindBar();
        form->searchEntry(row.text, SearchDirection::Forward);
        form->searchEntry(row.text, SearchDirection::Forward);
        ASSERT_NE(form->model().panel1.text, before.text);
        if (row.writtenSince)
            form->showStatus("Bisherige Datei gesichert als /pfad/t.bak");
        form->closeFindBar();
        EXPECT_EQ(form->model().panel1.text, row.afterClose);
        // The tooltip is only compared in the rows where the earlier panel comes back.
        if (!row.writtenSince)
            EXPECT_EQ(form->model().panel1.toolTip, before.toolTip);
    }
}

TEST_F(EntrySearching, CtrlFOpensTheBarAndAsksForItsFocusEachTime)
{
    const std::uint64_t before = form->model().findBar.focusRevision;
    form->menuClicked(MenuId::mnuSuchen);
    form->menuClicked(MenuId::mnuSuchen);
    EXPECT_TRUE(form->model().findBar.visible);
    // Each mnuSuchen click raises focusRevision by one, even when the bar is already open, so two
    // clicks add 2.
    EXPECT_EQ(form->model().findBar.focusRevision, before + 2);
    form->closeFindBar();
    EXPECT_FALSE(form->model().findBar.visible);
}

} // namespace
} // namespace velunor::test
