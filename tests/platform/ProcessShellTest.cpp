#include "platform/ProcessShell.h"
#include "platform/FileOperations.h"
#include "platform/FolderCopy.h"
#include "support/TempFolder.h"
#include "testing/RecordingLog.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <thread>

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

TEST(ProcessShell, ArgumentsReachTheProgramUnchanged)
{
    test::TempFolder folder;
    // Blanks, quotes, a semicolon, a dollar sign, backquotes and a leading dash:
    // through a shell any of them would change what runs.
    const std::string source = folder.write("-Vers \"a\" 'b' ;$HOME `x` & y.txt", "Inhalt");
    const std::string target = (folder.path() / "Kopie $(echo nein).txt").string();
    ProcessShell shell;
    ASSERT_TRUE(shell.startProgram("cp", {source, target}));
    EXPECT_EQ(contentOnceWritten(target, 6), "Inhalt");
}

TEST(ProcessShell, AProgramThatIsNotThereIsReportedAndNotStarted)
{
    test::RecordingLog log;
    ProcessShell shell(log);
    EXPECT_TRUE(shell.hasProgram("cp"));
    EXPECT_FALSE(shell.hasProgram("velunor-gibt-es-nicht"));
    EXPECT_FALSE(shell.startProgram("velunor-gibt-es-nicht", {"x"}));
    EXPECT_FALSE(shell.openWithDefaultApplication(""));
    ASSERT_EQ(log.failures.size(), 1u);
    EXPECT_EQ(log.failures[0], "Cannot start velunor-gibt-es-nicht: not found on the PATH");
}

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
