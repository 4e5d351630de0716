#include "desktop/InfoBox.h"

#include "core/DateText.h"
#include "core/FrmTip.h"
#include "core/ListedText.h"
#include "core/Options.h"
#include "desktop/ProgramFile.h"

#include <cmath>

namespace velunor {
namespace {

constexpr std::string_view kNotFound = " Nicht gefunden!";

// Whole kilobytes grouped by the locale; below one, the bytes as well.
std::string sizeText(std::uint64_t bytes, const Locale& locale)
{
    const auto kilobytes = static_cast<std::int64_t>(std::llround(static_cast<double>(bytes) / 1024.0));
    std::string text = locale.groupedNumber(kilobytes) + " KB";
    if (kilobytes < 1)
        text += " (" + std::to_string(bytes) + " Byte)";
    return text;
}

// "n  path  size  date"; a file that is not there shows its default path, marked.
std::string fileLine(FrmTip& form, int number, const PathOption& stored, std::string_view defaultName)
{
    const FileSystem& files = form.services().files;
    std::string path = stored.readOr(form.services().settings, kNotFound);
    if (!files.isFile(path))
        path = form.programPath(defaultName);
    std::string size;
    std::string date;
    if (!files.isFile(path)) {
        path += kNotFound;
    } else {
        if (const auto length = files.size(path))
            size = sizeText(*length, form.services().locale);
        if (const auto changed = files.lastModified(path)) {
            const LocalTime time = localTime(*changed);
            date = dateText(time, form.services().locale) + "  " + twoDigits(time.hour) + ':' +
                twoDigits(time.minute);
        }
    }
    return std::to_string(number) + "  " + listedText(path) + "  " + size + "  " + date + "\r\n";
}

} // namespace

std::string infoText(FrmTip& form)
{
    std::string text;
    text += "Produktname: \n";
    text += std::string(kProductName) + "  Version " VELUNOR_VERSION "\n\n";
    text += "AD, Anno Domini, im Jahre des Herrn, 2002 n. Chr.\n\n";
    text += "Verzeichnis: \n";
    text += programFile(form) + "\n\n";
    text += "© 2002 Velunor. Alle Rechte vorbehalten. Unverändert darf das Programm frei weitergegeben "
            "werden.\n\n";
    text +=
        "Dieses Begrüßungsprogramm begrüßt mit einem zufällig gelosten Wort oder Satz. Mit einem Symbol in "
        "Autostart (Einstellung siehe Menü Bearbeiten) wird dieses Programm mit jedem Computer-Neustart "
        "gestartet.\n\n";
    text +=
        "Die beigefügten Bibelworte stammen aus der Lutherbibel in der Fassung von 1912 (Luther 1912).\n\n";
    text += "Datei, Dateigröße, letzte Änderung: \n";
    text += fileLine(form, 1, option::kDatei1, kDefaultTextFile);
    text += fileLine(form, 2, option::kDatei2, kDefaultRtfFile);
    const std::string package =
        form.services().files.firstMatchingFile(form.services().programFolder, "*entpacken*.exe");
    if (!package.empty()) {
        text += "\r\nEs ist eine Datei zum Entpacken im Ordner. \r\n";
        text += "Siehe im Menü unter Datei > Öffnen, Dateityp *.exe: \r\n";
        text += listedText(package);
    }
    return text;
}

void mnuInfo_Click(FrmTip& form)
{
    form.services().dialogs.message(infoText(form), "Info", MessageButtons::Ok, MessageIcon::Information);
}

} // namespace velunor
