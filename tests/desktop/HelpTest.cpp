/*
 * Tests the help item (F1) of the tip window through FormFixture. Each test writes Hilfe.htm into
 * the program folder or leaves it out, clicks mnuHilfe2, and then checks the recording shell's
 * starts, the copy in the scratch cache, the status panel and the timer. A page that is found is
 * opened with "open" and copied as Velunor_LE.htm into the scratch folder, never into the program
 * folder. A missing page puts the built-in help into Text1 instead. A failed copy and a failed
 * launch both end in status::kLaunchFailed.
 */
#include "core/Options.h"
#include "core/StatusTexts.h"
#include "desktop/HelpCommand.h"
#include "desktop/LaunchFailure.h"
#include "support/FormFixture.h"

#include <filesystem>

namespace velunor::test {
namespace {

using Start = RecordingShell::Start;

class Help : public FormFixture {
protected:
    // F1 is modelled as a click on mnuHilfe2, so each press runs the same path as the menu item.
    void pressF1() { form->menuClicked(MenuId::mnuHilfe2); }
};

TEST_F(Help, ThePageOpensInTheBrowserAndIsCopiedUnderTheProductNameIntoTheCache)
{
    const std::string page = folder.write("Hilfe.htm", "<html>Hilfe</html>");
    form->model().panel1.text = "vorher";
    pressF1();
    // Only the page itself is started, not its cache copy, and a successful open leaves the panel
    // text "vorher" as it was.
    EXPECT_EQ(shell.starts, (std::vector<Start>{{"open", {page}}}));
    EXPECT_EQ(readFile(scratchFile("Velunor_LE.htm")), "<html>Hilfe</html>");
    EXPECT_FALSE(std::filesystem::exists(programFile("Velunor_LE.htm"))) << "the tip folder is the user's";
    EXPECT_EQ(form->model().panel1.text, "vorher");
}

TEST_F(Help, AnInstalledProgramOpensTheInstalledPageNotACopyInTheUsersFolder)
{
    TempFolder installed;
    const std::string page = installed.write("Hilfe.htm", "<html>neu</html>");
    folder.write("Hilfe.htm", "<html>von einer älteren Version kopiert</html>");
    // The window is rebuilt on services whose shippedFolder points at the installed pages, so the
    // stale copy in the program folder must be ignored for both the launch and the cache.
    Services withInstalledPages = services();
    withInstalledPages.shippedFolder = installed.string();
    form = std::make_unique<TipWindow>(withInstalledPages);
    pressF1();
    EXPECT_EQ(shell.starts, (std::vector<Start>{{"open", {page}}}));
    EXPECT_EQ(readFile(scratchFile("Velunor_LE.htm")), "<html>neu</html>");
}

TEST_F(Help, F1PausesAndResumesTheTimer)
{
    folder.write("Hilfe.htm", "<html/>");
    // With an interval of 30 seconds set, the second F1 may start the timer again.
    presetOption(settings, option::kSekunden, "30");
    form->model().timerRunning = true;
    pressF1();
    EXPECT_FALSE(form->model().timerRunning);
    pressF1();
    EXPECT_TRUE(form->model().timerRunning);
}

TEST_F(Help, F1NeverStartsTheTimerWithoutAnInterval)
{
    folder.write("Hilfe.htm", "<html/>");
    form->model().timerRunning =
        true; // as Esc-less start-up leaves it, or a running advance just switched off
    pressF1();
    EXPECT_FALSE(form->model().timerRunning);
    pressF1();
    EXPECT_FALSE(form->model().timerRunning) << "the entry would change every second";

    // Before the start sequence has run, F1 holds and releases the start.
    FormScene::startPhase(*form, StartPhase::Shown);
    pressF1();
    EXPECT_TRUE(form->model().timerRunning);
}

TEST_F(Help, AMissingPageShowsTheBuiltInHelp)
{
    form->model().checkBoxValue = CheckState::Checked;
    // The font size of 20 shows that the built-in help resets Text1 to size 10.
    form->model().Text1.setFontSize(20);
    pressF1();
    EXPECT_TRUE(shell.starts.empty());
    EXPECT_EQ(form->model().Text1.text(), kBuiltInHelp);
    EXPECT_EQ(form->model().Text1.fontSize(), 10);
    EXPECT_EQ(form->model().checkBoxValue, CheckState::Unchecked);
    // The panel names the full program-folder path of the missing page followed by " Nicht
    // gefunden!", and no cache copy is made.
    EXPECT_EQ(form->model().panel1.text, programFile("Hilfe.htm") + " Nicht gefunden!");
    EXPECT_FALSE(std::filesystem::exists(scratchFile("Velunor_LE.htm")));
}

TEST_F(Help, ACopyThatCannotBeMadeIsReportedButThePageStillOpens)
{
    // A folder in the place of the copy stops it as a read-only cache folder would.
    std::filesystem::create_directories(scratchFile("Velunor_LE.htm"));
    const std::string page = folder.write("Hilfe.htm", "<html/>");
    pressF1();
    EXPECT_EQ(shell.starts, (std::vector<Start>{{"open", {page}}}));
    EXPECT_EQ(form->model().panel1.text, status::kLaunchFailed);
}

TEST_F(Help, ABrowserThatCannotBeStartedIsReported)
{
    folder.write("Hilfe.htm", "<html/>");
    shell.failing = true;
    pressF1();
    EXPECT_EQ(form->model().panel1.text, status::kLaunchFailed);
}

} // namespace
} // namespace velunor::test
