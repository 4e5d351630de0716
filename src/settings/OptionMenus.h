#pragma once
// The option controls that save their choice the moment they are used: the
// auto-advance interval, the start-file switch and the saved window position.

namespace velunor {

class FrmTip;

void mnuHTMLSekunden_Click(FrmTip& form, int seconds);
void mnuStartdateiEinAus_Click(FrmTip& form);
void mnuFensterposition_Click(FrmTip& form);

} // namespace velunor
