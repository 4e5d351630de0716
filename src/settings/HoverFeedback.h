#pragma once
// The flat labels light up white under the mouse; every movement first puts
// all four back to the rest colour, the colour of the "RTF-Fenster" box.

namespace velunor {

class FrmTip;

// Puts the four flat labels back to the rest colour.
void StandardNull(FrmTip& form);

// Reactions to the mouse moving over the window's free area, one of the flat
// labels or the forward push button.
void Form_MouseMove(FrmTip& form);
void Labelzurueck_MouseMove(FrmTip& form);
void Labelvor_MouseMove(FrmTip& form);
void LabelVers_MouseMove(FrmTip& form);
void LabelBeenden_MouseMove(FrmTip& form);
void CommandVor_MouseMove(FrmTip& form);

} // namespace velunor
