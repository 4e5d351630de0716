#pragma once
// A window on fake services whose environment points HOME at a temporary
// folder, so that shortcuts land there and nowhere else.

#include "support/FormFixture.h"

#include <map>

namespace velunor::test {

class DesktopFixture : public FormFixture {
protected:
    DesktopFixture() { rebuild(); }

    // A new window that sees the current environment and program file.
    void rebuild()
    {
        Services desktop = services();
        desktop.programFile = programFileName;
        desktop.environment = [this](std::string_view name) -> std::optional<std::string> {
            const auto it = environment.find(std::string(name));
            if (it == environment.end())
                return std::nullopt;
            return it->second;
        };
        form = std::make_unique<TipWindow>(desktop);
    }

    void click(MenuId id) { form->menuClicked(id); }
    bool ticked(MenuId id) const { return form->model().menu(id).checked; }

    TempFolder home;
    std::map<std::string, std::string> environment{{"HOME", home.string()}};
    std::string programFileName = programFile("Velunor_LE");
};

} // namespace velunor::test
