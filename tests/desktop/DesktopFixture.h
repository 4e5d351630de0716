#pragma once
// A window on fake services whose desktop and autostart folders lie in a
// temporary home, so that shortcuts land there and nowhere else. Shortcuts
// are the Linux desktop entries, unless a test gives the window others.

#include "platform/DesktopEntryFiles.h"
#include "support/FormFixture.h"

namespace velunor::test {

class DesktopFixture : public FormFixture {
protected:
    DesktopFixture()
    {
        folders.desktop = (home.path() / "Desktop").string();
        folders.autostart = (home.path() / ".config/autostart").string();
        rebuild();
    }

    // A new window that sees the current folders, program file and shortcut files.
    void rebuild()
    {
        Services desktop = FakeServices::services(folder.string(), clipboard, printer, *shortcuts);
        desktop.programFile = programFileName;
        form = std::make_unique<TipWindow>(desktop);
    }

    void click(MenuId id) { form->menuClicked(id); }
    bool ticked(MenuId id) const { return form->model().menu(id).checked; }

    TempFolder home;
    std::string programFileName = programFile("Velunor_LE");
    DesktopEntryFiles desktopEntries{files};
    ShortcutFiles* shortcuts = &desktopEntries;
};

} // namespace velunor::test
