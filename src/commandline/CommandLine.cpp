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

// Where the known-folder lookup puts the program's folders unless the user has moved them.
#ifdef _WIN32
constexpr std::string_view kFolders =
    "Ordner:\n"
    "  Einstellungen %APPDATA%\\Velunor_LE\\Velunor_LE.ini\n"
    "  Tippdateien   im Programmordner\n"
    "  Cache         %LOCALAPPDATA%\\Velunor_LE: Indexe der Spruchsammlungen,\n"
    "                Runden von „Ohne Wiederholung“\n";
#else
constexpr std::string_view kFolders =
    "Ordner (aus den XDG-Variablen, sonst unter HOME):\n"
    "  Einstellungen $XDG_CONFIG_HOME/Velunor_LE/Velunor_LE.ini\n"
    "                (sonst ~/.config/Velunor_LE/Velunor_LE.ini)\n"
    "  Tippdateien   $XDG_DATA_HOME/Velunor_LE (sonst ~/.local/share/Velunor_LE),\n"
    "                beim ersten Start mit den mitgelieferten Dateien gefüllt;\n"
    "                ein nicht installiertes Programm in einem beschreibbaren\n"
    "                Ordner hat sie neben sich\n"
    "  Cache         $XDG_CACHE_HOME/Velunor_LE (sonst ~/.cache/Velunor_LE):\n"
    "                Indexe der Spruchsammlungen, Runden von „Ohne Wiederholung“\n";
#endif

std::string helpText()
{
    return "Aufruf: Velunor_LE [--mitteilung] [DATEI | ORDNER]\n"
           "Begrüßt mit einem zufällig gezogenen Wort des Tages aus einer Tippdatei.\n"
           "\n"
           "  DATEI         diese Tippdatei beim Start öffnen, wie „Öffnen...“ im Menü\n"
           "                „Datei“\n"
           "  ORDNER        alle Tippdateien dieses Ordners als eine Quelle öffnen, wie\n"
           "                „Ordner öffnen...“ im Menü „Datei“\n"
           "  --mitteilung  mit einer Mitteilung des Desktops begrüßen statt mit dem\n"
           "                Fenster; „Mehr…“ darin öffnet das Fenster. Ohne\n"
           "                Mitteilungsdienst erscheint das Fenster.\n"
           "  -h, --help    diese Hilfe zeigen und beenden\n"
           "  --version     die Version zeigen und beenden\n"
           "\n"
           "Ohne DATEI zeigt das Programm einen Tipp aus der Startdatei oder aus der\n"
           "zuletzt gezeigten Datei.\n"
           "\n"
           "Tippdateien:\n"
           "  *.txt         Nur-Text: ein Eintrag je Zeile, UTF-8 oder Windows-1252\n"
           "  *.rtf         RTF: ein Eintrag je Absatz, mit seiner Formatierung\n"
           "  ohne Endung   Spruchsammlung im Format von fortune (etwa aus fortunes-de):\n"
           "                ein Eintrag zwischen zwei Zeilen mit nur „%“. Mit dem\n"
           "                .dat-Index daneben kommt jeder Spruch gleich oft an die\n"
           "                Reihe; einer Sammlung ohne .dat legt das Programm beim\n"
           "                ersten vollständigen Lesen einen Index im Cache-Ordner an.\n"
           "\n"
           "Im Menü „Bearbeiten“:\n"
           "  Kopieren, E-Mail          den Eintrag kopieren, als E-Mail schicken\n"
           "  Aktualisieren             die Datei neu einlesen oder einen neuen Tipp ziehen\n"
           "  Suchen...                 Text in den Einträgen suchen und hervorheben\n"
           "  Weiter, Zurück            durch die ganze Datei blättern\n"
           "  Merken (in Favoriten)     den Eintrag in Favoriten.txt oder Favoriten.rtf\n"
           "                            behalten; „Favoriten“ im Menü „Datei“ öffnet sie\n"
           "  Ein Wort pro Tag          den ganzen Tag mit demselben Eintrag begrüßen\n"
           "  Ohne Wiederholung         kein Eintrag kommt wieder, bevor alle dran\n"
           "                            waren, auch über Neustarts hinweg\n"
           "  Nächste Seite nach Sekunden\n"
           "                            alle 5 bis 180 Sekunden weiterblättern\n"
           "  Symbol in Desktop         ein Symbol auf den Schreibtisch legen\n"
           "  Symbol in Autostart       bei jeder Anmeldung begrüßen\n"
           "  Begrüßung als Mitteilung  der Autostart-Eintrag begrüßt mit --mitteilung\n"
           "  Mitteilung auch ...       stündlich, alle 3 Stunden oder täglich um 9 Uhr\n"
           "                            mit einer Mitteilung begrüßen (systemd-Timer)\n"
           "  Fensterposition für Neustarts speichern\n"
           "                            Ort und Größe des Fensters behalten\n"
           "  Fenster Design            Schalter klassisch oder flach, Fensterfarbe\n"
           "  Einstellungen...          alle Optionen zeigen und auf Wunsch löschen\n"
           "  Text kleiner, Text größer, Text Standard\n"
           "                            die Schrift vergrößern oder verkleinern (Zoom)\n"
           "  Zwischenablage...         den Inhalt der Zwischenablage zeigen\n"
           "  Nur kurze Einträge, Nur lange Einträge\n"
           "                            nur Einträge bis 160 Zeichen oder längere ziehen\n"
           "  Quellen...                die Dateien eines Ordners abwählen oder ihnen\n"
           "                            einen Anteil in Prozent geben\n"
           "  Standardprogramm, Word, Wordpad, Notepad Editor, Excel\n"
           "                            die Tippdatei in diesem Programm öffnen\n"
           "\n" +
        std::string(kFolders);
}

std::string versionText(std::string_view version)
{
    return "Velunor_LE " + std::string(version) + "\n";
}

} // namespace velunor
