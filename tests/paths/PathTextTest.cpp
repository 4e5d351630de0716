#include "paths/PathText.h"
#include "support/NamedRows.h"

#include <gtest/gtest.h>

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
INSTANTIATE_TEST_SUITE_P(PathText, PathParts, testing::ValuesIn(kPaths), RowName{});

TEST(PathText, UmlautsSurviveTheWayToAPathAndBack)
{
    const std::string text = "/home/jürgen/Grüße.txt";
    EXPECT_EQ(pathText(toPath(text)), text);
    EXPECT_TRUE(toPath(text).filename() == std::filesystem::path(u8"Grüße.txt"));
    EXPECT_EQ(joinPath("/home/jürgen", "Grüße.txt"),
              "/home/jürgen" + std::string(1, kPathSeparator) + "Grüße.txt");
}

} // namespace
} // namespace velunor
