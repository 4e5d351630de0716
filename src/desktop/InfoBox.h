#pragma once

#include <string>

namespace velunor {

class FrmTip;

// Product, folder, a short description and the two tip files last used, with
// their sizes and dates of change.
std::string infoText(FrmTip& form);

// Shows the info text in a message box.
void mnuInfo_Click(FrmTip& form);

} // namespace velunor
