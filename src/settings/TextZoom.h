#pragma once
// Text zoom, remembered per kind of file: plain text as a size in points,
// RTF as an offset in half-points added to the entry's own sizes.

namespace velunor {

class FrmTip;

void mnuTextgroesser_Click(FrmTip& form);
void mnuTextkleiner_Click(FrmTip& form);
void mnuTextStandard_Click(FrmTip& form);

} // namespace velunor
