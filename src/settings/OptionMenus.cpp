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
    (void)option::kSekunden.save(form.services().settings, checked ? "0" : std::to_string(seconds));
    form.Menuechecken();
}

void mnuStartdateiEinAus_Click(FrmTip& form)
{
    const bool on = form.model().menu(MenuId::mnuStartdateiEinAus).checked;
    (void)option::kStartdateiEinAus.save(form.services().settings, on ? "0" : "1");
    form.Menuechecken();
}

void chkLoadTipsAtStartup_Click(FrmTip& form)
{
    const bool plainText = form.model().checkBoxValue == CheckState::Unchecked;
    std::string path = (plainText ? option::kDatei1 : option::kDatei2).read(form.services().settings);
    if (!fileExists(path))
        path = form.programPath(plainText ? kDefaultTextFile : kDefaultRtfFile);
    form.openFile(std::move(path));
}

void mnuFensterposition_Click(FrmTip& form)
{
    WindowModel& model = form.model();
    SettingsStore& store = form.services().settings;
    MenuItemState& item = model.menu(MenuId::mnuFensterposition);
    const StrictNumberOption keys[] = {option::kFensterPosLinks, option::kFensterPosOben,
                                       option::kFensterPosWeite, option::kFensterPosHoehe};
    if (item.checked) {
        for (const StrictNumberOption& key : keys)
            (void)key.save(store, "0");
        item.checked = false;
        return;
    }
    const TwipsRect& g = model.geometry;
    const double values[] = {g.left, g.top, g.width, g.height};
    for (std::size_t i = 0; i < 4; ++i)
        (void)keys[i].save(store, numberText(static_cast<float>(values[i])));
    item.checked = true;
}

} // namespace velunor
