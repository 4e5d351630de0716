#include "platform/FileSystem.h"
#include "support/NamedRows.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace velunor {
namespace {

using test::RowName;

struct PathPartsRow {
    const char* name;
    std::string path, extension, fileName;
};

class PathParts : public testing::TestWithParam<PathPartsRow> {};

TEST_P(PathParts, ExtensionAndFileNameOfAPath)
{
    EXPECT_EQ(extensionName(GetParam().path), GetParam().extension);
    EXPECT_EQ(fileName(GetParam().path), GetParam().fileName);
}

const PathPartsRow kPaths[] = {
    {"UpperCaseExtension", "/home/u/Tipps.TXT", "TXT", "Tipps.TXT"},
    {"TwoExtensions", "/home/u/archiv.tar.rtf", "rtf", "archiv.tar.rtf"},
    {"PointOnlyInTheFolder", "/home/u.d/ohne", "", "ohne"},
    {"NoFileYet", "0", "", "0"},
    {"One", "1", "", "1"},
    {"Backslashes", "C:\\Texte\\a.txt", "txt", "a.txt"},
    {"Empty", "", "", ""},
};
INSTANTIATE_TEST_SUITE_P(FileSystem, PathParts, testing::ValuesIn(kPaths), RowName{});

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

struct FilterPatternRow {
    const char* name;
    const char* file;
    const char* patterns;
    bool matches;
};

class FilterPatterns : public testing::TestWithParam<FilterPatternRow> {};

TEST_P(FilterPatterns, FilterPatternsAreTakenWholeAndSplitAtSemicolons)
{
    EXPECT_EQ(matchesFilterPatterns(GetParam().file, GetParam().patterns), GetParam().matches);
}

const FilterPatternRow kFilterPatterns[] = {
    {"BlanksAroundAT", "Bibel AT Mose.txt", "* AT *.*", true},
    {"NoBlanksAroundAT", "BibelAT.txt", "* AT *.*", false},
    {"SecondPattern", "Lieder.RTF", "*.txt;*.rtf", true},
    {"NeitherPattern", "Lieder.doc", "*.txt;*.rtf", false},
    {"StarDotStarWithoutExtension", "LIESMICH", "*.*", true},
    {"StarDotStarSecond", "LIESMICH", "*.txt;*.*", true},
    {"EmptyPatternAfterSemicolon", "LIESMICH", "*.txt;", false},
    {"NoPattern", "a.txt", "", false},
    {"StarDotWithoutExtension", "zitate", "*.", true},
    {"StarDotWithExtension", "zitate.dat", "*.", false},
    {"StarDotSecond", "zitate", "*.txt;*.", true},
};
INSTANTIATE_TEST_SUITE_P(FileSystem, FilterPatterns, testing::ValuesIn(kFilterPatterns), RowName{});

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
