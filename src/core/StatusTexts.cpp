#include "core/StatusTexts.h"

#include "core/Options.h"
#include "core/ProductName.h"
#include "faults/FaultTexts.h"

#include <cerrno>

namespace velunor::status {

std::string fileNotFound(std::string_view path)
{
    return std::string(path) + " Nicht gefunden.";
}

std::string pageNotFound(std::string_view path)
{
    return std::string(path) + " Nicht gefunden!";
}

std::string unreadableFile(std::string_view path, int openError)
{
    if (openError == EISDIR)
        return std::string(path) + " ist ein Ordner";
    if (openError == EINVAL)
        return std::string(path) + " ist keine gewöhnliche Datei";
    return std::string(path) + " kann nicht gelesen werden: " + faultText({openError});
}

std::string readFailed(std::string_view path)
{
    return "Lesefehler: " + std::string(path);
}

std::string keptAs(std::string_view backup)
{
    return "Bisherige Datei gesichert als " + std::string(backup);
}

std::string backupFailed(std::string_view path)
{
    return std::string(path) + " bleibt, wie sie ist: keine Sicherungskopie möglich.";
}

std::string greetingScheduled(std::string_view schedule, std::string_view timer)
{
    return "Mitteilung auch " + std::string(schedule) + ": " + std::string(timer) + " eingeschaltet.";
}

std::string greetingUnscheduled(std::string_view timer)
{
    return "Mitteilung nach Zeitplan aus: " + std::string(timer) + " ausgeschaltet und entfernt.";
}

std::string unitNotWritten(std::string_view path, std::string_view reason)
{
    return std::string(path) + " nicht geschrieben: " + std::string(reason) +
        ". Zeitplan nicht eingeschaltet.";
}

std::string timerNotEnabled(std::string_view timer, std::optional<int> exitStatus)
{
    const std::string failure = exitStatus ? "meldet Fehler " + std::to_string(*exitStatus) : "lief nicht";
    return "systemctl --user enable --now " + std::string(timer) + ' ' + failure +
        ": Zeitplan nicht eingeschaltet.";
}

std::string unitNotRemoved(std::string_view timer, std::string_view path)
{
    return std::string(timer) + " ausgeschaltet, aber " + std::string(path) +
        " konnte nicht entfernt werden.";
}

std::string withProductName(std::string_view text)
{
    return std::string(text) + "  " + std::string(kProductName);
}

std::string scratchFileChosen()
{
    return std::string(kProductName) + ".rtf = Programmdatei. FEHLER. Andere Datei wählen.";
}

std::string position(std::int64_t index, std::size_t count)
{
    return std::to_string(index) + "/" + std::to_string(count);
}

std::string entryCount(std::size_t count)
{
    return std::to_string(count);
}

std::string searchHits(std::size_t number, std::size_t count)
{
    return "Treffer " + std::to_string(number) + " von " + std::to_string(count);
}

std::string secondsCount(int counted, int interval)
{
    return "Sek: " + std::to_string(counted) + "\\" + std::to_string(interval);
}

std::string interval(double seconds)
{
    if (!(seconds > 0))
        return {};
    return "Sek.:" + std::to_string(wholeNumber(seconds));
}

std::string entrySummary(std::string_view fileName, std::string_view mode, int zoom, double seconds,
                         bool startFileOn)
{
    std::string text = std::string(fileName) + "    " + std::string(mode) + "  Zoom:" + std::to_string(zoom);
    if (seconds > 0)
        text += " " + interval(seconds);
    if (startFileOn)
        text += ", SD";
    return text;
}

std::string optionsLine(std::string_view base, double seconds, bool startFileOn)
{
    if (startFileOn)
        return std::string(base) + "   SD";
    if (seconds > 0)
        return std::string(base) + "   " + interval(seconds);
    return std::string(base);
}

std::string nothingPasses(bool shortOnly, std::size_t limit)
{
    const std::string count = std::to_string(limit);
    return shortOnly ? "Kein Eintrag ist kurz genug (höchstens " + count +
            " Zeichen). Unter [Bearbeiten] \"Nur kurze Einträge\" ausschalten."
                     : "Kein Eintrag ist lang genug (mehr als " + count +
            " Zeichen). Unter [Bearbeiten] \"Nur lange Einträge\" ausschalten.";
}

} // namespace velunor::status
