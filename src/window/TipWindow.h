#pragma once
// The complete window: the core procedures together with those of the
// settings, file and desktop subsystems, and the routing of every menu item,
// click and resize to the procedure that handles it.

#include "core/FrmTip.h"

namespace velunor {

class TipWindow : public FrmTip {
public:
    using FrmTip::FrmTip;

    void Menuechecken() override;
    void Symbolchecken() override;
    void RecentDateien() override;
    void chkLoadTipsAtStartup_Click() override;
    void mnuTextkleiner() override;
    void mnuTextgroesser() override;
    void mnuOeffnenNurText() override;
    void mnuOeffnenRTFText() override;
    void mnuRecentListeloeschen() override;

    void menuClicked(MenuId id);
    void controlClicked(ControlId id);
    // The user changed the "RTF-Fenster" box to this state.
    void checkBoxClicked(bool ticked);
    void Form_Resize(TwipsSize inner, double statusBarHeight);
    // The mouse moved over a control, or over the window's free area.
    void mouseMoved(ControlId id);
    void formMouseMoved();
};

} // namespace velunor
