/*
 * Tests the menu items that schedule a greeting through systemd user units. Choosing a schedule
 * writes a service and a timer file into the user-units folder under a temporary home. It then
 * runs systemctl --user daemon-reload and enable --now, stores the choice as a number in
 * kMitteilungAuch and ticks only that item. The "aus" item undoes all of it. The RecordingShell
 * records each call and answers from queued exit statuses. The tests compare the calls and their
 * order, the files left on disk, the stored option and the panel1 status text, including failures
 * that must change nothing.
 */
#include "DesktopFixture.h"

#include "core/Options.h"
#include "core/StatusTexts.h"
#include "desktop/GreetingTimerUnits.h"
#include "support/NamedRows.h"

#include <filesystem>
#include <functional>

namespace velunor::test {
namespace {

namespace fs = std::filesystem;

using Call = RecordingShell::Start;

// The unit the enable and disable calls name and the status texts report.
const std::string kTimer = "velunor-le-mitteilung.timer";

// A window whose user units go to a temporary home, with a user manager that
// answers every systemctl call with success unless a test queues otherwise.
class ScheduledGreeting : public DesktopFixture {
protected:
    // Folders and shell are set up first and rebuild() follows, since the window only sees changes
    // made before it is built.
    ScheduledGreeting()
    {
        folders.userUnits = (home.path() / ".config/systemd/user").string();
        shell.installed.push_back("systemctl");
        rebuild();
    }

    fs::path unitFile(std::string_view name) const { return home.path() / ".config/systemd/user" / name; }
    fs::path timerFile() const { return unitFile(kTimer); }
    fs::path serviceFile() const { return unitFile("velunor-le-mitteilung.service"); }
    std::string panel1() const { return form->model().panel1.text; }

    // Prepends "--user" so that expected calls compare equal to the recorded ones.
    static Call systemctl(std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(), "--user");
        return {"systemctl", std::move(arguments)};
    }
};

// stored is the text kMitteilungAuch holds after the choice; "0" means off.
struct ChoiceRow {
    const char* name;
    MenuId item;
    GreetingSchedule schedule;
    const char* stored;
};

const ChoiceRow kChoices[] = {
    {"Hourly", MenuId::mnuMitteilungStuendlich, GreetingSchedule::Hourly, "1"},
    {"EveryThreeHours", MenuId::mnuMitteilungAlle3Stunden, GreetingSchedule::EveryThreeHours, "2"},
    {"DailyAtNine", MenuId::mnuMitteilungTaeglich9, GreetingSchedule::DailyAtNine, "3"},
};

// The off item and the three schedules; after any click exactly one of them is ticked.
const MenuId kItems[] = {MenuId::mnuMitteilungAuchAus, MenuId::mnuMitteilungStuendlich,
                         MenuId::mnuMitteilungAlle3Stunden, MenuId::mnuMitteilungTaeglich9};

class ScheduleChoice : public ScheduledGreeting, public testing::WithParamInterface<ChoiceRow> {};

TEST_P(ScheduleChoice, WritesEnablesAndStoresIt)
{
    const ChoiceRow& row = GetParam();
    click(row.item);
    // greetingUnits derives the expected file contents from the schedule and the program path, and
    // these must match byte for byte.
    const auto units = greetingUnits(row.schedule, programFileName);
    ASSERT_TRUE(units);
    EXPECT_EQ(readFile(serviceFile()), units->service);
    EXPECT_EQ(readFile(timerFile()), units->timer);
    // show-environment comes first as a probe that a user manager answers, and daemon-reload comes
    // before enable so systemd knows the new unit.
    EXPECT_EQ(shell.runs,
              (std::vector<Call>{systemctl({"show-environment"}), systemctl({"daemon-reload"}),
                                 systemctl({"enable", "--now", kTimer})}));
    // Every call goes through runs, none through starts.
    EXPECT_TRUE(shell.starts.empty());
    EXPECT_EQ(option(option::kMitteilungAuch), row.stored);
    EXPECT_EQ(panel1(), status::greetingScheduled(scheduleName(row.schedule), kTimer));
    for (const MenuId item : kItems)
        EXPECT_EQ(ticked(item), item == row.item) << menuEntry(item).name;

    // "aus" takes it all back.
    shell.runs.clear();
    // Turning off disables the timer, removes both files and reloads afterwards so systemd forgets
    // them.
    click(MenuId::mnuMitteilungAuchAus);
    EXPECT_FALSE(fs::exists(timerFile()));
    EXPECT_FALSE(fs::exists(serviceFile()));
    EXPECT_EQ(shell.runs,
              (std::vector<Call>{systemctl({"show-environment"}), systemctl({"disable", "--now", kTimer}),
                                 systemctl({"daemon-reload"})}));
    EXPECT_EQ(option(option::kMitteilungAuch), "0");
    EXPECT_EQ(panel1(), status::greetingUnscheduled(kTimer));
    for (const MenuId item : kItems)
        EXPECT_EQ(ticked(item), item == MenuId::mnuMitteilungAuchAus) << menuEntry(item).name;
}
INSTANTIATE_TEST_SUITE_P(ScheduledGreeting, ScheduleChoice, testing::ValuesIn(kChoices), RowName{});

// Picking DailyAtNine after Hourly rewrites the same timer file and moves the tick. Both options
// share kTimer, so only one timer exists.
TEST_F(ScheduledGreeting, AnotherChoiceReplacesTheTimer)
{
    click(MenuId::mnuMitteilungStuendlich);
    click(MenuId::mnuMitteilungTaeglich9);
    EXPECT_EQ(readFile(timerFile()), greetingUnits(GreetingSchedule::DailyAtNine, programFileName)->timer);
    EXPECT_EQ(option(option::kMitteilungAuch), "3");
    EXPECT_FALSE(ticked(MenuId::mnuMitteilungStuendlich));
    EXPECT_TRUE(ticked(MenuId::mnuMitteilungTaeglich9));
}

// arrange breaks one thing before rebuild(). runs is how many systemctl calls all four clicks
// together may make.
struct NoSystemdRow {
    const char* name;
    std::function<void(RecordingShell&, KnownFolders&)> arrange;
    std::string_view message;
    std::size_t runs;
};

class WithoutSystemd : public ScheduledGreeting, public testing::WithParamInterface<NoSystemdRow> {};

TEST_P(WithoutSystemd, ItSaysSoAndChangesNothing)
{
    GetParam().arrange(shell, folders);
    rebuild();
    (void)option::kMitteilungAuch.save(settings, "2");
    for (const MenuId item : kItems) {
        SCOPED_TRACE(menuEntry(item).name);
        click(item);
        EXPECT_EQ(panel1(), GetParam().message);
        EXPECT_FALSE(fs::exists(home.path() / ".config/systemd"));
        EXPECT_EQ(option(option::kMitteilungAuch), "2");
        EXPECT_TRUE(ticked(MenuId::mnuMitteilungAlle3Stunden));
    }
    // With no systemctl, or no folder for user units, nothing is run. With a user manager that
    // does not answer, each of the four clicks runs only its probe.
    EXPECT_EQ(shell.runs.size(), GetParam().runs);
    for (const Call& run : shell.runs)
        EXPECT_EQ(run, systemctl({"show-environment"}));
}

const NoSystemdRow kWithoutSystemd[] = {
    {"NoSystemctl", [](RecordingShell& shell, KnownFolders&) { shell.installed = {}; }, status::kNoSystemd,
     0},
    {"NoUserManager",
     [](RecordingShell& shell, KnownFolders&) {
         // One failing exit status for the probe of each of the four clicks.
         shell.exitStatuses = {1, 1, 1, 1};
     },
     status::kNoUserManager, 4},
    {"NoFolderForUserUnits", [](RecordingShell&, KnownFolders& folders) { folders.userUnits = {}; },
     status::kNoSystemd, 0},
};
INSTANTIATE_TEST_SUITE_P(ScheduledGreeting, WithoutSystemd, testing::ValuesIn(kWithoutSystemd), RowName{});

TEST_F(ScheduledGreeting, ATimerThatCannotBeEnabledIsTakenBackAgain)
{
    // Statuses are used in call order, so enable fails with 1. Both files are then removed and
    // daemon-reload runs last, the option becomes "0" and the off item is ticked.
    shell.exitStatuses = {0, 0, 1}; // show-environment, daemon-reload, enable
    click(MenuId::mnuMitteilungStuendlich);
    EXPECT_EQ(panel1(), status::timerNotEnabled(kTimer, 1));
    EXPECT_FALSE(fs::exists(timerFile()));
    EXPECT_FALSE(fs::exists(serviceFile()));
    EXPECT_EQ(shell.runs.back(), systemctl({"daemon-reload"}));
    EXPECT_EQ(option(option::kMitteilungAuch), "0");
    EXPECT_TRUE(ticked(MenuId::mnuMitteilungAuchAus));
}

TEST_F(ScheduledGreeting, AFullDiskLeavesNoUnitAndStartsNothing)
{
    // The service file is written first, so its failure is the one reported and the timer file is
    // never written.
    files.replaceError = ENOSPC;
    click(MenuId::mnuMitteilungTaeglich9);
    EXPECT_TRUE(panel1().starts_with(serviceFile().string() + " nicht geschrieben: ")) << panel1();
    EXPECT_FALSE(fs::exists(serviceFile()));
    EXPECT_FALSE(fs::exists(timerFile()));
    EXPECT_EQ(shell.runs, std::vector<Call>{systemctl({"show-environment"})});
    // The option was never saved, so it keeps its unset value.
    EXPECT_EQ(option(option::kMitteilungAuch), "<missing>");
    EXPECT_TRUE(ticked(MenuId::mnuMitteilungAuchAus));
}

TEST_F(ScheduledGreeting, AProgramPathSystemdCannotStartIsNamedAndNothingWritten)
{
    // A path with "=" and quotes that the service file cannot carry is refused before any file is
    // written, right after the probe.
    programFileName = (home.path() / "x=\"y\"" / "Velunor_LE").string();
    rebuild();
    click(MenuId::mnuMitteilungStuendlich);
    EXPECT_EQ(panel1(), status::kProgramPathNotForSystemd);
    EXPECT_FALSE(fs::exists(home.path() / ".config/systemd"));
    EXPECT_EQ(shell.runs, std::vector<Call>{systemctl({"show-environment"})});
}

TEST_F(ScheduledGreeting, TheMenuShowsTheStoredChoiceAtStart)
{
    (void)option::kMitteilungAuch.save(settings, "3");
    // At start the submenu reflects the stored "3" without reading the unit files or calling
    // systemctl.
    start();
    EXPECT_TRUE(form->model().menu(MenuId::mnuMitteilungAuch).visible);
    EXPECT_TRUE(ticked(MenuId::mnuMitteilungTaeglich9));
    EXPECT_FALSE(ticked(MenuId::mnuMitteilungAuchAus));
    EXPECT_TRUE(shell.runs.empty()); // the files are not looked at, systemd not asked
}

TEST_F(ScheduledGreeting, AStoredNumberTheMenuDoesNotOfferIsOff)
{
    // Any stored value outside 1 to 3, including text that is not a number, ticks off.
    for (const char* stored : {"4", "-1", "x"}) {
        (void)option::kMitteilungAuch.save(settings, stored);
        rebuild();
        start();
        EXPECT_TRUE(ticked(MenuId::mnuMitteilungAuchAus)) << stored;
    }
}

TEST_F(ScheduledGreeting, WhereTheSystemHasNoUserUnitsTheSubmenuIsHidden)
{
    // An empty user-units folder hides the whole submenu.
    folders.userUnits.clear();
    rebuild();
    start();
    EXPECT_FALSE(form->model().menu(MenuId::mnuMitteilungAuch).visible);
}

} // namespace
} // namespace velunor::test
