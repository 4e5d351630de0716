#pragma once
// "Bearbeiten > Quellen...": which files of the open folder are drawn from,
// and with which share.

namespace velunor {

class FrmTip;

// Lists the folder's files in the shares dialog, stores what the user left
// there for this folder and draws anew; without an open folder it says how to open one.
void mnuQuellen_Click(FrmTip& form);

} // namespace velunor
