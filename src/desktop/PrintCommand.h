#pragma once

namespace velunor {

class FrmTip;

// Prints a picture of the window after the printer dialog.
void mnuDrucken_Click(FrmTip& form);

} // namespace velunor
