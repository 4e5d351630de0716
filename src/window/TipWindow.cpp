#include "window/TipWindow.h"

#include "settings/MenuSynchronisation.h"
#include "settings/OptionMenus.h"
#include "settings/WindowLayout.h"

namespace velunor {

void TipWindow::Menüchecken()
{
    velunor::Menüchecken(*this);
}

void TipWindow::chkLoadTipsAtStartup_Click()
{
    velunor::chkLoadTipsAtStartup_Click(*this);
}

void TipWindow::menuClicked(MenuId id)
{
    using enum MenuId;
    for (const SecondsItem& item : kSecondsItems) {
        if (item.id == id) {
            mnuHTMLSekunden_Click(*this, item.seconds);
            return;
        }
    }
    switch (id) {
    case mnuBeenden: cmdOK_Click(); break;
    case mnuAktualisieren: mnuAktualisieren_Click(); break;
    case mnuStartdateiEinAus: mnuStartdateiEinAus_Click(*this); break;
    case mnuFensterposition: mnuFensterposition_Click(*this); break;
    default: break;
    }
}

void TipWindow::controlClicked(ControlId id)
{
    using enum ControlId;
    switch (id) {
    case cmdOK:
    case LabelBeenden: cmdOK_Click(); break;
    case cmdNextTip:
    case LabelVers: cmdNextTip_Click(); break;
    case CommandVor:
    case Labelvor: CommandVor_Click(); break;
    case CommandZurück:
    case Labelzurück: CommandZurück_Click(); break;
    default: break;
    }
}

void TipWindow::checkBoxClicked(int value)
{
    setCheckBox(value);
}

void TipWindow::Form_Resize(TwipsSize inner, double statusBarHeight)
{
    LayoutInput input{inner, statusBarHeight, {}};
    for (std::size_t i = 0; i < kControlCount; ++i)
        input.places[i] = model().controls[i].place;
    const auto places = layoutWindow(input);
    for (std::size_t i = 0; i < kControlCount; ++i)
        model().controls[i].place = places[i];
}

} // namespace velunor
