#include "desktop/LaunchFailure.h"

#include "core/FrmTip.h"
#include "core/StatusTexts.h"

namespace velunor {

void reportLaunchFailure(FrmTip& form, LaunchOutcome outcome)
{
    const bool itself = outcome == LaunchOutcome::Itself;
    form.showStatus(std::string(itself ? status::kNoEditor : status::kLaunchFailed));
}

} // namespace velunor
