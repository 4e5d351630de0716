#include "desktop/DesktopEntry.h"
#include "support/NamedRows.h"

#include <gtest/gtest.h>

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
    const DesktopEntry entry{"Velunor_LE", R"(/home/anna/Mein "Vers" $Ordner/Velunor_LE)",
                             R"(/home/anna/Mein "Vers" $Ordner)", "accessories-text-editor"};
    EXPECT_EQ(desktopEntryText(entry),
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

} // namespace
} // namespace velunor
