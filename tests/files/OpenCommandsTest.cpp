/*
 * Tests the form's file-opening menu commands against the fake dialogs, settings, shell and random
 * source that FormFixture supplies. Each test queues an answer in dialogs.files, clicks a menu
 * item and then checks several things: which file became current, which option and recent-list
 * keys were written, what the shell was asked to start, and what the status panel shows. A rise in
 * random.reseeds is the sign that a file was read. Parameterized suites give each file kind its
 * own row, for both the open command and the start-file command.
 */
#include "core/Options.h"
#include "core/StatusTexts.h"
#include "files/RecentFiles.h"
#include "support/FormFixture.h"
#include "support/NamedRows.h"

#include <cctype>

namespace velunor::test {
namespace {

class OpenCommand : public FormFixture {
protected:
    // The "<missing>" default lets a test tell a key that was never written apart from one written
    // with an empty value.
    std::string recent(int number) const
    {
        return settings.get(section::kMerkListe, "Recent" + std::to_string(number), "<missing>");
    }
};

TEST_F(OpenCommand, TheDialogOffersTheFiltersWithTheFirstPreselected)
{
    form->menuClicked(MenuId::mnuOeffnen);
    ASSERT_EQ(dialogs.openRequests.size(), 1u);
    const FakeDialogs::OpenRequest& request = dialogs.openRequests[0];
    EXPECT_EQ(request.title, "Öffnen");
    // The index counts from one, so 1 preselects the first entry of the filter list checked below.
    EXPECT_EQ(request.filterIndex, 1);
    EXPECT_EQ(request.startFolder, folder.string()) << "where the tip files are";
    // Each pair is description then pattern; here the AT and NT patterns keep spaces around the
    // letters, unlike the start-file dialog's patterns.
    const std::vector<std::pair<std::string, std::string>> expected{
        {"Textdatei (*.txt;*.rtf)", "*.txt;*.rtf"}, {"Nur-Textdatei (*.txt)", "*.txt"},
        {"Richt Text Format (*.rtf)", "*.rtf"},     {"Altes Testament (* AT *.*)", "* AT *.*"},
        {"Neues Testament (* NT *.*)", "* NT *.*"}, {"Paket, Texte (*entpacken*.exe)", "*entpacken*.exe"},
        {"Spruchsammlungen (ohne Endung)", "*."},   {"Alle Dateien (*.*)", "*.*"},
    };
    ASSERT_EQ(request.filters.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(request.filters[i].description, expected[i].first);
        EXPECT_EQ(request.filters[i].pattern, expected[i].second);
        // Debian's German saying collections are one click away, when installed.
        const std::string sayings = "/usr/share/games/fortunes/de";
        const bool sayingsFilter = expected[i].first == "Spruchsammlungen (ohne Endung)";
        // Only the sayings filter carries a folder, and only when that folder exists on the
        // machine running the test, so the expectation holds either way.
        EXPECT_EQ(request.filters[i].folder, sayingsFilter && files.isFolder(sayings) ? sayings : "");
    }
}

TEST_F(OpenCommand, CancelOrAnEmptyNameChangesNothing)
{
    // A cancelled dialog (no value) and an empty name must both count as no choice; current file
    // and panel text are reset each round so both answers start from the same state.
    for (const std::optional<std::string>& answer :
         {std::optional<std::string>{}, std::optional<std::string>{""}}) {
        FormScene::currentFile(*form, "/alt/Verse.txt");
        form->model().panel1.text = "vorher";
        dialogs.files.push_back(answer);
        form->menuClicked(MenuId::mnuOeffnen);
        EXPECT_EQ(form->currentFile().path, "/alt/Verse.txt");
        EXPECT_EQ(form->model().panel1.text, "vorher");
        EXPECT_EQ(RecentDateien(*form), 0);
        EXPECT_EQ(random.reseeds, 0) << "no file was read";
        EXPECT_TRUE(settings.getAll(section::kOptionen).empty());
        EXPECT_TRUE(settings.getAll(section::kMerkListe).empty());
        EXPECT_TRUE(shell.starts.empty());
    }
}

// One row per picked file name; an empty fileKey means no option key may receive the path.
struct PickedFileRow {
    std::string name;
    bool becomesCurrent;
    std::string_view fileKey; // where the pick is remembered by kind
    bool opened;              // handed to the desktop's default application
    bool unpacked;
};

class PickedFile : public OpenCommand, public testing::WithParamInterface<PickedFileRow> {};

TEST_P(PickedFile, EachKindOfFileTakesItsOwnWay)
{
    const PickedFileRow& c = GetParam();
    const std::string current = folder.write("Aktuell.txt", "\r\naktuell");
    const int reseeds = random.reseeds;
    const std::string picked = folder.write("andere/" + c.name, "\r\nneu");
    FormScene::currentFile(*form, current);

    dialogs.files.push_back(picked);
    form->menuClicked(MenuId::mnuOeffnen);

    // Only .txt and .rtf names become current, in any letter case; every other kind leaves the
    // earlier file current.
    EXPECT_EQ(form->currentFile().path, c.becomesCurrent ? picked : current);
    // Text files go to kDatei1 and RTF files to kDatei2; the open command never writes kDatei3,
    // not even for HTML pages.
    EXPECT_EQ(option(option::kDatei1), c.fileKey == option::kDatei1.name ? picked : "<missing>");
    EXPECT_EQ(option(option::kDatei2), c.fileKey == option::kDatei2.name ? picked : "<missing>");
    EXPECT_EQ(option(option::kDatei3), "<missing>");
    using Starts = std::vector<RecordingShell::Start>;
    // HTML pages and .exe files are handed to the shell as one "open" start with the path as its
    // single argument.
    EXPECT_EQ(shell.starts, (c.opened ? Starts{{"open", {picked}}} : Starts{}));
    // An .exe path is kept in the unpack menu item's tag, and exactly one message, the backup
    // question, is shown for it.
    EXPECT_EQ(form->model().menu(MenuId::mnuEntpacken).tag, c.unpacked ? picked : "");
    EXPECT_EQ(dialogs.messages.size(), c.unpacked ? 1u : 0u) << "the backup question";
    // Every kind, including .doc and names without an extension, lands in the first recent slot,
    // with the bare file name as the menu caption.
    EXPECT_EQ(recent(1), picked);
    EXPECT_EQ(form->model().menu(MenuId::mnuRecent1).caption, c.name);
    EXPECT_TRUE(form->model().menu(MenuId::mnuRecent1).visible);
    EXPECT_GT(random.reseeds, reseeds) << "the current file is read again";
}

// The case variants show that extension matching ignores case; the name with a space still opens
// as a single argument.
const PickedFileRow kPickedFiles[] = {
    {"Verse.txt", true, option::kDatei1.name, false, false},
    {"VERSE.TXT", true, option::kDatei1.name, false, false},
    {"Absätze.Rtf", true, option::kDatei2.name, false, false},
    {"Seite.html", false, {}, true, false},
    {"Seite.HTM", false, {}, true, false},
    {"mit Leerzeichen.htm", false, {}, true, false},
    {"Brief.doc", false, {}, false, false},
    {"ohne Endung", false, {}, false, false},
    {"Psalmen_entpacken.EXE", false, {}, true, true},
    {"irgendein Programm.exe", false, {}, true, true},
};
INSTANTIATE_TEST_SUITE_P(OpenCommand, PickedFile, testing::ValuesIn(kPickedFiles), RowName{});

TEST_F(OpenCommand, AnHtmlPageThatCannotBeOpenedStillCountsAsPicked)
{
    const std::string page = folder.write("Seite.htm", "<html></html>");
    // Even when the shell fails to start the page, it is recorded in the recent list and exactly
    // one read happens.
    shell.failing = true;
    dialogs.files.push_back(page);
    form->menuClicked(MenuId::mnuOeffnen);
    EXPECT_EQ(recent(1), page);
    EXPECT_EQ(random.reseeds, 1);
}

TEST_F(OpenCommand, AnHtmlPageTheOpenerFailsOnLaterIsReportedOverTheLoad)
{
    const std::string page = folder.write("Seite.htm", "<html></html>");
    // With openersEndLater the opener's outcome only arrives at endOpeners, after the command has
    // returned and the load has already written the panel.
    shell.openersEndLater = true;
    dialogs.files.push_back(page);
    form->menuClicked(MenuId::mnuOeffnen);
    EXPECT_NE(form->model().panel1.text, status::kLaunchFailed);
    shell.endOpeners(LaunchOutcome::Failed);
    // The late failure text replaces whatever the load left in the panel.
    EXPECT_EQ(form->model().panel1.text, status::kLaunchFailed);
}

TEST_F(OpenCommand, TheScratchFileIsRefusedOnlyInTheCacheFolder)
{
    const std::string refusedMessage = "Velunor_LE.rtf = Programmdatei. FEHLER. Andere Datei wählen.";
    // The whole path is upper-cased, folder included, so the check also shows that the cache
    // folder is compared without regard to case.
    std::string shouted = scratchFile("Velunor_LE.rtf");
    for (char& c : shouted)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    for (const std::string& path : {scratchFile("Velunor_LE.rtf"), scratchFile("VELUNOR_LE.RTF"),
                                    scratchFile("velunor_le.Rtf"), shouted}) {
        SCOPED_TRACE(path);
        FormScene::currentFile(*form, "/alt/Verse.txt");
        form->model().panel1.text.clear();
        dialogs.files.push_back(path);
        form->menuClicked(MenuId::mnuOeffnen);
        // A refusal only writes this panel text: the current file stays, no settings are written
        // and nothing is read.
        EXPECT_EQ(form->model().panel1.text, refusedMessage);
        EXPECT_EQ(form->currentFile().path, "/alt/Verse.txt");
        EXPECT_TRUE(settings.getAll(section::kOptionen).empty());
        EXPECT_TRUE(settings.getAll(section::kMerkListe).empty());
        EXPECT_EQ(random.reseeds, 0);
    }
    // One dialog per click across the four refused attempts; a refusal does not reopen the dialog.
    EXPECT_EQ(dialogs.openRequests.size(), 4u) << "the dialog is not shown again";

    // The user's own file of that name, in the tip folder or anywhere else, is a tip file.
    for (const std::string& name : {"andere/Velunor_LE.rtf", "Velunor_LE.rtf"}) {
        // The same name outside the cache folder, even directly in the tip folder, opens like any
        // RTF file and is stored under kDatei2.
        const std::string elsewhere = folder.write(name, "{\\rtf1 anderswo\\par}");
        dialogs.files.push_back(elsewhere);
        form->menuClicked(MenuId::mnuOeffnen);
        EXPECT_EQ(form->currentFile().path, elsewhere);
        EXPECT_EQ(option(option::kDatei2), elsewhere);
    }
}

using StartFileCommand = FormFixture;

TEST_F(StartFileCommand, CancelStoresZeroAndLeavesTheSwitchAlone)
{
    // Start file and switch are preset so the test can show that cancel overwrites only the file
    // key with "0".
    presetOption(settings, option::kStartdatei, "/alt/Start.txt");
    presetOption(settings, option::kStartdateiEinAus, "1");
    form->model().menu(MenuId::mnuStartdateiEinAus).checked = true;
    form->model().menu(MenuId::mnuStartdateiwaehlen).caption = "Startdatei... /alt/Start.txt";

    form->menuClicked(MenuId::mnuStartdateiwaehlen);

    ASSERT_EQ(dialogs.openRequests.size(), 1u);
    const FakeDialogs::OpenRequest& request = dialogs.openRequests[0];
    EXPECT_EQ(request.title, "Startdatei wählen");
    EXPECT_EQ(request.filterIndex, 1);
    // The start-file dialog has seven filters: it lacks the package (*.exe) entry, and its AT and
    // NT patterns have no spaces.
    const std::vector<std::string> descriptions{"Textdatei (*.txt;*.rtf)",   "Nur-Textdatei (*.txt)",
                                                "Richt Text Format (*.rtf)", "Altes Testament (*AT*.*)",
                                                "Neues Testament (*NT*.*)",  "Spruchsammlungen (ohne Endung)",
                                                "Alle Dateien (*.*)"};
    const std::vector<std::string> patterns{"*.txt;*.rtf", "*.txt", "*.rtf", "*AT*.*", "*NT*.*", "*.", "*.*"};
    ASSERT_EQ(request.filters.size(), descriptions.size());
    for (std::size_t i = 0; i < descriptions.size(); ++i) {
        EXPECT_EQ(request.filters[i].description, descriptions[i]);
        EXPECT_EQ(request.filters[i].pattern, patterns[i]);
    }

    EXPECT_EQ(option(option::kStartdatei), "0");
    EXPECT_EQ(option(option::kStartdateiEinAus), "1");
    EXPECT_TRUE(form->model().menu(MenuId::mnuStartdateiEinAus).checked);
    EXPECT_EQ(form->model().menu(MenuId::mnuStartdateiwaehlen).caption, "Startdatei... /alt/Start.txt");
    EXPECT_EQ(random.reseeds, 0);
}

struct StartFileRow {
    std::string name;
    // Also picks which of the three file keys must hold the picked path.
    std::string_view fileKey; // empty: the file does not become current
};

class PickedStartFile : public StartFileCommand, public testing::WithParamInterface<StartFileRow> {};

TEST_P(PickedStartFile, AnyFileBecomesTheStartFileAndSwitchesItOn)
{
    const StartFileRow& c = GetParam();
    const std::string current = folder.write("Aktuell.txt", "\r\naktuell");
    FormScene::currentFile(*form, current);
    const int reseeds = random.reseeds;
    const std::string picked = folder.write("andere/" + c.name, "\r\nstart");

    dialogs.files.push_back(picked);
    form->menuClicked(MenuId::mnuStartdateiwaehlen);

    // Only the row's key holds the picked path; here an HTML page is stored under kDatei3, whereas
    // the open command hands it to the shell instead.
    for (std::string_view fileKey : {option::kDatei1.name, option::kDatei2.name, option::kDatei3.name})
        EXPECT_EQ(option(fileKey), fileKey == c.fileKey ? picked : "<missing>") << fileKey;
    // A .doc file does not become current but still becomes the start file and turns the switch
    // on.
    EXPECT_EQ(form->currentFile().path, c.fileKey.empty() ? current : picked);
    EXPECT_EQ(option(option::kStartdatei), picked);
    EXPECT_EQ(option(option::kStartdateiEinAus), "1");
    const MenuItemState& item = form->model().menu(MenuId::mnuStartdateiwaehlen);
    EXPECT_EQ(item.caption, "Startdatei... " + picked);
    // The caption is the fixed prefix plus the full path.
    EXPECT_TRUE(item.literalCaption) << "an '&' in the path is no access key";
    EXPECT_TRUE(form->model().menu(MenuId::mnuStartdateiEinAus).checked);
    // Choosing a start file leaves the recent list untouched.
    EXPECT_TRUE(settings.getAll(section::kMerkListe).empty());
    EXPECT_GT(random.reseeds, reseeds);
}

const StartFileRow kStartFiles[] = {
    {"Start.txt", option::kDatei1.name},
    {"Start & Ziel.RTF", option::kDatei2.name},
    {"Seite.html", option::kDatei3.name},
    {"Brief.doc", {}},
};
INSTANTIATE_TEST_SUITE_P(StartFileCommand, PickedStartFile, testing::ValuesIn(kStartFiles), RowName{});

using DefaultFiles = FormFixture;

TEST_F(DefaultFiles, OpenTheProgramFolderFilesAndRememberNothing)
{
    // The plain-text item opens the upper-case TXT file in the tip folder; the RTF item opens its
    // counterpart in the program folder.
    const std::string text = folder.write("TIPP_DES_TAGES.TXT", "\r\nNur-Text");
    form->menuClicked(MenuId::mnuOeffnenNurText);
    EXPECT_EQ(form->currentFile().path, text);
    form->menuClicked(MenuId::mnuOeffnenRTFText);
    EXPECT_EQ(form->currentFile().path, programFile("TIPP_DES_TAGES.RTF"));
    // Neither fixed file is remembered in the options or the recent list, and the HTML item stays
    // disabled.
    EXPECT_TRUE(settings.getAll(section::kOptionen).empty());
    EXPECT_TRUE(settings.getAll(section::kMerkListe).empty());
    EXPECT_FALSE(form->model().menu(MenuId::mnuHTMLText).enabled);
}

} // namespace
} // namespace velunor::test
