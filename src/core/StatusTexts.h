#pragma once
// Every text of the two status panels, built in one place. Panel 1 names the
// current file with its kind and options, or says what just happened; its tool
// tip keeps the file's path (or a message that must outlast the next options
// line), from which the options line is rebuilt. Panel 2 shows the position,
// the progress of a load or the seconds of the auto-advance.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace velunor::status {

inline constexpr std::string_view kReading = " Einlesen...  [Esc = Abbrechen]";
inline constexpr std::string_view kReadingProgress = "einlesen...";
inline constexpr std::string_view kCancelled = "Abgebrochen...";
inline constexpr std::string_view kQuickTip = "QuickTipp";
inline constexpr std::string_view kNoPosition = "?";
inline constexpr std::string_view kNoEntries = "Die Datei enthält keine Einträge.";
inline constexpr std::string_view kNoFolderEntries = "Der Ordner enthält keine Tippdatei mit Einträgen.";
// No entry passes "Nur kurze Einträge" (or "Nur lange Einträge") at `limit` characters.
std::string nothingPasses(bool shortOnly, std::size_t limit);
// The file changed after it was read, and was read again before an entry was shown.
inline constexpr std::string_view kFileChangedReread = "Datei wurde geändert – neu eingelesen.";
// It changed again while it was read again.
inline constexpr std::string_view kFileChanging =
    "Die Datei wird gerade geändert. Später mit [Aktualisieren] neu einlesen.";
inline constexpr std::string_view kLaunchFailed = "FEHLER. Datei oder Programm nicht gefunden.";
// The desktop would open the file with this program again.
inline constexpr std::string_view kNoEditor =
    "Kein anderes Programm zum Bearbeiten eingerichtet: die Datei würde wieder mit Velunor_LE geöffnet.";
// "Mitteilung auch ...": the greeting on a schedule through a systemd user timer.
inline constexpr std::string_view kNoSystemd =
    "Kein systemd (systemctl fehlt): Mitteilung nach Zeitplan nicht möglich. Nichts geändert.";
inline constexpr std::string_view kNoUserManager =
    "Kein systemd-Benutzerdienst aktiv: Mitteilung nach Zeitplan nicht möglich. Nichts geändert.";
inline constexpr std::string_view kProgramPathNotForSystemd =
    "Den Pfad dieses Programms kann systemd nicht starten: Mitteilung nach Zeitplan nicht eingeschaltet.";
// "Mitteilung auch stündlich: velunor-le-mitteilung.timer eingeschaltet."
std::string greetingScheduled(std::string_view schedule, std::string_view timer);
// "Mitteilung nach Zeitplan aus: velunor-le-mitteilung.timer ausgeschaltet und entfernt."
std::string greetingUnscheduled(std::string_view timer);
// "/pfad/velunor-le-mitteilung.timer nicht geschrieben: Keine Berechtigung. Zeitplan nicht eingeschaltet."
std::string unitNotWritten(std::string_view path, std::string_view reason);
// "systemctl --user enable --now velunor-le-mitteilung.timer meldet Fehler 1: Zeitplan nicht eingeschaltet."
std::string timerNotEnabled(std::string_view timer, std::optional<int> exitStatus);
// "… ausgeschaltet, aber /pfad/velunor-le-mitteilung.timer konnte nicht entfernt werden."
std::string unitNotRemoved(std::string_view timer, std::string_view path);
// The find bar's answers.
inline constexpr std::string_view kSearching = " Suchen...  [Esc = Abbrechen]";
inline constexpr std::string_view kCountingHits = " Treffer zählen...  [Esc = Abbrechen]";
inline constexpr std::string_view kNotFound = "Nicht gefunden.";
// Tool tips of panel 2: what it counts.
inline constexpr std::string_view kCountsSeconds = "Sek. / Einstellung";
inline constexpr std::string_view kCountsEntries = "Zeile / Zeilenanzahl";

// "/pfad/Verse.txt Nicht gefunden."
std::string fileNotFound(std::string_view path);
// "/pfad/Hilfe.htm Nicht gefunden!"
std::string pageNotFound(std::string_view path);
// What lies at a path that cannot be read as a file: "/pfad/Texte ist ein
// Ordner", "… ist keine gewöhnliche Datei", "… kann nicht gelesen werden: Keine Berechtigung".
std::string unreadableFile(std::string_view path, int openError);
// "Lesefehler: /pfad/Verse.txt"
std::string readFailed(std::string_view path);
// The open command refuses the scratch file of the RTF quick start.
std::string scratchFileChosen();
// The sample file keeps the file it replaces: "Bisherige Datei gesichert als /pfad/…".
std::string keptAs(std::string_view backup);
// "/pfad/TIPP_DES_TAGES.TXT bleibt, wie sie ist: keine Sicherungskopie möglich."
std::string backupFailed(std::string_view path);
// The text with the product name after it, so that a printed window names the program.
std::string withProductName(std::string_view text);

// "3/12": entry 3 of 12.
std::string position(std::int64_t index, std::size_t count);
std::string entryCount(std::size_t count);
// "Treffer 2 von 7": the shown entry is the second of seven that hold the search text.
std::string searchHits(std::size_t number, std::size_t count);
// "Sek: 0\5": seconds counted since the last advance, and the interval.
std::string secondsCount(int counted, int interval);

// "Sek.:30": the auto-advance interval as a whole number of seconds; empty
// when none is set.
std::string interval(double seconds);

// What a shown entry's panel says: "Verse.txt    Nur-Text  Zoom:12 Sek.:10, SD".
std::string entrySummary(std::string_view fileName, std::string_view mode, int zoom, double seconds,
                         bool startFileOn);
// What the options add to the file's path: "/pfad/Verse.txt   Sek.:30", or the
// start-file marker "/pfad/Verse.txt   SD" in place of the interval.
std::string optionsLine(std::string_view base, double seconds, bool startFileOn);

} // namespace velunor::status
