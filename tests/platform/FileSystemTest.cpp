#include "platform/FileSystem.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace velunor {
namespace {

TEST(FileSystem, OnlyRegularFilesExist)
{
    test::TempFolder folder;
    const std::string file = folder.write("a.txt", "x");
    std::filesystem::create_directory(folder.path() / "ordner.txt");
    EXPECT_TRUE(fileExists(file));
    EXPECT_FALSE(fileExists((folder.path() / "ordner.txt").string()));
    EXPECT_FALSE(fileExists(folder.string() + "/"));
    EXPECT_FALSE(fileExists(""));
    EXPECT_FALSE(fileExists(" Nicht gefunden!"));
}

TEST(FileSystem, FirstMatchingFileIsTheFirstByNameAndNeverAFolder)
{
    test::TempFolder folder;
    std::filesystem::create_directory(folder.path() / "a_entpacken.exe");
    folder.write("z_entpacken.exe", "");
    folder.write("m_Entpacken.EXE", "");
    EXPECT_EQ(firstMatchingFile(folder.string(), "*entpacken*.exe"), "m_Entpacken.EXE");
    EXPECT_EQ(firstMatchingFile(folder.string() + "/fehlt", "*"), "");
}

} // namespace
} // namespace velunor
