#include "platform/ProcessShell.h"
#include "platform/FileOperations.h"
#include "platform/FolderCopy.h"
#include "support/NamedRows.h"
#include "support/TempFolder.h"
#include "testing/RecordingLog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <thread>
#include <utility>

#include <poll.h>

namespace velunor {
namespace {

// The started program runs on its own: wait until it has written the file.
std::string contentOnceWritten(const std::filesystem::path& file, std::size_t size)
{
    std::string content;
    for (int i = 0; i < 200 && content.size() < size; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        content = test::readFile(file);
    }
    return content;
}

// What a start told, and when.
struct Told {
    std::optional<LaunchOutcome> outcome;
    LaunchDone done()
    {
        return [this](LaunchOutcome told) {
            EXPECT_FALSE(outcome) << "told twice";
            outcome = told;
        };
    }
};

// Stands for the event loop: holds what waits on a descriptor until the
// test lets it run, as the window runs on meanwhile.
struct HeldWaits {
    std::vector<std::pair<int, std::function<void()>>> waiting;
    ReadyWatch watch()
    {
        return [this](int descriptor, std::function<void()> ready) {
            waiting.emplace_back(descriptor, std::move(ready));
        };
    }
    void runAll()
    {
        for (auto& [descriptor, ready] : std::exchange(waiting, {})) {
            pollfd readable{descriptor, POLLIN, 0};
            ASSERT_EQ(::poll(&readable, 1, 10000), 1) << "the opener never ended";
            ready();
        }
    }
};

TEST(ProcessShell, ArgumentsReachTheProgramUnchanged)
{
    test::TempFolder folder;
    // Blanks, quotes, a semicolon, a dollar sign, backquotes and a leading dash:
    // through a shell any of them would change what runs.
    const std::string source = folder.write("-Vers \"a\" 'b' ;$HOME `x` & y.txt", "Inhalt");
    const std::string target = (folder.path() / "Kopie $(echo nein).txt").string();
    ProcessShell shell;
    Told told;
    shell.startProgram("cp", {source, target}, told.done());
    EXPECT_EQ(told.outcome, LaunchOutcome::Started);
    EXPECT_EQ(contentOnceWritten(target, 6), "Inhalt");
}

TEST(ProcessShell, AProgramThatIsNotThereIsReportedAndNotStarted)
{
    test::RecordingLog log;
    ProcessShell shell(log);
    EXPECT_TRUE(shell.hasProgram("cp"));
    EXPECT_FALSE(shell.hasProgram("velunor-gibt-es-nicht"));
    Told missing;
    shell.startProgram("velunor-gibt-es-nicht", {"x"}, missing.done());
    EXPECT_EQ(missing.outcome, LaunchOutcome::Failed);
    Told nothing;
    shell.openWithDefaultApplication("", nothing.done());
    EXPECT_EQ(nothing.outcome, LaunchOutcome::Failed);
    ASSERT_EQ(log.failures.size(), 1u);
    EXPECT_EQ(log.failures[0], "Cannot start velunor-gibt-es-nicht: not found on the PATH");
}

// xdg-open finds no program for the target (3) or the one it found failed
// (4) only after it has started: its exit status is the only word of that.
struct OpenerRow {
    const char* name;
    const char* opener; // the body of the xdg-open script; empty: there is none
    bool direct;        // started as a program rather than through the opener
    LaunchOutcome outcome;
    bool toldAtOnce;
};

const OpenerRow kOpeners[] = {
    {"Opener missing", "", false, LaunchOutcome::Failed, true},
    {"Opener finds no program", "exit 3", false, LaunchOutcome::Failed, false},
    {"Program behind the opener fails", "/bin/sleep 0.2; exit 4", false, LaunchOutcome::Failed, false},
    {"Opener killed", "kill -TERM $$", false, LaunchOutcome::Failed, false},
    {"Opener hands the target on", "exit 0", false, LaunchOutcome::Started, false},
    {"Program missing", "", true, LaunchOutcome::Failed, true},
};

class OpenerEnd : public testing::TestWithParam<OpenerRow> {
protected:
    OpenerEnd()
    {
        const char* path = std::getenv("PATH");
        oldPath = path ? path : "/usr/bin:/bin";
        ::setenv("PATH", (bin.path()).c_str(), 1);
    }
    ~OpenerEnd() override { ::setenv("PATH", oldPath.c_str(), 1); }

    test::TempFolder bin;
    std::string oldPath;
};

TEST_P(OpenerEnd, TheOutcomeFollowsTheOpenersExitWithoutWaitingForIt)
{
    const OpenerRow& row = GetParam();
    if (*row.opener) {
        const std::string script = bin.write("xdg-open", "#!/bin/sh\n" + std::string(row.opener) + "\n");
        std::filesystem::permissions(script, std::filesystem::perms::owner_all);
    }
    test::RecordingLog log;
    HeldWaits loop;
    ProcessShell shell(log, {}, loop.watch());
    Told told;
    if (row.direct)
        shell.startProgram("velunor-gibt-es-nicht", {"Verse.txt"}, told.done());
    else
        shell.openWithDefaultApplication("https://velunor.example.org/", told.done());
    EXPECT_EQ(told.outcome.has_value(), row.toldAtOnce);
    EXPECT_EQ(loop.waiting.size(), row.toldAtOnce ? 0u : 1u);
    loop.runAll();
    EXPECT_EQ(told.outcome, row.outcome);
    EXPECT_EQ(log.failures.size(), row.outcome == LaunchOutcome::Started ? 0u : 1u)
        << testing::PrintToString(log.failures);
}

INSTANTIATE_TEST_SUITE_P(ProcessShell, OpenerEnd, testing::ValuesIn(kOpeners), test::RowName{});

TEST(ProcessShell, RunningAProgramWaitsForItsExitStatus)
{
    test::TempFolder folder;
    const std::string target = (folder.path() / "Kopie \"$HOME\" ;x").string();
    test::RecordingLog log;
    ProcessShell shell(log);
    // Once run, the copy is there: nothing is left running behind.
    EXPECT_EQ(shell.runProgram("cp", {folder.write("a b.txt", "Inhalt"), target}), 0);
    EXPECT_EQ(test::readFile(target), "Inhalt");
    EXPECT_EQ(shell.runProgram("false", {}), 1);
    EXPECT_EQ(shell.runProgram("ls", {(folder.path() / "fehlt").string()}), 2);
    EXPECT_TRUE(log.failures.empty());
    EXPECT_EQ(shell.runProgram("velunor-gibt-es-nicht", {}), std::nullopt);
    ASSERT_EQ(log.failures.size(), 1u);
    EXPECT_EQ(log.failures[0], "Cannot run velunor-gibt-es-nicht: not found on the PATH");
}

// Every file operation that fails leaves a line naming the path and the
// system's reason; a path below a regular file fails even for root.
TEST(FileOperations, FailuresAreLoggedWithPathAndReason)
{
    test::TempFolder folder;
    const std::string file = folder.write("datei.txt", "x");
    const std::string below = file + "/unten";
    const struct {
        const char* name;
        std::function<bool(Log&)> operation;
    } rows[] = {
        {"copy", [&](Log& log) { return copyFile(file, below, log); }},
        {"remove", [&](Log& log) { return removeFile(below + "/x", log); }},
        {"create folders", [&](Log& log) { return createFolders(below, log); }},
        {"mark executable", [&](Log& log) { return makeExecutable(below, log); }},
        {"copy a folder", [&](Log& log) { return copyFilesOfFolder(below, folder.string(), log); }},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        test::RecordingLog log;
        EXPECT_FALSE(row.operation(log));
        ASSERT_EQ(log.failures.size(), 1u);
        EXPECT_NE(log.failures[0].find(below), std::string::npos) << log.failures[0];
        EXPECT_NE(log.failures[0].find("Not a directory"), std::string::npos) << log.failures[0];
    }
}

} // namespace
} // namespace velunor
