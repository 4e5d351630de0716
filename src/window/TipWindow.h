#pragma once
// The complete window: the window's logic together with the settings, file
// and desktop subsystems. It routes every menu item, click, key and resize to
// the procedure that handles it, and answers the logic's hooks from the
// subsystems.

#include "core/FrmTip.h"
#include "core/WindowHooks.h"
#include "window/KeyCommands.h"

namespace velunor {

// The hooks come first among the bases: the logic holds on to them from its construction on.
class TipWindow : private WindowHooks, public FrmTip {
public:
    explicit TipWindow(Services services);

    void menuClicked(MenuId id);
    void controlClicked(ControlId id);
    // The user changed the "RTF-Fenster" box to this state.
    void checkBoxClicked(bool ticked);
    void Form_KeyUp(Key key, int shift);
    void Form_Resize(TwipsSize inner, double statusBarHeight);
    // The mouse moved over a control, or over the window's free area.
    void mouseMoved(ControlId id);
    void formMouseMoved();

private:
    void followOptions() override;
    void followShortcuts() override;
    void followRecentFiles() override;
    void openNamedFile(const std::string& path) override;
};

} // namespace velunor
