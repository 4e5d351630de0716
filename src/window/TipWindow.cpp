#include "window/TipWindow.h"

#include "desktop/DesktopCommands.h"
#include "files/FileCommands.h"
#include "files/OpenCommands.h"
#include "files/RecentFiles.h"
#include "settings/HoverFeedback.h"
#include "settings/MenuSynchronisation.h"
#include "settings/OptionMenus.h"
#include "settings/SettingsCommands.h"
#include "settings/SettingsReset.h"
#include "settings/TextZoom.h"
#include "settings/WindowLayout.h"

namespace velunor {

TipWindow::TipWindow(Services services) : FrmTip(std::move(services), *this) {}

void TipWindow::followOptions()
{
    Menuechecken(*this);
}

void TipWindow::followShortcuts()
{
    Symbolchecken(*this);
}

void TipWindow::followRecentFiles()
{
    RecentDateien(*this);
}

void TipWindow::openNamedFile(const std::string& path)
{
    openChosenFile(*this, path);
}

void TipWindow::menuClicked(MenuId id)
{
    switch (id) {
    case MenuId::mnuBeenden:
        cmdOK_Click();
        return;
    case MenuId::mnuAktualisieren:
        einlesen();
        return;
    case MenuId::mnuStandardeinstellungen:
        // Forgetting the options forgets the recent files too, then the
        // window reads its file and follows the defaults.
        if (mnuStandardeinstellungen_Click(*this)) {
            if (model().menu(MenuId::mnuRecent1).visible)
                mnuRecentListeloeschen_Click(*this);
            einlesen();
            Menuechecken(*this);
        }
        return;
    case MenuId::mnuSuchen:
        openFindBar();
        return;
    case MenuId::mnuWeiter:
        CommandVor_Click();
        return;
    case MenuId::mnuZurueck:
        CommandZurueck_Click();
        return;
    default:
        break;
    }
    handleSettingsMenu(*this, id) || handleFileMenu(*this, id) || handleDesktopMenu(*this, id);
}

void TipWindow::controlClicked(ControlId id)
{
    using enum ControlId;
    switch (id) {
    case cmdOK:
    case LabelBeenden:
        cmdOK_Click();
        break;
    case cmdNextTip:
    case LabelVers:
        cmdNextTip_Click();
        break;
    case CommandVor:
    case Labelvor:
        CommandVor_Click();
        break;
    case CommandZurueck:
    case Labelzurueck:
        CommandZurueck_Click();
        break;
    default:
        break;
    }
}

void TipWindow::checkBoxClicked(bool ticked)
{
    setCheckBox(ticked ? CheckState::Checked : CheckState::Unchecked);
}

void TipWindow::Form_KeyUp(Key key, int shift)
{
    if (key == Key::Escape)
        stopLoadAndAdvance();
    else if (const std::optional<MenuId> command = keyCommand(key, shift))
        menuClicked(*command);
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

void TipWindow::mouseMoved(ControlId id)
{
    using enum ControlId;
    switch (id) {
    case Labelzurueck:
        Labelzurueck_MouseMove(*this);
        break;
    case Labelvor:
        Labelvor_MouseMove(*this);
        break;
    case LabelVers:
        LabelVers_MouseMove(*this);
        break;
    case LabelBeenden:
        LabelBeenden_MouseMove(*this);
        break;
    case CommandVor:
        CommandVor_MouseMove(*this);
        break;
    default:
        break; // no other control reacts to the mouse
    }
}

void TipWindow::formMouseMoved()
{
    Form_MouseMove(*this);
}

} // namespace velunor
