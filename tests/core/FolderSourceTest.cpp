/*
 * Checks a folder opened as a source. The fixture writes a text file, an RTF file and a saying
 * collection with two entries each. It also writes a 24-byte c.dat of zero bytes, which adds no
 * entry, since six are counted. Entries are numbered 1 to 6 across the files in name order. The
 * tests cover drawing, wrapping steps, search and the length filters over this list. They also
 * cover shares saved per folder and file, no-repeat rounds across restarts, favourites saved by
 * file kind, the shares dialog, and folders without tip files.
 */
#include "core/Options.h"
#include "core/SourceShares.h"
#include "desktop/NotificationText.h"
#include "support/FormFixture.h"

#include <filesystem>
#include <set>

namespace velunor::test {
namespace {

// A folder of three kinds, two entries each, in name order:
// 1 "eins", 2 "zwei" (plain text), 3 "Fett", 4 "Rtf zwei" (RTF),
// 5 "Spruch eins.", 6 "Spruch" / "zwei." (a saying collection).
class FolderSource : public FormFixture {
protected:
    FolderSource()
    {
        tips.write("a.txt", "eins\r\nzwei");
        tips.write("b.rtf", "{\\rtf1\\ansi{\\fonttbl{\\f0 Arial;}}{\\b Fett}\\par Rtf zwei}");
        tips.write("c", "Spruch eins.\n%\nSpruch\nzwei.\n");
        tips.write("c.dat", std::string(24, '\0'));
        start();
    }
    // openTips queues one draw and opens the folder. The draws used here match entry floor(draw ×
    // count) + 1: with 6 entries, 0.5 gives 4, 0.4 gives 3 and 0.99 gives 6.
    void openTips(double draw)
    {
        random.queue = {draw};
        form->openFile(tips.string());
    }
    std::string shown() const { return form->model().Text1.text(); }

    TempFolder tips;
};

TEST_F(FolderSource, TheGreetingDrawsAmongAllEntriesAndShowsEachInItsKind)
{
    openTips(0.5); // entry 4 of 6
    ASSERT_NE(form->sources(), nullptr);
    EXPECT_EQ(form->sources()->size(), 6u);
    EXPECT_EQ(form->activeList(), ActiveList::Quellen);
    EXPECT_EQ(form->loadMode(), LoadMode::WholeFile) << "a folder is read whole, so the arrows step";
    EXPECT_EQ(form->entryIndex(), 4);
    EXPECT_EQ(shown(), "Rtf zwei");
    EXPECT_TRUE(form->model().Text1.isRich());
    // panel1 shows the entry's file name, its kind and its zoom, and the tooltip holds the full
    // path. The RTF file shows Zoom:0 and the plain text file Zoom:10.
    EXPECT_EQ(form->model().panel1.text, "b.rtf    Text  Zoom:0");
    EXPECT_EQ(form->model().panel1.toolTip, (tips.path() / "b.rtf").string());
    EXPECT_EQ(form->model().panel2.text, "4/6");

    openTips(0.0);
    EXPECT_EQ(shown(), "eins");
    EXPECT_FALSE(form->model().Text1.isRich());
    EXPECT_EQ(form->model().panel1.text, "a.txt    Nur-Text  Zoom:10");
}

TEST_F(FolderSource, TheNotificationIsTitledWithTheEntrysFile)
{
    openTips(0.99);
    const std::optional<NotificationText> text = shownEntryNotification(*form);
    ASSERT_TRUE(text);
    // The summary is the name of the entry's file. The body joins the saying's lines with LF,
    // while Text1 shows them with CR LF.
    EXPECT_EQ(text->summary, "c");
    EXPECT_EQ(text->body, "Spruch\nzwei.");
}

TEST_F(FolderSource, StepsGoFileByFileInFolderOrderAndRoundTheEnd)
{
    // Four steps forward from entry 4 go to 5 and 6 in c, wrap to 1 and go to 2 in a.txt.
    openTips(0.5);
    std::vector<std::string> seen;
    for (int i = 0; i < 4; ++i) {
        form->CommandVor_Click();
        seen.push_back(shown() + " | " + form->model().panel1.text + " | " + form->model().panel2.text);
    }
    EXPECT_EQ(seen,
              (std::vector<std::string>{
                  "Spruch eins. | c    Sprüche  Zoom:10 | 5/6",
                  "Spruch\r\nzwei. | c    Sprüche  Zoom:10 | 6/6",
                  "eins | a.txt    Nur-Text  Zoom:10 | 1/6",
                  "zwei | a.txt    Nur-Text  Zoom:10 | 2/6",
              }));
    // Two steps back from entry 2 reach 1, then wrap to 6.
    form->CommandZurueck_Click();
    form->CommandZurueck_Click();
    EXPECT_EQ(form->entryIndex(), 6);
    EXPECT_EQ(form->model().Text1.text(), "Spruch\r\nzwei.");
}

TEST_F(FolderSource, TheSearchFindsHitsInEveryKind)
{
    openTips(0.0);
    std::vector<std::int64_t> hits;
    for (int i = 0; i < 4; ++i) {
        form->searchEntry("zwei", SearchDirection::Forward);
        hits.push_back(form->entryIndex());
    }
    // "zwei" occurs once in each kind, in entries 2, 4 and 6, and the fourth search wraps back to
    // 2.
    EXPECT_EQ(hits, (std::vector<std::int64_t>{2, 4, 6, 2}));

    // With Long only and a limit of 4, the four-character entries 1 to 3 are short, so only 4 to 6
    // can be hits. From entry 4 the searches go 6, 4 and 6.
    presetOption(settings, option::kNurLangeEintraege, "1");
    presetOption(settings, option::kKurzeEintraegeBis, "4");
    form->filterChanged(); // draws entry 4, the first long one
    hits.clear();
    for (int i = 0; i < 3; ++i) {
        form->searchEntry("zwei", SearchDirection::Forward);
        hits.push_back(form->entryIndex());
    }
    EXPECT_EQ(hits, (std::vector<std::int64_t>{6, 4, 6})) << "the short entry 2 is left out";
}

TEST_F(FolderSource, OpensFromTheMenuTheRecentListTheCommandLineAndAsTheLastSource)
{
    dialogs.folders = {tips.string()};
    random.queue = {0.0};
    // The folder comes from the fake dialog. It is marked as a folder and listed as Recent1, but
    // it is not written to kDatei1.
    form->menuClicked(MenuId::mnuOrdnerOeffnen);
    EXPECT_EQ(form->currentFile().path, tips.string());
    EXPECT_TRUE(form->currentFile().folder);
    EXPECT_EQ(settings.get(section::kMerkListe, "Recent1", ""), tips.string());
    EXPECT_NE(option(option::kDatei1), tips.string()) << "a folder is no file of either kind";

    // Another file is opened first, so Recent1 has to switch back to the folder. A draw of 0.0
    // then shows entry 1.
    form->openFile(programFile("TIPP_DES_TAGES.TXT"));
    random.queue = {0.0};
    form->menuClicked(MenuId::mnuRecent1);
    EXPECT_EQ(shown(), "eins");

    // On unload the folder is stored as kLetzteDatei. A new window given it as the start file
    // draws 0.99, which is entry 6, of file c.
    form->Form_Unload();
    EXPECT_EQ(option(option::kLetzteDatei), tips.string());

    form = std::make_unique<TipWindow>(services());
    form->setStartFile(tips.string());
    random.queue = {0.99};
    start();
    EXPECT_EQ(form->entryIndex(), 6);
    EXPECT_EQ(form->model().panel1.toolTip, (tips.path() / "c").string());
}

TEST_F(FolderSource, OnlyShortOrOnlyLongEntriesAreDrawnAndSteppedTo)
{
    presetOption(settings, option::kNurKurzeEintraege, "1");
    presetOption(settings, option::kKurzeEintraegeBis, "4");
    // The draw is taken over the filtered entries: 0.99 of the three short ones, "eins", "zwei"
    // and "Fett", picks the third.
    openTips(0.99); // the last of the three short ones
    EXPECT_EQ(shown(), "Fett");
    form->CommandVor_Click();
    EXPECT_EQ(shown(), "eins") << "round past the end to the first short one";
    form->CommandZurueck_Click();
    EXPECT_EQ(shown(), "Fett");

    // The menu click turns on Long and clears the stored Short switch, and both menu checks
    // follow.
    form->menuClicked(MenuId::mnuNurLangeEintraege);
    EXPECT_EQ(option(option::kNurKurzeEintraege), "0") << "the two switches exclude each other";
    EXPECT_TRUE(form->model().menu(MenuId::mnuNurLangeEintraege).checked);
    EXPECT_FALSE(form->model().menu(MenuId::mnuNurKurzeEintraege).checked);
    std::vector<std::string> longOnes;
    for (int i = 0; i < 3; ++i) {
        form->CommandVor_Click();
        longOnes.push_back(shown());
    }
    // The results are sorted so that only which long entries were visited is compared, each once
    // in three steps.
    std::sort(longOnes.begin(), longOnes.end());
    EXPECT_EQ(longOnes, (std::vector<std::string>{"Rtf zwei", "Spruch\r\nzwei.", "Spruch eins."}));

    // No entry exceeds 400 characters. The index becomes 0, Text1 and panel1 both show the
    // message, and a forward step does nothing.
    presetOption(settings, option::kKurzeEintraegeBis, "400");
    form->filterChanged();
    EXPECT_EQ(form->entryIndex(), 0);
    EXPECT_EQ(shown(),
              "Kein Eintrag ist lang genug (mehr als 400 Zeichen). Unter [Bearbeiten] \"Nur lange "
              "Einträge\" ausschalten.");
    EXPECT_EQ(form->model().panel1.text, shown());
    form->CommandVor_Click();
    EXPECT_EQ(form->entryIndex(), 0) << "no step either";
}

TEST_F(FolderSource, TheFiltersWorkForASingleFileToo)
{
    // This overwrites a.txt with three lines. With Short and a limit of 4 only "kurz" passes, so
    // draws of 0.0 and 0.99 both show it, and a forward step stays on it.
    const std::string file = tips.write("a.txt", "kurz\r\nein langer Satz\r\nnoch ein langer Satz");
    presetOption(settings, option::kNurKurzeEintraege, "1");
    presetOption(settings, option::kKurzeEintraegeBis, "4");
    for (const double draw : {0.0, 0.99}) {
        random.queue = {draw};
        form->openFile(file);
        EXPECT_EQ(shown(), "kurz");
        EXPECT_EQ(form->loadMode(), LoadMode::WholeFile) << "the filter sees every entry";
    }
    form->CommandVor_Click();
    EXPECT_EQ(shown(), "kurz");
}

TEST_F(FolderSource, SharesAndLeftOutFilesSteerTheDraw)
{
    // A share of 100 percent for c puts every draw into its entries 5 and 6. Of two entries, 0.0
    // and 0.3 pick the first and 0.75 the second.
    ASSERT_TRUE(saveShare(settings, tips.string(), "c", {true, 100.0}));
    for (const auto& [draw, entry] : {std::pair{0.0, 5}, std::pair{0.75, 6}, std::pair{0.3, 5}}) {
        openTips(draw);
        EXPECT_EQ(form->entryIndex(), entry) << draw;
    }
    // The percent for c is cleared and b.rtf is unticked, which drops b.rtf's two entries and
    // leaves 4. A draw of 0.99 picks entry 4, c's second entry.
    ASSERT_TRUE(saveShare(settings, tips.string(), "c", {true, std::nullopt}));
    ASSERT_TRUE(saveShare(settings, tips.string(), "b.rtf", {false, std::nullopt}));
    openTips(0.99);
    EXPECT_EQ(form->sources()->size(), 4u);
    EXPECT_EQ(form->model().panel2.text, "4/4");
    EXPECT_EQ(form->model().panel1.text, "c    Sprüche  Zoom:10");
}

TEST_F(FolderSource, ARoundCoversTheWholeFolderAcrossARestart)
{
    // With kOhneWiederholung set, every draw of 0.0 still lands on an entry not yet shown. The
    // window is replaced after two draws, and six draws cover 1/6 to 6/6 exactly once, which the
    // multiset would show by a duplicate.
    presetOption(settings, option::kOhneWiederholung, "1");
    std::multiset<std::string> round;
    const auto keep = [&] { round.insert(form->model().panel2.text); };
    openTips(0.0);
    keep();
    form->cmdNextTip_Click();
    keep();
    form = std::make_unique<TipWindow>(services()); // a restart mid-round
    openTips(0.0);
    keep();
    for (int i = 0; i < 3; ++i) {
        form->cmdNextTip_Click();
        keep();
    }
    EXPECT_EQ(round, (std::multiset<std::string>{"1/6", "2/6", "3/6", "4/6", "5/6", "6/6"}));

    // A file added to the folder begins a new round over all seven entries.
    tips.write("d.txt", "sieben");
    round.clear();
    openTips(0.0);
    keep();
    for (int i = 0; i < 6; ++i) {
        form->cmdNextTip_Click();
        keep();
    }
    EXPECT_EQ(round, (std::multiset<std::string>{"1/7", "2/7", "3/7", "4/7", "5/7", "6/7", "7/7"}));
}

TEST_F(FolderSource, AFavouriteIsKeptInTheKindOfItsFile)
{
    // Entries 1 and 6 come from plain text files and go to Favoriten.txt. Entry 3 comes from the
    // RTF file and goes to Favoriten.rtf. Both files lie in the fixture folder, not in the tips
    // folder.
    openTips(0.0);
    form->menuClicked(MenuId::mnuMerken);
    openTips(0.4); // entry 3, of the RTF file
    form->menuClicked(MenuId::mnuMerken);
    openTips(0.99); // entry 6, a saying of two lines
    form->menuClicked(MenuId::mnuMerken);
    EXPECT_EQ(form->model().panel1.text, "Gemerkt in Favoriten.txt");
    const std::string plain = readFile(folder.path() / "Favoriten.txt");
    EXPECT_NE(plain.find("eins"), std::string::npos);
    EXPECT_NE(plain.find("zwei."), std::string::npos);
    EXPECT_NE(readFile(folder.path() / "Favoriten.rtf").find("Fett"), std::string::npos);
}

TEST_F(FolderSource, TheSharesDialogListsTheFilesAndKeepsWhatTheUserLeftThere)
{
    openTips(0.0);
    // The fake answer unticks the second row, b.rtf, and sets the third, c, to 100 percent before
    // the dialog returns.
    dialogs.sharesAnswer = [](std::vector<SourceChoice>& rows) {
        rows.at(1).ticked = false;
        rows.at(2).percent = 100;
    };
    random.queue = {0.0};
    form->menuClicked(MenuId::mnuQuellen);
    ASSERT_EQ(dialogs.sharesShown.size(), 1u);
    std::vector<std::string> listed;
    for (const SourceChoice& row : dialogs.sharesShown[0])
        listed.push_back(row.name + " " + std::to_string(row.entries) + (row.ticked ? " an" : " aus"));
    // The dialog lists each file with its entry count, all ticked, and c.dat is not among them.
    EXPECT_EQ(listed, (std::vector<std::string>{"a.txt 2 an", "b.rtf 2 an", "c 2 an"}));

    // The answer is applied at once: b.rtf is left out, a new draw is made, and both choices are
    // saved for the folder.
    EXPECT_EQ(form->sources()->size(), 4u) << "the RTF file is left out";
    EXPECT_EQ(form->model().panel1.text, "c    Sprüche  Zoom:10") << "drawn anew, from c alone";
    EXPECT_FALSE(readShare(settings, tips.string(), "b.rtf").ticked);
    EXPECT_EQ(readShare(settings, tips.string(), "c").percent, 100.0);

    // A null answer stands for cancel. The second dialog shows b.rtf with 0 entries, because a
    // file left out is not read.
    dialogs.sharesAnswer = nullptr; // cancelled: nothing changes
    form->menuClicked(MenuId::mnuQuellen);
    EXPECT_EQ(dialogs.sharesShown.at(1).at(1).entries, 0u) << "a file left out is not read";
    EXPECT_EQ(form->sources()->size(), 4u);

    // For a single file no dialog is shown, so the count of shown dialogs stays at 2.
    form->openFile(tips.string() + "/a.txt");
    form->menuClicked(MenuId::mnuQuellen);
    EXPECT_EQ(dialogs.sharesShown.size(), 2u) << "a single file has no shares";
}

TEST_F(FolderSource, AFolderWithoutTipFilesIsNoSourceAndOneOfEmptyFilesHasNoEntries)
{
    TempFolder other;
    other.write("notizen.pdf", "%PDF-1.4");
    // A folder holding only a PDF is not taken as a folder. openFile shows the path's problem, and
    // the menu command reports that there is no tip file.
    form->openFile(other.string());
    EXPECT_FALSE(form->currentFile().folder);
    EXPECT_EQ(shown(), other.string() + " ist ein Ordner\r\n\r\nIm Menü [Datei] eine andere Datei öffnen.");
    dialogs.folders = {other.string()};
    form->menuClicked(MenuId::mnuOrdnerOeffnen);
    EXPECT_EQ(form->model().panel1.text, "Keine Tippdatei im Ordner " + other.string());

    other.write("leer.txt", "");
    // An empty .txt makes the folder a source, but one without entries, so the index is 0.
    form->openFile(other.string());
    EXPECT_TRUE(form->currentFile().folder);
    EXPECT_EQ(shown(), "Der Ordner enthält keine Tippdatei mit Einträgen.");
    EXPECT_EQ(form->entryIndex(), 0);
}

} // namespace
} // namespace velunor::test
