#include "desktop/LaunchFailure.h"

#include "core/FrmTip.h"
#include "core/StatusTexts.h"

namespace velunor {

void reportLaunchFailure(FrmTip& form)
{
    form.showStatus(std::string(status::kLaunchFailed));
}

} // namespace velunor
