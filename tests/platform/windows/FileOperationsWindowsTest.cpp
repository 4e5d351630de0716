// Copying, removing and looking at files and folders on Windows.

#include "platform/FileOperations.h"
#include "platform/FolderCopy.h"
#include "platform/windows/DeepFolder.h"
#include "platform/windows/WideText.h"
#include "support/TempFolder.h"
#include "testing/RecordingLog.h"

#include <gtest/gtest.h>

#include <functional>

#include <windows.h>

namespace velunor {
namespace {

TEST(FileOperationsWindows, FilesAreCopiedRemovedAndSeenUnderEveryName)
{
    test::TempFolder folder;
    const std::string source = folder.write("Sprüche.txt", "Inhalt");
    const test::DeepFolder tree(folder.string(), "Ein langer Ordner für lange Pfade");
    const std::string deep = tree.path() + "\\eins\\zwei\\drei";
    ASSERT_TRUE(createFolders(deep));
    EXPECT_TRUE(folderExists(deep));
    EXPECT_TRUE(folderIsEmpty(deep));

    const std::string copy = deep + "\\Kopie der Sprüche.txt";
    ASSERT_TRUE(copyFile(source, copy));
    EXPECT_FALSE(folderIsEmpty(deep));
    EXPECT_FALSE(folderExists(copy));
    const auto modified = lastModified(copy);
    ASSERT_TRUE(modified);
    EXPECT_LT(std::chrono::abs(std::chrono::system_clock::now() - *modified), std::chrono::minutes(1));
    EXPECT_TRUE(makeExecutable(copy));

    ASSERT_TRUE(removeFile(copy));
    EXPECT_FALSE(removeFile(copy)); // nothing left to remove, and nothing to log
    EXPECT_TRUE(folderIsEmpty(deep));
    EXPECT_EQ(lastModified(copy), std::nullopt);
}

TEST(FileOperationsWindows, AFolderIsCreatedOnceAndItsFilesAreCopiedWithoutItsFolders)
{
    test::TempFolder folder;
    folder.write("quelle/a.txt", "a");
    folder.write("quelle/Grüße.txt", "b");
    folder.write("quelle/unter/c.txt", "c");
    const std::string target = folder.string() + "\\Sicherung 1";
    EXPECT_TRUE(createFolder(target));
    EXPECT_FALSE(createFolder(target));
    ASSERT_TRUE(copyFilesOfFolder(folder.string() + "/quelle", target));
    EXPECT_EQ(test::readFile(folder.path() / "Sicherung 1" / u8"Grüße.txt"), "b");
    EXPECT_EQ(test::readFile(folder.path() / "Sicherung 1" / "a.txt"), "a");
    EXPECT_FALSE(std::filesystem::exists(folder.path() / "Sicherung 1" / "unter"));
}

// A path below a regular file names nothing Windows could create.
TEST(FileOperationsWindows, FailuresAreLoggedWithPathAndReason)
{
    test::TempFolder folder;
    const std::string file = folder.write("datei.txt", "x");
    const std::string below = file + "\\unten";
    const struct {
        const char* name;
        std::function<bool(Log&)> operation;
        std::string path;
        const char* reason;
    } rows[] = {
        {"copy", [&](Log& log) { return copyFile(file, below, log); }, below, "No such file or directory"},
        {"remove a folder", [&](Log& log) { return removeFile(folder.string(), log); }, folder.string(),
         "Permission denied"},
        {"create folders", [&](Log& log) { return createFolders(below + "\\tiefer", log); }, below,
         "Not a directory"},
        {"mark executable", [&](Log& log) { return makeExecutable(below, log); }, below,
         "No such file or directory"},
        {"copy a folder", [&](Log& log) { return copyFilesOfFolder(below, folder.string(), log); }, below,
         "No such file or directory"},
    };
    for (const auto& row : rows) {
        SCOPED_TRACE(row.name);
        test::RecordingLog log;
        EXPECT_FALSE(row.operation(log));
        ASSERT_EQ(log.failures.size(), 1u);
        EXPECT_NE(log.failures[0].find(row.path), std::string::npos) << log.failures[0];
        EXPECT_NE(log.failures[0].find(row.reason), std::string::npos) << log.failures[0];
    }
}

} // namespace
} // namespace velunor
