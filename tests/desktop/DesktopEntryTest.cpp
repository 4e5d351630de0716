#include "desktop/DesktopEntry.h"

#include <gtest/gtest.h>

namespace velunor {
namespace {

TEST(DesktopEntry, ExecArgumentsAreQuotedOnlyWhenTheyMustBe)
{
    const struct {
        std::string_view path;
        std::string_view argument;
    } cases[] = {
        {"/opt/Velunor_LE/Velunor_LE", "/opt/Velunor_LE/Velunor_LE"},
        {"/home/anna/Mein Ordner/Velunor_LE", R"("/home/anna/Mein Ordner/Velunor_LE")"},
        {R"(/a/"b"/c)", R"("/a/\"b\"/c")"},
        {"/a/$HOME/c", R"("/a/\$HOME/c")"},
        {"/a/`x`/c", R"("/a/\`x\`/c")"},
        {R"(/a/b\c)", R"("/a/b\\c")"},
        {"/a/b;c&d|e", R"("/a/b;c&d|e")"},
        {"/a/it's", R"("/a/it's")"},
        {"/a/100%/c", "/a/100%%/c"},
        {"/a/100% b", R"("/a/100%% b")"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(execArgument(c.path), c.argument) << c.path;
}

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
    EXPECT_EQ(desktopEntryText(entry), "[Desktop Entry]\n"
                                       "Type=Application\n"
                                       "Name=Velunor_LE\n"
                                       R"(Exec="/home/anna/Mein \\"Vers\\" \\$Ordner/Velunor_LE")" "\n"
                                       R"(Path=/home/anna/Mein "Vers" $Ordner)" "\n"
                                       "Icon=accessories-text-editor\n"
                                       "Terminal=false\n");
}

} // namespace
} // namespace velunor
