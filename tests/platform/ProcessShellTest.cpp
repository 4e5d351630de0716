#include "platform/ProcessShell.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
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
    ProcessShell shell;
    EXPECT_TRUE(shell.hasProgram("cp"));
    EXPECT_FALSE(shell.hasProgram("velunor-gibt-es-nicht"));
    EXPECT_FALSE(shell.startProgram("velunor-gibt-es-nicht", {"x"}));
    EXPECT_FALSE(shell.openWithDefaultApplication(""));
}

} // namespace
} // namespace velunor
