#pragma once

#include <string>

namespace velunor {

class FrmTip;

// The running program's file; the product name in the program folder when
// the program was not told where it runs from.
std::string programFile(FrmTip& form);

} // namespace velunor
