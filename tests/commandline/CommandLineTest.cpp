#include "commandline/CommandLine.h"

#include "paths/PathText.h"

#include <gtest/gtest.h>

namespace velunor::test {
namespace {

using Action = CommandLine::Action;

TEST(CommandLine, ArgumentsAreReadAsTheHelpDescribes)
{
    const struct {
        std::vector<std::string> arguments;
        Action action;
        std::string file;
        bool notification = false;
    } cases[] = {
        {{}, Action::Run, ""},
        {{"--mitteilung"}, Action::Run, "", true},
        {{"--mitteilung", "Verse.txt"}, Action::Run, "/home/anna/Verse.txt", true},
        {{"Verse.txt", "--mitteilung"}, Action::Run, "/home/anna/Verse.txt", true},
        {{"--", "--mitteilung"}, Action::Run, "/home/anna/--mitteilung"},
        {{"--mitteilung", "--help"}, Action::Help, ""},
        {{"--Mitteilung"}, Action::Error, ""},
        {{"Verse.txt"}, Action::Run, "/home/anna/Verse.txt"},
        {{"../Texte/./Psalmen.rtf"}, Action::Run, "/home/Texte/Psalmen.rtf"},
        {{"/srv/Mein Vers.txt"}, Action::Run, "/srv/Mein Vers.txt"},
        {{"--", "-Vers-.txt"}, Action::Run, "/home/anna/-Vers-.txt"},
        {{"--help"}, Action::Help, ""},
        {{"-h"}, Action::Help, ""},
        {{"Verse.txt", "--help"}, Action::Help, ""},
        {{"--version"}, Action::Version, ""},
        {{"--hilfe"}, Action::Error, ""},
        {{"-platform", "offscreen"}, Action::Error, ""},
        {{"a.txt", "b.txt"}, Action::Error, ""},
        {{""}, Action::Error, ""},
        {{"--", "--help"}, Action::Run, "/home/anna/--help"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.arguments));
        const CommandLine line = parseCommandLine(c.arguments, "/home/anna");
        EXPECT_EQ(line.action, c.action);
        // The system's own separators: on Windows "\\home\\anna\\Verse.txt".
        EXPECT_EQ(line.file, c.file.empty() ? "" : pathText(toPath(c.file).lexically_normal()));
        EXPECT_EQ(line.notification, c.notification);
    }
}

TEST(CommandLine, AWrongCallSaysWhatWasWrongAndWhereHelpIs)
{
    EXPECT_EQ(parseCommandLine({"--hilfe"}, "/").message,
              "Velunor_LE: unbekannte Option „--hilfe“\nHilfe: Velunor_LE --help\n");
    EXPECT_EQ(parseCommandLine({"a.txt", "b.txt"}, "/").message,
              "Velunor_LE: nur eine DATEI angeben\nHilfe: Velunor_LE --help\n");
}

TEST(CommandLine, HelpAndVersionAreGerman)
{
    EXPECT_TRUE(helpText().starts_with("Aufruf: Velunor_LE [--mitteilung] [DATEI]\n"));
    EXPECT_NE(helpText().find("  --mitteilung mit einer Mitteilung des Desktops"), std::string::npos);
    EXPECT_NE(helpText().find("--version    die Version zeigen und beenden\n"), std::string::npos);
    EXPECT_EQ(versionText("1.0"), "Velunor_LE 1.0\n");
}

TEST(CommandLine, HelpNamesTheSettingsFileWhereThisSystemKeepsIt)
{
#ifdef _WIN32
    EXPECT_NE(helpText().find("%APPDATA%\\Velunor_LE\\Velunor_LE.ini."), std::string::npos);
    EXPECT_EQ(helpText().find("~/"), std::string::npos);
#else
    EXPECT_NE(helpText().find("~/.config/Velunor_LE/Velunor_LE.ini."), std::string::npos);
#endif
}

} // namespace
} // namespace velunor::test
