#pragma once
// The commands that hand the tip file to the desktop: other programs, copy,
// e-mail, print, shortcuts, help and info.

#include "core/MenuTable.h"
#include "desktop/DesktopShortcuts.h"

namespace velunor {

class FrmTip;

// Runs the command of a menu item of this subsystem; false for other items.
bool handleDesktopMenu(FrmTip& form, MenuId id);

} // namespace velunor
