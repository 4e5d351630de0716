#pragma once

namespace velunor {

class FrmTip;

// Tells the user in the status bar that something could not be started.
void reportLaunchFailure(FrmTip& form);

} // namespace velunor
