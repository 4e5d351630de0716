/*
 * Tests the menu items that hand the current file, a folder or a page to another program through
 * the fixture's recording shell. The fixture sets a current file whose name holds blanks, quotes
 * and shell characters. Each test chooses which programs the shell reports as installed, clicks an
 * item and compares the recorded starts, program and arguments. A success leaves the panel text
 * "vorher" unchanged. status::kLaunchFailed follows when no program and no fallback exist, when
 * the shell fails, or when an opener ends with failure. An opener that ends by reaching this
 * program itself gives status::kNoEditor.
 */
#include "core/StatusTexts.h"
#include "desktop/LaunchFailure.h"
#include "support/FormFixture.h"
#include "support/NamedRows.h"

namespace velunor::test {
namespace {

using Start = RecordingShell::Start;

class Launchers : public FormFixture {
protected:
    Launchers()
    {
        // Blanks, quotes and shell characters must reach the program as one
        // unchanged argument. Windows allows no double quote in a file name.
#ifdef _WIN32
        book = folder.write("Eigene Texte/-Vers 'b' ;$HOME `x` & %y%.txt", "\r\nVers");
#else
        // The file sits in a subfolder whose name has a blank, and its own name starts with a
        // dash; the DateiOrdner case opens that subfolder.
        book = folder.write("Eigene Texte/-Vers \"a\" 'b' ;$HOME `x` & y.txt", "\r\nVers");
#endif
        // Each test starts from this file as the current one and from a known panel text, so an
        // unchanged panel shows that nothing was reported.
        FormScene::currentFile(*form, book);
        form->model().panel1.text = "vorher";
    }

    void click(MenuId id)
    {
        form->menuClicked(id);
    }
    std::string panel1() const
    {
        return form->model().panel1.text;
    }

    std::string book;
};

TEST_F(Launchers, EachItemStartsItsProgramWithTheFileAsOneArgument)
{
    const std::string page = programFile("kleiner katechismus.htm");
    folder.write("kleiner katechismus.htm", "<html></html>");
    // Cuts the path just before the file name and keeps the trailing separator, which is the form
    // the folder item passes on.
    const std::string bookFolder = book.substr(0, book.find("-Vers")); // with its separator
    const struct {
        const char* name;
        MenuId item;
        std::vector<std::string> installed;
        std::vector<Start> starts;
    } cases[] = {
        {"Kopienach", MenuId::mnuKopienach, {}, {{"open", {book}}}},
        {"Datei1", MenuId::mnuDatei1, {}, {{"open", {book}}}},
        {"Datei2 LibreOffice",
         MenuId::mnuDatei2,
         {"lowriter", "libreoffice"},
         {{"libreoffice", {"--writer", book}}}},
        {"Datei2 AbiWord", MenuId::mnuDatei2, {"abiword"}, {{"abiword", {book}}}},
        {"Datei3 lowriter", MenuId::mnuDatei3, {"lowriter"}, {{"lowriter", {book}}}},
        {"Datei4 gedit before kate", MenuId::mnuDatei4, {"kate", "gedit"}, {{"gedit", {book}}}},
        {"Datei4 mousepad", MenuId::mnuDatei4, {"mousepad"}, {{"mousepad", {book}}}},
        {"Datei5 LibreOffice before Gnumeric",
         MenuId::mnuDatei5,
         {"gnumeric", "libreoffice"},
         {{"libreoffice", {"--calc", book}}}},
        {"Datei5 Gnumeric", MenuId::mnuDatei5, {"gnumeric"}, {{"gnumeric", {book}}}},
        {"Zwischenablage xclipboard", MenuId::mnuZwischenablage, {"xclipboard"}, {{"xclipboard", {}}}},
        {"Zwischenablage CopyQ", MenuId::mnuZwischenablage, {"copyq"}, {{"copyq", {"show"}}}},
        {"Homepage", MenuId::mnuHomepage, {}, {{"open", {std::string(kHomepage)}}}},
        {"DateiOrdner", MenuId::mnuDateiOrdner, {}, {{"open", {bookFolder}}}},
        {"ProgrammOrdner", MenuId::mnuProgrammOrdner, {}, {{"open", {folder.string()}}}},
        {"Katechismus", MenuId::mnuKatechismus, {}, {{"open", {page}}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // starts is cleared for each case so the comparison sees only that click, and the current
        // file must stay the same after every item.
        shell.starts.clear();
        shell.installed = c.installed;
        click(c.item);
        EXPECT_EQ(shell.starts, c.starts);
        EXPECT_EQ(panel1(), "vorher");
        EXPECT_EQ(form->currentFile().path, book);
    }
    // Both Zwischenablage cases find an installed viewer, so the program's own viewer is never
    // shown.
    EXPECT_EQ(clipboard.viewersShown, 0);
}

TEST_F(Launchers, AMissingProgramFallsBackToTheDesktopDefault)
{
    // With nothing installed, the Datei2, Datei3 and Datei4 items each fall back to opening the
    // file with the desktop default through "open".
    shell.installed = {};
    for (const MenuId item : {MenuId::mnuDatei2, MenuId::mnuDatei3, MenuId::mnuDatei4}) {
        shell.starts.clear();
        click(item);
        EXPECT_EQ(shell.starts, (std::vector<Start>{{"open", {book}}})) << menuEntry(item).name;
        EXPECT_EQ(panel1(), "vorher");
    }
}

TEST_F(Launchers, WithoutAClipboardViewerTheProgramShowsItsOwn)
{
    shell.installed = {};
    click(MenuId::mnuZwischenablage);
    EXPECT_TRUE(shell.starts.empty());
    EXPECT_EQ(clipboard.viewersShown, 1);
    EXPECT_EQ(panel1(), "vorher");
}

TEST_F(Launchers, WhatCannotBeStartedAtAllIsReported)
{
    shell.installed = {};
    // Datei5 has no fallback, so nothing is started and the failure is reported at once.
    click(MenuId::mnuDatei5); // no spreadsheet and no fallback
    EXPECT_TRUE(shell.starts.empty());
    EXPECT_EQ(panel1(), status::kLaunchFailed);

    // failing makes the shell refuse every start, so every item must then report, including those
    // that have a fallback.
    shell.failing = true;
    const MenuId items[] = {MenuId::mnuDatei1,   MenuId::mnuDatei2,      MenuId::mnuDatei4,
                            MenuId::mnuHomepage, MenuId::mnuDateiOrdner, MenuId::mnuProgrammOrdner};
    for (const MenuId item : items) {
        form->model().panel1.text = "vorher";
        click(item);
        EXPECT_EQ(panel1(), status::kLaunchFailed) << menuEntry(item).name;
    }
}

// The opener (xdg-open) tells only when it ends whether it could open the
// target; the window runs on meanwhile, and the message follows the end.
TEST_F(Launchers, AnOpenerThatFailsWhenItEndsIsReportedThen)
{
    folder.write("Hilfe.htm", "<html/>");
    folder.write("kleiner katechismus.htm", "<html/>");
    shell.installed = {};
    // openersEndLater keeps each opener running until endOpeners is called. The panel must
    // therefore stay unchanged right after the click and change only with the outcome: Started
    // keeps it, Failed reports the launch failure, and Itself says that no editor is set up.
    shell.openersEndLater = true;
    const MenuId items[] = {MenuId::mnuHilfe2,      MenuId::mnuDatei1,     MenuId::mnuDatei2,
                            MenuId::mnuDatei4,      MenuId::mnuEMail,      MenuId::mnuHomepage,
                            MenuId::mnuDateiOrdner, MenuId::mnuKatechismus};
    for (const LaunchOutcome outcome :
         {LaunchOutcome::Started, LaunchOutcome::Failed, LaunchOutcome::Itself}) {
        for (const MenuId item : items) {
            SCOPED_TRACE(menuEntry(item).name);
            form->model().panel1.text = "vorher";
            click(item);
            // Exactly one opener must be running per click, and it is ended in the same pass, so
            // none carries over to the next item.
            ASSERT_EQ(shell.runningOpeners.size(), 1u);
            EXPECT_EQ(panel1(), "vorher");
            shell.endOpeners(outcome);
            const std::string_view expected = outcome == LaunchOutcome::Started ? "vorher"
                : outcome == LaunchOutcome::Failed                              ? status::kLaunchFailed
                                                                                : status::kNoEditor;
            EXPECT_EQ(panel1(), expected);
        }
    }
}

TEST_F(Launchers, AFallbackThatIsTheFirstLaunchAgainRunsOnce)
{
    // The fallback of Datei1 is the same "open" call as its first launch, so a failing shell must
    // record one start, not two.
    shell.failing = true;
    click(MenuId::mnuDatei1);
    EXPECT_EQ(shell.starts, (std::vector<Start>{{"open", {book}}}));
}

TEST_F(Launchers, AMissingFileWithABlankCountsAsAFailure)
{
    // Its short form does not exist: the first launch still runs, then the
    // fallback, and only an item without one reports.
    FormScene::currentFile(*form, folder.string() + "/Eigene Texte/fehlt noch.txt");
    const std::string missing = form->currentFile().path;
    shell.installed = {"gedit", "gnumeric"};
    click(MenuId::mnuDatei4);
    // The editor is started with the missing path first, and then the desktop default is tried;
    // this fallback leaves the panel as it was.
    EXPECT_EQ(shell.starts, (std::vector<Start>{{"gedit", {missing}}, {"open", {missing}}}));
    EXPECT_EQ(panel1(), "vorher");

    shell.starts.clear();
    click(MenuId::mnuDatei5);
    // Datei5 has no fallback, so after the spreadsheet start the panel reports the failure and the
    // current file stays as it was set.
    EXPECT_EQ(shell.starts, (std::vector<Start>{{"gnumeric", {missing}}}));
    EXPECT_EQ(panel1(), status::kLaunchFailed);
    EXPECT_EQ(form->currentFile().path, missing);

    // Without a blank there is no short form to fail.
    form->model().panel1.text = "vorher";
    FormScene::currentFile(*form, folder.string() + "/fehlt.txt");
    shell.starts.clear();
    click(MenuId::mnuDatei4);
    // Without a blank, the first launch counts as started even though the file is missing, so no
    // fallback follows.
    EXPECT_EQ(shell.starts, (std::vector<Start>{{"gedit", {form->currentFile().path}}}));
    EXPECT_EQ(panel1(), "vorher");
}

TEST_F(Launchers, AMissingCatechismPageIsAskedForAndReported)
{
    click(MenuId::mnuKatechismus);
    // The catechism page is not written in this test, yet the item still asks for it to be opened
    // and then reports the failure.
    EXPECT_EQ(shell.starts, (std::vector<Start>{{"open", {programFile("kleiner katechismus.htm")}}}));
    EXPECT_EQ(panel1(), status::kLaunchFailed);
}

// One row of the folder table: the test name, the current file path, the starts expected and
// whether the panel reports a failure.
struct FileFolderRow {
    const char* name;
    std::string book;
    std::vector<Start> starts;
    bool reported;
};

class FileFolder : public Launchers, public testing::WithParamInterface<FileFolderRow> {};

TEST_P(FileFolder, TheFileFolderIsThePathUpToItsLastSeparator)
{
    const FileFolderRow& c = GetParam();
    FormScene::currentFile(*form, c.book);
    click(MenuId::mnuDateiOrdner);
    EXPECT_EQ(shell.starts, c.starts);
    EXPECT_EQ(panel1() == status::kLaunchFailed, c.reported);
}

// The folder is the path up to its last separator. The path "0" has no separator, so nothing is
// opened and the failure is reported.
const FileFolderRow kFileFolders[] = {
    {"Plain", "/home/anna/Texte/a.txt", {{"open", {"/home/anna/Texte/"}}}, false},
    // A folder whose name holds the file name keeps it.
    {"FolderNamedLikeTheFile",
     "/home/anna/a.txt-Sammlung/a.txt",
     {{"open", {"/home/anna/a.txt-Sammlung/"}}},
     false},
    {"NoFileYet", "0", {}, true}, // nothing to open
};
INSTANTIATE_TEST_SUITE_P(Launchers, FileFolder, testing::ValuesIn(kFileFolders), RowName{});

} // namespace
} // namespace velunor::test
