#pragma once
// The program's shortcuts on the desktop and in the autostart folder, the
// two menu items whose check marks show whether they exist, and the item that
// makes the autostart entry greet with a notification.

namespace velunor {

class FrmTip;

// Ticks the two items by whether their shortcut files exist, and the
// notification item and its schedule by their options.
void Symbolchecken(FrmTip& form);

// Removes the shortcut when its item is ticked, else writes it; then checks again.
void SymbolDesktopSchalten(FrmTip& form);
void SymbolAutostartSchalten(FrmTip& form);

// Writes the shortcut, replacing one of the same name.
void SymbolDesktopErstellen(FrmTip& form);
void SymbolAutostartErstellen(FrmTip& form);

// Switches "Begrüßung als Mitteilung" and rewrites an existing autostart
// entry to match; then checks again.
void MitteilungSchalten(FrmTip& form);

} // namespace velunor
