#include "desktop/LaunchFailure.h"

#include "core/FrmTip.h"
#include "core/StatusTexts.h"

namespace velunor {

void reportLaunchFailure(FrmTip& form)
{
    const bool itself = form.services().shell.lastStartWasItself();
    form.showStatus(std::string(itself ? status::kNoEditor : status::kLaunchFailed));
}

} // namespace velunor
