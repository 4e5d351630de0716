#include "paths/FileNamePatterns.h"
#include "support/NamedRows.h"

#include <gtest/gtest.h>

#include <string>

namespace velunor {
namespace {

using test::RowName;

TEST(FileNamePatterns, WildcardsMatchWholeNamesIgnoringCase)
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
INSTANTIATE_TEST_SUITE_P(FileNamePatterns, FilterPatterns, testing::ValuesIn(kFilterPatterns), RowName{});

} // namespace
} // namespace velunor
