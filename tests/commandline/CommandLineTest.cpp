#include "commandline/CommandLine.h"

#include "paths/PathText.h"

#include <gtest/gtest.h>

#include <algorithm>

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
    EXPECT_TRUE(helpText().starts_with("Aufruf: Velunor_LE [--mitteilung] [DATEI | ORDNER]\n"));
    EXPECT_NE(helpText().find("  --mitteilung  mit einer Mitteilung des Desktops"), std::string::npos);
    EXPECT_NE(helpText().find("--version     die Version zeigen und beenden\n"), std::string::npos);
    EXPECT_EQ(versionText("1.0"), "Velunor_LE 1.0\n");
}

// Columns as a terminal counts them: one for each character, not each UTF-8 byte.
std::size_t columns(std::string_view line)
{
    return static_cast<std::size_t>(
        std::count_if(line.begin(), line.end(), [](char byte) { return (byte & 0xC0) != 0x80; }));
}

TEST(CommandLine, HelpFitsAnEightyColumnTerminal)
{
    const std::string help = helpText();
    ASSERT_TRUE(help.ends_with('\n'));
    std::string_view rest = help;
    while (!rest.empty()) {
        const std::string_view line = rest.substr(0, rest.find('\n'));
        EXPECT_LE(columns(line), 80u) << line;
        rest.remove_prefix(line.size() + 1);
    }
}

TEST(CommandLine, HelpNamesEveryKindOfTipFileAndEveryEditOption)
{
    const std::string help = helpText();
    const char* const named[] = {
        // The kinds of tip file, the collections with and without their index.
        "*.txt", "*.rtf", "Spruchsammlung", "fortune", ".dat-Index", "ohne .dat",
        // The "Bearbeiten" menu, as its items read.
        "Kopieren", "Aktualisieren", "Suchen...", "Weiter", "Zurück", "Merken (in Favoriten)",
        "Ein Wort pro Tag", "Ohne Wiederholung", "Nächste Seite nach Sekunden", "Symbol in Desktop",
        "Symbol in Autostart", "Begrüßung als Mitteilung", "Fensterposition für Neustarts speichern",
        "Fenster Design", "Einstellungen...", "Text kleiner", "Text größer", "Text Standard",
        "Zwischenablage...", "Nur kurze Einträge", "Nur lange Einträge", "Quellen...", "Mitteilung auch ...",
        "Standardprogramm", "Word", "Wordpad", "Notepad Editor", "Excel", "E-Mail"};
    for (const char* text : named)
        EXPECT_NE(help.find(text), std::string::npos) << text;
}

#ifndef _WIN32
// The folders as the program finds them on Linux: each XDG variable, else its place below HOME.
TEST(CommandLine, HelpNamesTheSettingsDataAndCacheFolders)
{
    const std::string help = helpText();
    for (const char* folder :
         {"$XDG_CONFIG_HOME/Velunor_LE/Velunor_LE.ini", "~/.config/Velunor_LE/Velunor_LE.ini",
          "$XDG_DATA_HOME/Velunor_LE", "~/.local/share/Velunor_LE", "$XDG_CACHE_HOME/Velunor_LE",
          "~/.cache/Velunor_LE"})
        EXPECT_NE(help.find(folder), std::string::npos) << folder;
}
#else
TEST(CommandLine, HelpNamesTheFoldersWhereWindowsKeepsThem)
{
    const std::string help = helpText();
    EXPECT_NE(help.find("%APPDATA%\\Velunor_LE\\Velunor_LE.ini"), std::string::npos);
    EXPECT_NE(help.find("%LOCALAPPDATA%\\Velunor_LE"), std::string::npos);
    EXPECT_EQ(help.find("~/"), std::string::npos);
}
#endif

} // namespace
} // namespace velunor::test
