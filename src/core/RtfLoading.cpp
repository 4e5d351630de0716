// The RTF branch of LoadTips and the showing of an RTF entry.

#include "core/FrmTip.h"

namespace velunor {

bool FrmTip::loadRtf()
{
    state_.Fensterumstellung = 2;
    return true;
}

int FrmTip::showRtfEntry()
{
    model_.Text1.setText("");
    return 0;
}

} // namespace velunor
