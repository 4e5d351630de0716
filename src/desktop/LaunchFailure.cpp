#include "desktop/LaunchFailure.h"

#include "core/FrmTip.h"

namespace velunor {

void reportLaunchFailure(FrmTip& form)
{
    form.model().panel1.text = kLaunchFailedMessage;
}

} // namespace velunor
