#pragma once

namespace velunor {

class FrmTip;

// Selects the whole entry and puts it on the clipboard: as RTF alone when the
// "RTF-Fenster" box is not clear and the RTF paragraphs are active, else as
// plain text alone. False when the clipboard did not take it.
bool mnuKopieren_Click(FrmTip& form);

} // namespace velunor
