#pragma once
// A window on fake services whose desktop and autostart folders lie in a
// temporary home, so that shortcuts land there and nowhere else. Shortcuts
// are the system's own, desktop entries on Linux and shell links on Windows,
// unless a test gives the window others.

#include "support/FormFixture.h"

#ifdef _WIN32
#include "platform/windows/ShellLinkFiles.h"
#else
#include "platform/DesktopEntryFiles.h"
#endif

namespace velunor::test {

#ifdef _WIN32
using SystemShortcutFiles = ShellLinkFiles;
#else
using SystemShortcutFiles = DesktopEntryFiles;
#endif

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
    SystemShortcutFiles systemShortcuts{files};
    ShortcutFiles* shortcuts = &systemShortcuts;
};

} // namespace velunor::test
