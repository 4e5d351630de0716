#pragma once
// The nine files last picked in the open dialog, kept in section "Merk_Liste"
// as "Recent1" (oldest) to "Recent9", shown at the foot of the file menu.

#include <string_view>

namespace velunor {

class FrmTip;

// Rebuilds the menu entries from the store and counts them into Recentzahl.
void RecentDateien(FrmTip& form);

} // namespace velunor
