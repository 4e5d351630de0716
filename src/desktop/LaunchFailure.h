#pragma once

#include "services/Shell.h"

namespace velunor {

class FrmTip;

// Tells the user in the status bar that something could not be started, and
// why where the outcome says more.
void reportLaunchFailure(FrmTip& form, LaunchOutcome outcome);

} // namespace velunor
