#include "files/FileCommands.h"

#include "core/FrmTip.h"
#include "files/Favourites.h"
#include "files/OpenCommands.h"
#include "files/PackageUnpacking.h"
#include "files/RecentFiles.h"
#include "files/SampleFile.h"
#include "files/SourceShareCommand.h"

namespace velunor {

void mnuOeffnenNurText_Click(FrmTip& form)
{
    form.openFile(form.programPath(kDefaultTextFile));
}

void mnuOeffnenRTFText_Click(FrmTip& form)
{
    form.openFile(form.programPath(kDefaultRtfFile));
}

bool handleFileMenu(FrmTip& form, MenuId id)
{
    using enum MenuId;
    switch (id) {
    case mnuOeffnen:
        mnuOeffnen_Click(form);
        return true;
    case mnuOrdnerOeffnen:
        mnuOrdnerOeffnen_Click(form);
        return true;
    case mnuFavoriten:
        mnuFavoriten_Click(form);
        return true;
    case mnuMerken:
        mnuMerken_Click(form);
        return true;
    case mnuOeffnenNurText:
        mnuOeffnenNurText_Click(form);
        return true;
    case mnuOeffnenRTFText:
        mnuOeffnenRTFText_Click(form);
        return true;
    case mnuBeispieltext:
        mnuBeispieltext_Click(form);
        return true;
    case mnuEntpacken:
        mnuEntpacken_Click(form);
        return true;
    case mnuStartdateiwaehlen:
        mnuStartdateiwaehlen_Click(form);
        return true;
    case mnuRecentListeloeschen:
        mnuRecentListeloeschen_Click(form);
        return true;
    case mnuQuellen:
        mnuQuellen_Click(form);
        return true;
    default:
        for (int number = 1; number <= 9; ++number) {
            if (id == recentMenu(number)) {
                Recentindexlesen(form, number);
                return true;
            }
        }
        return false;
    }
}

} // namespace velunor
