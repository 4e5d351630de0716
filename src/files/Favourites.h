#pragma once
// The user's favourites: "Merken" keeps the shown entry in a tip file of its
// own in the tip folder, "Favoriten" opens that file like any tip file.

namespace velunor {

class FrmTip;

void mnuMerken_Click(FrmTip& form);
void mnuFavoriten_Click(FrmTip& form);

} // namespace velunor
