#include "platform/DesktopEntryFiles.h"
#include "platform/LocalFileSystem.h"
#include "support/NamedRows.h"
#include "support/TempFolder.h"

#include <gtest/gtest.h>

#include <cerrno>

namespace velunor {
namespace {

using test::RowName;

struct ExecArgumentRow {
    const char* name;
    std::string_view path;
    std::string_view argument;
};

class ExecArgument : public testing::TestWithParam<ExecArgumentRow> {};

TEST_P(ExecArgument, ExecArgumentsAreQuotedOnlyWhenTheyMustBe)
{
    EXPECT_EQ(execArgument(GetParam().path), GetParam().argument);
}

const ExecArgumentRow kExecArguments[] = {
    {"Plain", "/opt/Velunor_LE/Velunor_LE", "/opt/Velunor_LE/Velunor_LE"},
    {"Blank", "/home/anna/Mein Ordner/Velunor_LE", R"("/home/anna/Mein Ordner/Velunor_LE")"},
    {"DoubleQuotes", R"(/a/"b"/c)", R"("/a/\"b\"/c")"},
    {"Dollar", "/a/$HOME/c", R"("/a/\$HOME/c")"},
    {"Backticks", "/a/`x`/c", R"("/a/\`x\`/c")"},
    {"Backslash", R"(/a/b\c)", R"("/a/b\\c")"},
    {"ShellCharacters", "/a/b;c&d|e", R"("/a/b;c&d|e")"},
    {"SingleQuote", "/a/it's", R"("/a/it's")"},
    {"Percent", "/a/100%/c", "/a/100%%/c"},
    {"PercentAndBlank", "/a/100% b", R"("/a/100%% b")"},
};
INSTANTIATE_TEST_SUITE_P(DesktopEntry, ExecArgument, testing::ValuesIn(kExecArguments), RowName{});

TEST(DesktopEntry, ValuesEscapeBackslashesAndControlCharacters)
{
    EXPECT_EQ(entryValue(R"("a \"b\"")"), R"("a \\"b\\"")");
    EXPECT_EQ(entryValue("a\nb\tc\rd"), R"(a\nb\tc\rd)");
    EXPECT_EQ(entryValue(" a b"), R"(\sa b)");
}

TEST(DesktopEntry, TheWholeFileForAProgramPathWithBlanksAndQuotes)
{
    const Shortcut shortcut{"Velunor_LE",
                            R"(/home/anna/Mein "Vers" $Ordner/Velunor_LE)",
                            {},
                            R"(/home/anna/Mein "Vers" $Ordner)",
                            ""};
    EXPECT_EQ(desktopEntryText(shortcut),
              "[Desktop Entry]\n"
              "Type=Application\n"
              "Name=Velunor_LE\n"
              R"(Exec="/home/anna/Mein \\"Vers\\" \\$Ordner/Velunor_LE")"
              "\n"
              R"(TryExec=/home/anna/Mein "Vers" $Ordner/Velunor_LE)"
              "\n"
              R"(Path=/home/anna/Mein "Vers" $Ordner)"
              "\n"
              "Icon=accessories-text-editor\n"
              "Terminal=false\n");
}

TEST(DesktopEntry, ArgumentsFollowTheProgramAndAnIconFileIsNamed)
{
    const Shortcut shortcut{
        "Velunor_LE", "/opt/Velunor_LE", {"--mitteilung", "mit Blank"}, "/opt", "/opt/Velunor_LE.svg"};
    const std::string text = desktopEntryText(shortcut);
    EXPECT_NE(text.find("\nExec=/opt/Velunor_LE --mitteilung \"mit Blank\"\n"), std::string::npos) << text;
    EXPECT_NE(text.find("\nIcon=/opt/Velunor_LE.svg\n"), std::string::npos) << text;
}

TEST(DesktopEntryFiles, WriteTheWholeEntryOverAFileOfTheSameName)
{
    test::TempFolder folder;
    DesktopEntryFiles shortcuts(localFileSystem());
    const std::string name = shortcuts.fileName("Velunor_LE");
    EXPECT_EQ(name, "Velunor_LE.desktop");
    const std::string path = folder.write(name, "fremd");
    const Shortcut shortcut{"Velunor_LE", "/opt/Velunor_LE", {}, "/opt", ""};
    EXPECT_TRUE(shortcuts.write(path, shortcut));
    EXPECT_EQ(test::readFile(path), desktopEntryText(shortcut));

    const FileWrite refused = shortcuts.write(path + "/kein Ordner/" + name, shortcut);
    EXPECT_FALSE(refused);
    EXPECT_EQ(refused.fault.error, ENOTDIR);
}

} // namespace
} // namespace velunor
