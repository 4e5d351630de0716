#include "files/FileCommands.h"

#include "core/FrmTip.h"

namespace velunor {

void mnuÖffnenNurText_Click(FrmTip& form)
{
    form.state().Buch = form.programPath(kDefaultTextFile);
    form.einlesen();
}

void mnuÖffnenRTFText_Click(FrmTip& form)
{
    form.state().Buch = form.programPath(kDefaultRtfFile);
    form.einlesen();
}

bool handleFileMenu(FrmTip& form, MenuId id)
{
    switch (id) {
    case MenuId::mnuÖffnenNurText: mnuÖffnenNurText_Click(form); return true;
    case MenuId::mnuÖffnenRTFText: mnuÖffnenRTFText_Click(form); return true;
    default: return false;
    }
}

} // namespace velunor
