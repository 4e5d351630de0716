#pragma once
// The nine files last picked in the open dialog, kept in section "Merk_Liste"
// as "Recent1" (oldest) to "Recent9", shown at the foot of the file menu.

#include <string_view>

namespace velunor {

class FrmTip;
class SettingsStore;

// Rebuilds the menu entries from the store; returns how many there are.
int RecentDateien(FrmTip& form);

// Writes the path as the newest entry, after the entries stored now; a full
// list drops its oldest first.
void addRecentFile(FrmTip& form, std::string_view path);

// Moves entries 2 to 9 down to 1 to 8; entry 9 keeps its value for the caller.
void Runterruecken(SettingsStore& store);

// Opens entry number Recentindex (1 … 9).
void Recentindexlesen(FrmTip& form, int Recentindex);

// Shows the list and, once the user agrees, deletes it.
void mnuRecentListeloeschen_Click(FrmTip& form);

} // namespace velunor
