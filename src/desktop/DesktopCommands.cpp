#include "desktop/DesktopCommands.h"

#include "core/FrmTip.h"
#include "desktop/CopyCommand.h"
#include "desktop/GreetingTimerUnits.h"
#include "desktop/HelpCommand.h"
#include "desktop/InfoBox.h"
#include "desktop/MailCommand.h"
#include "desktop/PrintCommand.h"
#include "desktop/ProgramLaunchers.h"
#include "desktop/ScheduledGreeting.h"

namespace velunor {

bool handleDesktopMenu(FrmTip& form, MenuId id)
{
    using enum MenuId;
    switch (id) {
    case mnuKopienach:
    case mnuDatei1:
        mnuDatei1_Click(form);
        return true;
    case mnuDatei2:
        mnuDatei2_Click(form);
        return true;
    case mnuDatei3:
        mnuDatei3_Click(form);
        return true;
    case mnuDatei4:
        mnuDatei4_Click(form);
        return true;
    case mnuDatei5:
        mnuDatei5_Click(form);
        return true;
    case mnuZwischenablage:
        mnuZwischenablage_Click(form);
        return true;
    case mnuHomepage:
        mnuHomepage_Click(form);
        return true;
    case mnuDateiOrdner:
        mnuDateiOrdner_Click(form);
        return true;
    case mnuProgrammOrdner:
        mnuProgrammOrdner_Click(form);
        return true;
    case mnuKatechismus:
        mnuKatechismus_Click(form);
        return true;
    case mnuKopieren:
        mnuKopieren_Click(form);
        return true;
    case mnuEMail:
        mnuEMail_Click(form);
        return true;
    case mnuDrucken:
        mnuDrucken_Click(form);
        return true;
    case mnuSymbolDesktop:
        SymbolDesktopSchalten(form);
        Symbolchecken(form);
        return true;
    case mnuSymbolAutostart:
        SymbolAutostartSchalten(form);
        Symbolchecken(form);
        return true;
    case mnuMitteilung:
        MitteilungSchalten(form);
        return true;
    case mnuMitteilungAuchAus:
        MitteilungAuchWaehlen(form, GreetingSchedule::Off);
        return true;
    case mnuMitteilungStuendlich:
        MitteilungAuchWaehlen(form, GreetingSchedule::Hourly);
        return true;
    case mnuMitteilungAlle3Stunden:
        MitteilungAuchWaehlen(form, GreetingSchedule::EveryThreeHours);
        return true;
    case mnuMitteilungTaeglich9:
        MitteilungAuchWaehlen(form, GreetingSchedule::DailyAtNine);
        return true;
    case mnuHilfe2:
        mnuHilfe2_Click(form);
        return true;
    case mnuInfo:
        mnuInfo_Click(form);
        return true;
    default:
        return false;
    }
}

} // namespace velunor
