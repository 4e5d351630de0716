#include "desktop/GreetingTimerUnits.h"
#include "support/NamedRows.h"
#include "support/TempFolder.h"

#include <filesystem>

#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace velunor::test {
namespace {

namespace fs = std::filesystem;

struct ScheduleRow {
    const char* name;
    GreetingSchedule schedule;
    std::string timerSection; // what [Timer] holds
    std::string description;
};

class TimerOfSchedule : public testing::TestWithParam<ScheduleRow> {};

TEST_P(TimerOfSchedule, CallsTheServiceAtTheChosenTimes)
{
    const ScheduleRow& row = GetParam();
    const auto units = greetingUnits(row.schedule, "/usr/bin/Velunor_LE");
    ASSERT_TRUE(units);
    const std::string header =
        "# Geschrieben von Velunor_LE (Bearbeiten > Mitteilung auch ...); \"aus\" entfernt "
        "diese Datei.\n";
    EXPECT_EQ(units->timer,
              header + "[Unit]\nDescription=Velunor_LE: Mitteilung " + row.description + "\n\n[Timer]\n" +
                  row.timerSection +
                  "Unit=velunor-le-mitteilung.service\n\n[Install]\nWantedBy=timers.target\n");
    EXPECT_EQ(units->service,
              header +
                  "[Unit]\nDescription=Velunor_LE: Begrüßung als Mitteilung\n\n[Service]\n"
                  "ExecStart=\"/usr/bin/Velunor_LE\" --mitteilung\n");
    EXPECT_EQ(scheduleName(row.schedule), row.description);
}

const ScheduleRow kSchedules[] = {
    {"Hourly", GreetingSchedule::Hourly, "OnCalendar=*-*-* *:00:00\n", "stündlich"},
    {"EveryThreeHours", GreetingSchedule::EveryThreeHours, "OnCalendar=*-*-* 00/3:00:00\n", "alle 3 Stunden"},
    // Missed while the computer was off, the day's greeting comes at the next start.
    {"DailyAtNine", GreetingSchedule::DailyAtNine, "OnCalendar=*-*-* 09:00:00\nPersistent=true\n",
     "täglich um 9 Uhr"},
};
INSTANTIATE_TEST_SUITE_P(GreetingTimerUnits, TimerOfSchedule, testing::ValuesIn(kSchedules), RowName{});

TEST(GreetingTimerUnits, OffHasNone)
{
    EXPECT_FALSE(greetingUnits(GreetingSchedule::Off, "/usr/bin/Velunor_LE"));
    EXPECT_EQ(scheduleName(GreetingSchedule::Off), "aus");
}

struct PathRow {
    const char* name;
    std::string path;
    std::optional<std::string> execStart;
};

class ExecStartOfPath : public testing::TestWithParam<PathRow> {};

TEST_P(ExecStartOfPath, ReachesSystemdAsTheOnePathItIs)
{
    EXPECT_EQ(execStart(GetParam().path), GetParam().execStart);
}

const PathRow kPaths[] = {
    {"Plain", "/opt/velunor/Velunor_LE", "\"/opt/velunor/Velunor_LE\" --mitteilung"},
    {"Blanks", "/home/anna/Meine Programme/Velunor_LE",
     "\"/home/anna/Meine Programme/Velunor_LE\" --mitteilung"},
    // Specifiers are read in the whole line; variables only in arguments, not in the program's name.
    {"PercentAndDollar", "/home/a/100% $HOME/Velunor_LE", "\"/home/a/100%% $HOME/Velunor_LE\" --mitteilung"},
    {"Umlauts", "/home/jürgen/Grüße/Velunor_LE", "\"/home/jürgen/Grüße/Velunor_LE\" --mitteilung"},
    {"SemicolonAndBlankWords", "/a ; b/Velunor_LE", "\"/a ; b/Velunor_LE\" --mitteilung"},
    {"NotUtf8",
     "/home/j\xfc"
     "rgen/Velunor_LE",
     "\"/home/j\\xfcrgen/Velunor_LE\" --mitteilung"},
    // systemd runs no program whose name holds these: env runs it, named as its argument.
    {"DoubleQuotes", "/home/a/\"Neu\"/Velunor_LE",
     "/usr/bin/env \"/home/a/\\\"Neu\\\"/Velunor_LE\" --mitteilung"},
    {"SingleQuoteWithPercentAndDollar", "/home/a/Anna's 5% $x/Velunor_LE",
     "/usr/bin/env \"/home/a/Anna's 5%% $$x/Velunor_LE\" --mitteilung"},
    {"Backslash", "/home/a/b\\c/Velunor_LE", "/usr/bin/env \"/home/a/b\\\\c/Velunor_LE\" --mitteilung"},
    {"ControlCharacters", "/home/a/b\nc\td/Velunor_LE",
     "/usr/bin/env \"/home/a/b\\x0ac\\x09d/Velunor_LE\" --mitteilung"},
    // env would take it for a variable to set.
    {"QuoteAndEqualsSign", "/home/a/x=\"y\"/Velunor_LE", std::nullopt},
    {"EqualsSignAlone", "/home/a/x=y/Velunor_LE", "\"/home/a/x=y/Velunor_LE\" --mitteilung"},
};
INSTANTIATE_TEST_SUITE_P(GreetingTimerUnits, ExecStartOfPath, testing::ValuesIn(kPaths), RowName{});

TEST(GreetingTimerUnits, APathSystemdCannotStartGivesNoUnits)
{
    EXPECT_FALSE(greetingUnits(GreetingSchedule::Hourly, "/home/a/x=\"y\"/Velunor_LE"));
}

// The exit status of systemd-analyze verify on the files; nothing when it is not installed.
std::optional<int> verify(const std::vector<std::string>& files)
{
    std::vector<std::string> arguments{"systemd-analyze", "verify", "--man=no"};
    arguments.insert(arguments.end(), files.begin(), files.end());
    std::vector<char*> argv;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0)
        return std::nullopt;
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// systemd itself reads the files: their syntax, the calendar, and that the
// program the service names is there and may be run (verify checks only the
// program named first: through env, only the line's syntax is checked).
TEST(GreetingTimerUnits, SystemdAcceptsTheFilesOfEveryChoice)
{
    if (!verify({}))
        GTEST_SKIP() << "systemd-analyze is not installed";
    const TempFolder folder;
    for (const std::string folderName :
         {"Meine Programme", "100% $HOME", "Grüße ; x=y", "Anna's \"Neu\" \\ 5% $x"}) {
        const std::string program = folder.write(folderName + "/Velunor_LE", "#!/bin/sh\n");
        fs::permissions(program, fs::perms::owner_all);
        for (const ScheduleRow& row : kSchedules) {
            SCOPED_TRACE(folderName + ", " + row.name);
            const auto units = greetingUnits(row.schedule, program);
            ASSERT_TRUE(units);
            const std::string service = folder.write("units/velunor-le-mitteilung.service", units->service);
            const std::string timer = folder.write("units/velunor-le-mitteilung.timer", units->timer);
            EXPECT_EQ(verify({timer, service}), 0);
        }
    }
}

} // namespace
} // namespace velunor::test
