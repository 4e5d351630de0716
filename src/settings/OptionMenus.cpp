#include "settings/OptionMenus.h"

#include "core/FrmTip.h"
#include "core/Options.h"
#include "platform/FileSystem.h"

namespace velunor {

void mnuHTMLSekunden_Click(FrmTip& form, int seconds)
{
    bool checked = false;
    for (const SecondsItem& item : kSecondsItems)
        if (item.seconds == seconds)
            checked = form.model().menu(item.id).checked;
    saveOption(form.services().settings, key::kSekunden, checked ? "0" : std::to_string(seconds));
    form.Menuechecken();
}

void mnuStartdateiEinAus_Click(FrmTip& form)
{
    const bool on = form.model().menu(MenuId::mnuStartdateiEinAus).checked;
    saveOption(form.services().settings, key::kStartdateiEinAus, on ? "0" : "1");
    form.Menuechecken();
}

void chkLoadTipsAtStartup_Click(FrmTip& form)
{
    const bool plainText = form.model().checkBoxValue == Unchecked;
    std::string& buch = form.state().Buch;
    buch = readOption(form.services().settings, plainText ? key::kDatei1 : key::kDatei2, "0");
    if (!fileExists(buch))
        buch = form.programPath(plainText ? kDefaultTextFile : kDefaultRtfFile);
    form.einlesen();
}

void mnuFensterposition_Click(FrmTip& form)
{
    WindowModel& model = form.model();
    SettingsStore& store = form.services().settings;
    MenuItemState& item = model.menu(MenuId::mnuFensterposition);
    const std::string_view keys[] = {key::kFensterPosLinks, key::kFensterPosOben, key::kFensterPosWeite,
                                     key::kFensterPosHoehe};
    // The check mark says what is stored, also when a save failed.
    bool saved = true;
    if (item.checked) {
        for (std::string_view name : keys)
            saved = saveOption(store, name, "0") && saved;
        item.checked = !saved;
        return;
    }
    const TwipsRect& g = model.geometry;
    const double values[] = {g.left, g.top, g.width, g.height};
    for (std::size_t i = 0; i < 4; ++i)
        saved = saveOption(store, keys[i], numberText(static_cast<float>(values[i]))) && saved;
    item.checked = saved;
}

} // namespace velunor
