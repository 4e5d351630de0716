#include "desktop/DesktopCommands.h"

#include "core/FrmTip.h"

namespace velunor {

bool handleDesktopMenu(FrmTip&, MenuId)
{
    return false;
}

void Symbolchecken(FrmTip&) {}

} // namespace velunor
