#include "commandline/CommandLine.h"

#include "paths/PathText.h"

#include <filesystem>

namespace velunor {
namespace {

CommandLine error(std::string message)
{
    return {CommandLine::Action::Error, {}, "Velunor_LE: " + message + "\nHilfe: Velunor_LE --help\n"};
}

} // namespace

CommandLine parseCommandLine(const std::vector<std::string>& arguments, std::string_view workingFolder)
{
    std::vector<std::string> files;
    bool optionsEnded = false;
    bool notification = false;
    for (const std::string& argument : arguments) {
        if (optionsEnded || !argument.starts_with('-') || argument == "-") {
            files.push_back(argument);
        } else if (argument == "--") {
            optionsEnded = true;
        } else if (argument == "--help" || argument == "-h") {
            return {CommandLine::Action::Help, {}, {}};
        } else if (argument == "--version") {
            return {CommandLine::Action::Version, {}, {}};
        } else if (argument == kNotificationOption) {
            notification = true;
        } else {
            return error("unbekannte Option „" + argument + "“");
        }
    }
    if (files.size() > 1)
        return error("nur eine DATEI angeben");
    if (files.empty())
        return {CommandLine::Action::Run, {}, {}, notification};
    if (files.front().empty())
        return error("leerer Dateiname");
    // Through the UTF-8 conversions: on Windows a path's own narrow text is the ANSI code page.
    const std::filesystem::path file = toPath(workingFolder) / toPath(files.front());
    return {CommandLine::Action::Run, pathText(file.lexically_normal()), {}, notification};
}

// Where the known-folder lookup puts the settings unless the user has moved the folder.
#ifdef _WIN32
constexpr std::string_view kSettingsFile = "%APPDATA%\\Velunor_LE\\Velunor_LE.ini";
#else
constexpr std::string_view kSettingsFile = "~/.config/Velunor_LE/Velunor_LE.ini";
#endif

std::string helpText()
{
    return "Aufruf: Velunor_LE [--mitteilung] [DATEI]\n"
           "Begrüßt mit einem zufällig gezogenen Wort des Tages aus einer Tippdatei.\n"
           "\n"
           "  DATEI        diese Tippdatei (*.txt oder *.rtf) beim Start öffnen,\n"
           "               wie „Öffnen...“ im Menü „Datei“\n"
           "  --mitteilung mit einer Mitteilung des Desktops begrüßen statt mit\n"
           "               dem Fenster; „Mehr…“ darin öffnet das Fenster. Ohne\n"
           "               Mitteilungsdienst erscheint das Fenster.\n"
           "  -h, --help   diese Hilfe zeigen und beenden\n"
           "  --version    die Version zeigen und beenden\n"
           "\n"
           "Ohne DATEI zeigt das Programm einen Tipp aus der Startdatei oder aus der\n"
           "zuletzt gezeigten Datei. Die Einstellungen liegen in\n" +
        std::string(kSettingsFile) + ".\n";
}

std::string versionText(std::string_view version)
{
    return "Velunor_LE " + std::string(version) + "\n";
}

} // namespace velunor
