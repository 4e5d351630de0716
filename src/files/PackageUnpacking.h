#pragma once
// Content packages: programs named "*entpacken*.exe" that unpack further tip
// files into the program folder. The user may have the folder copied first.

namespace velunor {

class FrmTip;

// Offers the backup copy, then starts the package whatever the answer.
void mnuEntpacken_Click(FrmTip& form);

} // namespace velunor
