// Every menu item the window ever ticks is a check item in the menu table, so
// that the menu shows it as a switch also while it is unticked; and every
// check item can be ticked.

#include "DesktopFixture.h"

#include <set>

namespace velunor::test {
namespace {

using CheckItems = DesktopFixture;

TEST_F(CheckItems, EveryItemTheWindowTicksIsACheckItemAndNoOther)
{
    // A user manager to take the greeting's schedule.
    folders.userUnits = (home.path() / ".config/systemd/user").string();
    shell.installed.push_back("systemctl");
    rebuild();
    start();
    std::set<MenuId> ticked;
    auto noteTicked = [&] {
        for (const MenuEntry& entry : menuTable())
            if (form->model().menu(entry.id).checked)
                ticked.insert(entry.id);
    };
    noteTicked();
    // Each option once on; the design and the interval once for each choice.
    std::vector<MenuId> clicks = {MenuId::mnuSymbolDesktop,
                                  MenuId::mnuSymbolAutostart,
                                  MenuId::mnuMitteilung,
                                  MenuId::mnuFensterposition,
                                  MenuId::mnuStartdateiEinAus,
                                  MenuId::mnuEinWortProTag,
                                  MenuId::mnuOhneWiederholung,
                                  MenuId::mnuDesign2,
                                  MenuId::mnuDesign1,
                                  MenuId::mnuNurKurzeEintraege,
                                  MenuId::mnuNurLangeEintraege,
                                  MenuId::mnuMitteilungStuendlich,
                                  MenuId::mnuMitteilungAlle3Stunden,
                                  MenuId::mnuMitteilungTaeglich9,
                                  MenuId::mnuMitteilungAuchAus};
    for (const SecondsItem& item : kSecondsItems)
        clicks.push_back(item.id);
    for (MenuId id : clicks) {
        click(id);
        noteTicked();
    }

    std::set<MenuId> checkItems;
    for (const MenuEntry& entry : menuTable())
        if (entry.checkItem)
            checkItems.insert(entry.id);
    for (MenuId id : ticked)
        EXPECT_TRUE(menuEntry(id).checkItem) << menuEntry(id).name << " is ticked but no check item";
    for (MenuId id : checkItems)
        EXPECT_TRUE(ticked.contains(id)) << menuEntry(id).name << " is a check item never ticked";
}

} // namespace
} // namespace velunor::test
