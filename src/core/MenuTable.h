#pragma once
// The menu bar of the window as one table: every item with its parent, caption
// and shortcut, in menu order. The window model and the Qt layer both read it.

#include <array>
#include <cstddef>
#include <optional>
#include <string_view>

namespace velunor {

enum class MenuId {
    mnuDatei,
    mnuOeffnen,
    mnuOrdnerOeffnen,
    mnuFavoriten,
    mnuStandard,
    mnuOeffnenNurText,
    mnuOeffnenRTFText,
    mnuHTMLText,
    LinieStandard,
    mnuBeispieltext,
    mnuEntpacken,
    mnuStartdatei,
    mnuStartdateiEinAus,
    mnuStartdateiwaehlen,
    mnuKopienach,
    mnuDrucken,
    mnuBeenden,
    LinieRecent,
    mnuRecent9,
    mnuRecent8,
    mnuRecent7,
    mnuRecent6,
    mnuRecent5,
    mnuRecent4,
    mnuRecent3,
    mnuRecent2,
    mnuRecent1,
    mnuRecentListeloeschen,

    mnuBearbeiten,
    mnuKopieren,
    Linie1,
    mnuAktualisieren,
    mnuSuchen,
    mnuWeiter,
    mnuZurueck,
    LinieMerken,
    mnuMerken,
    mnuEinWortProTag,
    mnuOhneWiederholung,
    mnuNurKurzeEintraege,
    mnuNurLangeEintraege,
    mnuQuellen,
    LinieAktu,
    mnuHTMLSekunden,
    mnuHTMLSekunden5,
    mnuHTMLSekunden10,
    mnuHTMLSekunden15,
    mnuHTMLSekunden20,
    mnuHTMLSekunden30,
    mnuHTMLSekunden60,
    mnuHTMLSekunden180,
    LinieHntergrund,
    mnuSymbolDesktop,
    mnuSymbolAutostart,
    mnuMitteilung,
    mnuMitteilungAuch,
    mnuMitteilungAuchAus,
    mnuMitteilungStuendlich,
    mnuMitteilungAlle3Stunden,
    mnuMitteilungTaeglich9,
    LinieFenster,
    mnuFensterposition,
    Standard,
    mnuDesign,
    mnuDesign1,
    mnuDesign2,
    mnuGrau,
    mnuGelb,
    mnuBlau,
    mnuGrun,
    mnuRot,
    mnuRosa,
    LinieDesign,
    mnuStandardeinstellungen,
    LinieNurText,
    mnuTextkleiner,
    mnuTextgroesser,
    mnuTextStandard,
    Linie2,
    mnuZwischenablage,
    mnuDatei1,
    mnuDatei2,
    mnuDatei3,
    mnuDatei4,
    mnuDatei5,
    mnuEMail,

    mnuHilfe,
    mnuHilfe2,
    mnuInfo,
    mnuHomepage,
    mnuDateiOrdner,
    mnuProgrammOrdner,
    LinieOrdner,
    mnuKatechismus,

    Count
};

constexpr std::size_t kMenuCount = static_cast<std::size_t>(MenuId::Count);

enum class MenuKind { TopLevel, Submenu, Item, Separator };

struct MenuEntry {
    MenuId id;
    std::string_view name; // the item's name in code and in the accessibility tree
    MenuKind kind;
    std::optional<MenuId> parent;
    std::string_view caption;  // with '&' before the access key
    std::string_view shortcut; // in Qt's portable key-sequence text, empty for none
    // An item that can carry a check mark (an option, a choice of several):
    // shown as a check item also while unticked.
    bool checkItem = false;
};

// The web address of the maker, shown as the caption of mnuHomepage.
inline constexpr std::string_view kHomepage = "https://velunor-le.example.org/";

const std::array<MenuEntry, kMenuCount>& menuTable();
const MenuEntry& menuEntry(MenuId id);

// mnuRecent1 … mnuRecent9 by number.
MenuId recentMenu(int number);
// mnuHTMLSekunden5 … mnuHTMLSekunden180 with their seconds.
struct SecondsItem {
    MenuId id;
    int seconds;
};
inline constexpr std::array<SecondsItem, 7> kSecondsItems = {{
    {MenuId::mnuHTMLSekunden5, 5},
    {MenuId::mnuHTMLSekunden10, 10},
    {MenuId::mnuHTMLSekunden15, 15},
    {MenuId::mnuHTMLSekunden20, 20},
    {MenuId::mnuHTMLSekunden30, 30},
    {MenuId::mnuHTMLSekunden60, 60},
    {MenuId::mnuHTMLSekunden180, 180},
}};

} // namespace velunor
