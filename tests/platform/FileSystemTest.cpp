#include "platform/FileSystem.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace velunor {
namespace {

TEST(FileSystem, ExtensionAndFileNameOfAPath)
{
    const struct {
        std::string path, extension, name;
    } cases[] = {
        {"/home/u/Tipps.TXT", "TXT", "Tipps.TXT"},
        {"/home/u/archiv.tar.rtf", "rtf", "archiv.tar.rtf"},
        {"/home/u.d/ohne", "", "ohne"},
        {"0", "", "0"},
        {"1", "", "1"},
        {"C:\\Texte\\a.txt", "txt", "a.txt"},
        {"", "", ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(extensionName(c.path), c.extension) << c.path;
        EXPECT_EQ(fileName(c.path), c.name) << c.path;
    }
}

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

TEST(FileSystem, WildcardsMatchWholeNamesIgnoringCase)
{
    EXPECT_TRUE(matchesWildcard("Psalmen_entpacken.exe", "*entpacken*.exe"));
    EXPECT_TRUE(matchesWildcard("ENTPACKEN.EXE", "*entpacken*.exe"));
    EXPECT_TRUE(matchesWildcard("Bibel AT Mose.txt", "* AT *.*"));
    EXPECT_FALSE(matchesWildcard("BibelAT.txt", "* AT *.*"));
    EXPECT_FALSE(matchesWildcard("entpacken.exe.txt", "*entpacken*.exe"));
    EXPECT_TRUE(matchesWildcard("a?c", "a?c"));
    EXPECT_FALSE(matchesWildcard(std::string(5000, 'a'), std::string(50, '*') + "b"));
}

TEST(FileSystem, FilterPatternsAreTakenWholeAndSplitAtSemicolons)
{
    const struct {
        const char* name;
        const char* patterns;
        bool matches;
    } cases[] = {
        {"Bibel AT Mose.txt", "* AT *.*", true},
        {"BibelAT.txt", "* AT *.*", false},
        {"Lieder.RTF", "*.txt;*.rtf", true},
        {"Lieder.doc", "*.txt;*.rtf", false},
        {"LIESMICH", "*.*", true},
        {"LIESMICH", "*.txt;*.*", true},
        {"LIESMICH", "*.txt;", false},
        {"a.txt", "", false},
        {"zitate", "*.", true},
        {"zitate.dat", "*.", false},
        {"zitate", "*.txt;*.", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(matchesFilterPatterns(c.name, c.patterns), c.matches) << c.name << " / " << c.patterns;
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
