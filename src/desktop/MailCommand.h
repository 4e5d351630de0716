#pragma once

namespace velunor {

class FrmTip;

// Copies the entry and opens a new mail whose subject tells how to paste it
// and whose body holds its plain text.
void mnuEMail_Click(FrmTip& form);

} // namespace velunor
