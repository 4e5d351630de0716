#include "desktop/LaunchFailure.h"
#include "support/FormFixture.h"

namespace velunor::test {
namespace {

using Start = RecordingShell::Start;

class Launchers : public FormFixture {
protected:
    Launchers()
    {
        // Blanks, quotes and shell characters must reach the program as one unchanged argument.
        book = folder.write("Eigene Texte/-Vers \"a\" 'b' ;$HOME `x` & y.txt", "\r\nVers");
        form->state().Buch = book;
        form->model().panel1.text = "vorher";
    }

    void click(MenuId id) { form->menuClicked(id); }
    std::string panel1() const { return form->model().panel1.text; }

    std::string book;
};

TEST_F(Launchers, EachItemStartsItsProgramWithTheFileAsOneArgument)
{
    const std::string page = programFile("kleiner katechismus.htm");
    folder.write("kleiner katechismus.htm", "<html></html>");
    const std::string bookFolder = folder.string() + "/Eigene Texte/";
    const struct {
        MenuId item;
        std::vector<std::string> installed;
        std::vector<Start> starts;
    } cases[] = {
        {MenuId::mnuKopienach, {}, {{"open", {book}}}},
        {MenuId::mnuDatei1, {}, {{"open", {book}}}},
        {MenuId::mnuDatei2, {"lowriter", "libreoffice"}, {{"libreoffice", {"--writer", book}}}},
        {MenuId::mnuDatei2, {"abiword"}, {{"abiword", {book}}}},
        {MenuId::mnuDatei3, {"lowriter"}, {{"lowriter", {book}}}},
        {MenuId::mnuDatei4, {"kate", "gedit"}, {{"gedit", {book}}}},
        {MenuId::mnuDatei4, {"mousepad"}, {{"mousepad", {book}}}},
        {MenuId::mnuDatei5, {"gnumeric", "libreoffice"}, {{"libreoffice", {"--calc", book}}}},
        {MenuId::mnuDatei5, {"gnumeric"}, {{"gnumeric", {book}}}},
        {MenuId::mnuZwischenablage, {"xclipboard"}, {{"xclipboard", {}}}},
        {MenuId::mnuZwischenablage, {"copyq"}, {{"copyq", {"show"}}}},
        {MenuId::mnuHomepage, {}, {{"open", {std::string(kHomepage)}}}},
        {MenuId::mnuDateiOrdner, {}, {{"open", {bookFolder}}}},
        {MenuId::mnuProgrammOrdner, {}, {{"open", {folder.string()}}}},
        {MenuId::mnuKatechismus, {}, {{"open", {page}}}},
    };
    for (const auto& c : cases) {
        shell.starts.clear();
        shell.installed = c.installed;
        click(c.item);
        EXPECT_EQ(shell.starts, c.starts) << menuEntry(c.item).name;
        EXPECT_EQ(panel1(), "vorher") << menuEntry(c.item).name;
        EXPECT_EQ(form->state().Buch, book);
    }
    EXPECT_EQ(clipboard.viewersShown, 0);
}

TEST_F(Launchers, AMissingProgramFallsBackToTheDesktopDefault)
{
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
    click(MenuId::mnuDatei5); // no spreadsheet and no fallback
    EXPECT_TRUE(shell.starts.empty());
    EXPECT_EQ(panel1(), kLaunchFailedMessage);

    shell.failing = true;
    const MenuId items[] = {MenuId::mnuDatei1, MenuId::mnuDatei2, MenuId::mnuDatei4, MenuId::mnuHomepage,
                            MenuId::mnuDateiOrdner, MenuId::mnuProgrammOrdner};
    for (const MenuId item : items) {
        form->model().panel1.text = "vorher";
        click(item);
        EXPECT_EQ(panel1(), kLaunchFailedMessage) << menuEntry(item).name;
    }
}

TEST_F(Launchers, AFallbackThatIsTheFirstLaunchAgainRunsOnce)
{
    shell.failing = true;
    click(MenuId::mnuDatei1);
    EXPECT_EQ(shell.starts, (std::vector<Start>{{"open", {book}}}));
}

TEST_F(Launchers, AMissingFileWithABlankCountsAsAFailure)
{
    // Its short form does not exist: the first launch still runs, then the
    // fallback, and only an item without one reports.
    form->state().Buch = folder.string() + "/Eigene Texte/fehlt noch.txt";
    const std::string missing = form->state().Buch;
    shell.installed = {"gedit", "gnumeric"};
    click(MenuId::mnuDatei4);
    EXPECT_EQ(shell.starts, (std::vector<Start>{{"gedit", {missing}}, {"open", {missing}}}));
    EXPECT_EQ(panel1(), "vorher");

    shell.starts.clear();
    click(MenuId::mnuDatei5);
    EXPECT_EQ(shell.starts, (std::vector<Start>{{"gnumeric", {missing}}}));
    EXPECT_EQ(panel1(), kLaunchFailedMessage);
    EXPECT_EQ(form->state().Buch, missing);

    // Without a blank there is no short form to fail.
    form->model().panel1.text = "vorher";
    form->state().Buch = folder.string() + "/fehlt.txt";
    shell.starts.clear();
    click(MenuId::mnuDatei4);
    EXPECT_EQ(shell.starts, (std::vector<Start>{{"gedit", {form->state().Buch}}}));
    EXPECT_EQ(panel1(), "vorher");
}

TEST_F(Launchers, AMissingCatechismPageIsAskedForAndReported)
{
    click(MenuId::mnuKatechismus);
    EXPECT_EQ(shell.starts, (std::vector<Start>{{"open", {programFile("kleiner katechismus.htm")}}}));
    EXPECT_EQ(panel1(), kLaunchFailedMessage);
}

TEST_F(Launchers, TheFileFolderIsThePathUpToItsLastSeparator)
{
    const struct {
        std::string book;
        std::vector<Start> starts;
        bool reported;
    } cases[] = {
        {"/home/anna/Texte/a.txt", {{"open", {"/home/anna/Texte/"}}}, false},
        // A folder whose name holds the file name keeps it.
        {"/home/anna/a.txt-Sammlung/a.txt", {{"open", {"/home/anna/a.txt-Sammlung/"}}}, false},
        {"0", {}, true}, // no file yet: nothing to open
    };
    for (const auto& c : cases) {
        form->model().panel1.text = "vorher";
        shell.starts.clear();
        form->state().Buch = c.book;
        click(MenuId::mnuDateiOrdner);
        EXPECT_EQ(shell.starts, c.starts) << c.book;
        EXPECT_EQ(panel1() == kLaunchFailedMessage, c.reported) << c.book;
    }
}

} // namespace
} // namespace velunor::test
