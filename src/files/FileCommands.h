#pragma once
// The commands of the tip-file subsystem: the open dialogs, the default
// files, the recent-file list, the sample file, content packages and the
// favourites.

#include "core/MenuTable.h"

namespace velunor {

class FrmTip;

// Runs the command of a menu item of this subsystem; false for other items.
bool handleFileMenu(FrmTip& form, MenuId id);

void mnuOeffnenNurText_Click(FrmTip& form);
void mnuOeffnenRTFText_Click(FrmTip& form);

} // namespace velunor
