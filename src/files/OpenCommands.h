#pragma once
// Choosing a tip file in a dialog: the open command, which also remembers
// every pick in the recent-file list, and the choice of the start file.

#include <string>

namespace velunor {

class FrmTip;

void mnuOeffnen_Click(FrmTip& form);
// A folder chosen in the folder dialog: its tip files become one source.
void mnuOrdnerOeffnen_Click(FrmTip& form);
// The open command's handling of a chosen file, also of one named at start.
void openChosenFile(FrmTip& form, const std::string& path);
void mnuStartdateiwaehlen_Click(FrmTip& form);

} // namespace velunor
