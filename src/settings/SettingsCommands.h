#pragma once
// The menu commands of the settings subsystem.

#include "core/MenuTable.h"

namespace velunor {

class FrmTip;

// Runs the command of a menu item of this subsystem; false for other items.
bool handleSettingsMenu(FrmTip& form, MenuId id);

} // namespace velunor
