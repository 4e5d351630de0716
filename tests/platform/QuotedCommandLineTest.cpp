#include "platform/QuotedCommandLine.h"
#include "support/NamedRows.h"

#include <gtest/gtest.h>

namespace velunor {
namespace {

using test::RowName;

struct QuotingRow {
    const char* name;
    std::vector<std::string> arguments;
    std::string line; // after the quoted program
};

class Quoting : public testing::TestWithParam<QuotingRow> {};

// What CommandLineToArgvW and the C runtime split back into the same arguments.
TEST_P(Quoting, EachArgumentIsQuotedSoThatItSplitsBackUnchanged)
{
    const std::string program = R"(C:\Program Files\Velunor_LE\Velunor_LE.exe)";
    EXPECT_EQ(quotedCommandLine(program, GetParam().arguments), '"' + program + '"' + GetParam().line);
}

const QuotingRow kQuoting[] = {
    {"None", {}, ""},
    {"PlainWords", {"--mitteilung", "Verse.txt"}, " --mitteilung Verse.txt"},
    {"Blank", {"Mein Vers.txt"}, R"( "Mein Vers.txt")"},
    {"Empty", {""}, R"( "")"},
    {"EmptyBetween", {"a", "", "b"}, R"( a "" b)"},
    {"Tab", {"a\tb"}, " \"a\tb\""},
    {"Newline", {"a\nb"}, " \"a\nb\""},
    {"Quotes", {R"(sag "hallo")"}, R"( "sag \"hallo\"")"},
    {"OnlyAQuote", {R"(")"}, R"( "\"")"},
    {"BackslashesStayWithoutQuotes", {R"(C:\Texte\a.txt)"}, R"( C:\Texte\a.txt)"},
    {"TrailingBackslashInQuotes", {R"(C:\Mein Ordner\)"}, R"( "C:\Mein Ordner\\")"},
    {"BackslashesBeforeAQuote", {R"(a\\"b)"}, R"( "a\\\\\"b")"},
    {"BackslashesElsewhereInQuotes", {R"(a\\ b)"}, R"( "a\\ b")"},
    {"UncPathWithBlank", {R"(\\server\frei gegeben\x)"}, R"( "\\server\frei gegeben\x")"},
    // cmd.exe would read these; the program never goes through it, and they stay text.
    {"ShellCharacters", {"%PATH%", "a&b|c", "^<>"}, " %PATH% a&b|c ^<>"},
    {"Umlauts", {"Grüße", "Sprüche für heute.txt"}, R"( Grüße "Sprüche für heute.txt")"},
};
INSTANTIATE_TEST_SUITE_P(QuotedCommandLine, Quoting, testing::ValuesIn(kQuoting), RowName{});

TEST(QuotedCommandLine, AShortcutKeepsTheArgumentsAlone)
{
    EXPECT_EQ(quotedArguments({}), "");
    EXPECT_EQ(quotedArguments({"--mitteilung", R"(C:\Meine Tipps\a.txt)"}),
              R"(--mitteilung "C:\Meine Tipps\a.txt")");
}

} // namespace
} // namespace velunor
