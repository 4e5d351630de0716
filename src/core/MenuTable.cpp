#include "core/MenuTable.h"

namespace velunor {
namespace {

using enum MenuId;
using K = MenuKind;

constexpr std::array<MenuEntry, kMenuCount> kTable = {{
    {mnuDatei, "mnuDatei", K::TopLevel, {}, "&Datei", ""},
    {mnuOeffnen, "mnuOeffnen", K::Item, mnuDatei, "&Öffnen...", "Ctrl+O"},
    {mnuOrdnerOeffnen, "mnuOrdnerOeffnen", K::Item, mnuDatei, "O&rdner öffnen...", "Ctrl+Shift+O"},
    {mnuFavoriten, "mnuFavoriten", K::Item, mnuDatei, "&Favoriten", "Ctrl+B"},
    {mnuStandard, "mnuStandard", K::Submenu, mnuDatei, "Öffnen Standard", ""},
    {mnuOeffnenNurText, "mnuOeffnenNurText", K::Item, mnuStandard, "Nur-Text", "Ctrl+F1"},
    {mnuOeffnenRTFText, "mnuOeffnenRTFText", K::Item, mnuStandard, "RTF-Text", "Ctrl+F2"},
    {mnuHTMLText, "mnuHTMLText", K::Item, mnuStandard, "HTML-Text", "Ctrl+F3"},
    {LinieStandard, "LinieStandard", K::Separator, mnuStandard, "-", ""},
    {mnuBeispieltext, "mnuBeispieltext", K::Item, mnuStandard, "Nur-Text Beispieltext erstellen", ""},
    {mnuEntpacken, "mnuEntpacken", K::Item, mnuStandard, "Paket entpacken (zusätzl. Textdateien)", ""},
    {mnuStartdatei, "mnuStartdatei", K::Submenu, mnuDatei, "Startdatei", ""},
    {mnuStartdateiEinAus, "mnuStartdateiEinAus", K::Item, mnuStartdatei, "Startdatei ein/aus", "", true},
    {mnuStartdateiwaehlen, "mnuStartdateiwaehlen", K::Item, mnuStartdatei, "Startdatei...", ""},
    {mnuKopienach, "mnuKopienach", K::Item, mnuDatei, "Be&arbeiten im Standardprogramm", ""},
    {mnuDrucken, "mnuDrucken", K::Item, mnuDatei, "&Drucken...  (Fenster als Bild)", "Ctrl+P"},
    {mnuBeenden, "mnuBeenden", K::Item, mnuDatei, "&Beenden", ""},
    {LinieRecent, "LinieRecent", K::Separator, mnuDatei, "-", ""},
    {mnuRecent9, "mnuRecent9", K::Item, mnuDatei, "Recent9", ""},
    {mnuRecent8, "mnuRecent8", K::Item, mnuDatei, "Recent8", ""},
    {mnuRecent7, "mnuRecent7", K::Item, mnuDatei, "Recent7", ""},
    {mnuRecent6, "mnuRecent6", K::Item, mnuDatei, "Recent6", ""},
    {mnuRecent5, "mnuRecent5", K::Item, mnuDatei, "Recent5", ""},
    {mnuRecent4, "mnuRecent4", K::Item, mnuDatei, "Recent4", ""},
    {mnuRecent3, "mnuRecent3", K::Item, mnuDatei, "Recent3", ""},
    {mnuRecent2, "mnuRecent2", K::Item, mnuDatei, "Recent2", ""},
    {mnuRecent1, "mnuRecent1", K::Item, mnuDatei, "Recent1", ""},
    {mnuRecentListeloeschen, "mnuRecentListeloeschen", K::Item, mnuDatei, "Merk-Liste...", ""},

    {mnuBearbeiten, "mnuBearbeiten", K::TopLevel, {}, "&Bearbeiten", ""},
    {mnuKopieren, "mnuKopieren", K::Item, mnuBearbeiten, "&Kopieren", "Ctrl+C"},
    {Linie1, "Linie1", K::Separator, mnuBearbeiten, "-", ""},
    {mnuAktualisieren, "mnuAktualisieren", K::Item, mnuBearbeiten, "Akt&ualisieren (neu einlesen)", "Ctrl+A"},
    {mnuSuchen, "mnuSuchen", K::Item, mnuBearbeiten, "&Suchen...", "Ctrl+F"},
    // The stepping commands of the two arrow controls, for the keyboard.
    {mnuWeiter, "mnuWeiter", K::Item, mnuBearbeiten, "&Weiter", "PgDown"},
    {mnuZurueck, "mnuZurueck", K::Item, mnuBearbeiten, "&Zurück", "PgUp"},
    {LinieMerken, "LinieMerken", K::Separator, mnuBearbeiten, "-", ""},
    {mnuMerken, "mnuMerken", K::Item, mnuBearbeiten, "&Merken (in Favoriten)", "Ctrl+D"},
    {mnuEinWortProTag, "mnuEinWortProTag", K::Item, mnuBearbeiten, "Ein Wort pro &Tag", "", true},
    {mnuOhneWiederholung, "mnuOhneWiederholung", K::Item, mnuBearbeiten, "&Ohne Wiederholung", "", true},
    {mnuNurKurzeEintraege, "mnuNurKurzeEintraege", K::Item, mnuBearbeiten, "Nur ku&rze Einträge", "", true},
    {mnuNurLangeEintraege, "mnuNurLangeEintraege", K::Item, mnuBearbeiten, "Nur &lange Einträge", "", true},
    {mnuQuellen, "mnuQuellen", K::Item, mnuBearbeiten, "&Quellen...", ""},
    {LinieAktu, "LinieAktu", K::Separator, mnuBearbeiten, "-", ""},
    {mnuHTMLSekunden, "mnuHTMLSekunden", K::Submenu, mnuBearbeiten, "&Nächste Seite nach Sekunden", ""},
    {mnuHTMLSekunden5, "mnuHTMLSekunden5", K::Item, mnuHTMLSekunden, "5", "", true},
    {mnuHTMLSekunden10, "mnuHTMLSekunden10", K::Item, mnuHTMLSekunden, "10", "", true},
    {mnuHTMLSekunden15, "mnuHTMLSekunden15", K::Item, mnuHTMLSekunden, "15", "", true},
    {mnuHTMLSekunden20, "mnuHTMLSekunden20", K::Item, mnuHTMLSekunden, "20", "", true},
    {mnuHTMLSekunden30, "mnuHTMLSekunden30", K::Item, mnuHTMLSekunden, "30", "", true},
    {mnuHTMLSekunden60, "mnuHTMLSekunden60", K::Item, mnuHTMLSekunden, "60", "", true},
    {mnuHTMLSekunden180, "mnuHTMLSekunden180", K::Item, mnuHTMLSekunden, "180", "", true},
    {LinieHntergrund, "LinieHntergrund", K::Separator, mnuBearbeiten, "-", ""},
    {mnuSymbolDesktop, "mnuSymbolDesktop", K::Item, mnuBearbeiten, "Symbol in Desktop (Bildschirm)", "",
     true},
    {mnuSymbolAutostart, "mnuSymbolAutostart", K::Item, mnuBearbeiten, "Symbol in Autostart", "", true},
    {mnuMitteilung, "mnuMitteilung", K::Item, mnuBearbeiten, "&Begrüßung als Mitteilung", "", true},
    // The greeting as a notification on a schedule as well, through a systemd user timer.
    {mnuMitteilungAuch, "mnuMitteilungAuch", K::Submenu, mnuBearbeiten, "Mitteilung &auch ...", ""},
    {mnuMitteilungAuchAus, "mnuMitteilungAuchAus", K::Item, mnuMitteilungAuch, "&aus", "", true},
    {mnuMitteilungStuendlich, "mnuMitteilungStuendlich", K::Item, mnuMitteilungAuch, "&stündlich", "", true},
    {mnuMitteilungAlle3Stunden, "mnuMitteilungAlle3Stunden", K::Item, mnuMitteilungAuch, "alle &3 Stunden",
     "", true},
    {mnuMitteilungTaeglich9, "mnuMitteilungTaeglich9", K::Item, mnuMitteilungAuch, "täglich um &9 Uhr", "",
     true},
    {LinieFenster, "LinieFenster", K::Separator, mnuBearbeiten, "-", ""},
    {mnuFensterposition, "mnuFensterposition", K::Item, mnuBearbeiten,
     "Fensterposition für Neustarts speichern", "", true},
    {Standard, "Standard", K::Separator, mnuBearbeiten, "-", ""},
    {mnuDesign, "mnuDesign", K::Submenu, mnuBearbeiten, "Fenster &Design", ""},
    {mnuDesign1, "mnuDesign1", K::Item, mnuDesign, "Schalter Klassisch", "Ctrl+F5", true},
    {mnuDesign2, "mnuDesign2", K::Item, mnuDesign, "Schalter Flach", "Ctrl+F6", true},
    {mnuGrau, "mnuGrau", K::Item, mnuDesign, "Grau", "Shift+F1"},
    {mnuGelb, "mnuGelb", K::Item, mnuDesign, "Gelb", "Shift+F2"},
    {mnuBlau, "mnuBlau", K::Item, mnuDesign, "Blau", "Shift+F3"},
    {mnuGrun, "mnuGrun", K::Item, mnuDesign, "Grün", "Shift+F4"},
    {mnuRot, "mnuRot", K::Item, mnuDesign, "Rot", "Shift+F5"},
    {mnuRosa, "mnuRosa", K::Item, mnuDesign, "Rosa", "Shift+F6"},
    {LinieDesign, "LinieDesign", K::Separator, mnuBearbeiten, "-", ""},
    {mnuStandardeinstellungen, "mnuStandardeinstellungen", K::Item, mnuBearbeiten, "Einstellungen...",
     "Ctrl+E"},
    {LinieNurText, "LinieNurText", K::Separator, mnuBearbeiten, "-", ""},
    {mnuTextkleiner, "mnuTextkleiner", K::Item, mnuBearbeiten, "Text kleiner   (Zoom)", "F11"},
    {mnuTextgroesser, "mnuTextgroesser", K::Item, mnuBearbeiten, "Text größer   (Zoom)", "F12"},
    {mnuTextStandard, "mnuTextStandard", K::Item, mnuBearbeiten, "Text Standard", ""},
    {Linie2, "Linie2", K::Separator, mnuBearbeiten, "-", ""},
    {mnuZwischenablage, "mnuZwischenablage", K::Item, mnuBearbeiten, "Zwischenablage...", ""},
    {mnuDatei1, "mnuDatei1", K::Item, mnuBearbeiten, "Standardprogramm", "F2"},
    {mnuDatei2, "mnuDatei2", K::Item, mnuBearbeiten, "Word", "F3"},
    {mnuDatei3, "mnuDatei3", K::Item, mnuBearbeiten, "Wordpad", "F4"},
    {mnuDatei4, "mnuDatei4", K::Item, mnuBearbeiten, "Notepad Editor", "F5"},
    {mnuDatei5, "mnuDatei5", K::Item, mnuBearbeiten, "Excel", "F6"},
    {mnuEMail, "mnuEMail", K::Item, mnuBearbeiten, "E-Mail", "F7"},

    {mnuHilfe, "mnuHilfe", K::TopLevel, {}, "&?", ""},
    {mnuHilfe2, "mnuHilfe2", K::Item, mnuHilfe, "Hilfe", "F1"},
    {mnuInfo, "mnuInfo", K::Item, mnuHilfe, "Inf&o", ""},
    {mnuHomepage, "mnuHomepage", K::Item, mnuHilfe, kHomepage, ""},
    {mnuDateiOrdner, "mnuDateiOrdner", K::Item, mnuHilfe, "Datei-Ordner", ""},
    {mnuProgrammOrdner, "mnuProgrammOrdner", K::Item, mnuHilfe, "Programm-Ordner   (Dateimanager)", ""},
    {LinieOrdner, "LinieOrdner", K::Separator, mnuHilfe, "-", ""},
    {mnuKatechismus, "mnuKatechismus", K::Item, mnuHilfe, "Der kleine Katechismus", ""},
}};

constexpr bool tableFollowsEnum()
{
    for (std::size_t i = 0; i < kTable.size(); ++i)
        if (static_cast<std::size_t>(kTable[i].id) != i)
            return false;
    return true;
}
static_assert(tableFollowsEnum(), "menu table rows must be in MenuId order");

} // namespace

const std::array<MenuEntry, kMenuCount>& menuTable()
{
    return kTable;
}

const MenuEntry& menuEntry(MenuId id)
{
    return kTable[static_cast<std::size_t>(id)];
}

MenuId recentMenu(int number)
{
    return static_cast<MenuId>(static_cast<int>(MenuId::mnuRecent1) - (number - 1));
}

} // namespace velunor
