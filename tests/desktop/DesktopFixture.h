#pragma once
// A window on fake services whose desktop and autostart folders lie in a
// temporary home, so that shortcuts land there and nowhere else.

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

    // A new window that sees the current folders and program file.
    void rebuild()
    {
        Services desktop = services();
        desktop.programFile = programFileName;
        form = std::make_unique<TipWindow>(desktop);
    }

    void click(MenuId id) { form->menuClicked(id); }
    bool ticked(MenuId id) const { return form->model().menu(id).checked; }

    TempFolder home;
    std::string programFileName = programFile("Velunor_LE");
};

} // namespace velunor::test
