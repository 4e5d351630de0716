#pragma once
// Choosing a tip file in a dialog: the open command, which also remembers
// every pick in the recent-file list, and the choice of the start file.

namespace velunor {

class FrmTip;

void mnuOeffnen_Click(FrmTip& form);
void mnuStartdateiwaehlen_Click(FrmTip& form);

} // namespace velunor
