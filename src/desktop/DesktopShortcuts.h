#pragma once
// The program's shortcuts on the desktop and in the autostart folder, and the
// two menu items whose check marks show whether they exist.

namespace velunor {

class FrmTip;

// Ticks the two items by whether their shortcut files exist.
void Symbolchecken(FrmTip& form);

// Removes the shortcut when its item is ticked, else writes it; then checks again.
void SymbolDesktopSchalten(FrmTip& form);
void SymbolAutostartSchalten(FrmTip& form);

// Writes the shortcut, replacing one of the same name.
void SymbolDesktopErstellen(FrmTip& form);
void SymbolAutostartErstellen(FrmTip& form);

} // namespace velunor
