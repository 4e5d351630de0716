#include "settings/OptionMenus.h"

#include "core/FrmTip.h"
#include "core/Options.h"
#include "settings/MenuSynchronisation.h"

namespace velunor {

void mnuHTMLSekunden_Click(FrmTip& form, int seconds)
{
    bool checked = false;
    for (const SecondsItem& item : kSecondsItems)
        if (item.seconds == seconds)
            checked = form.model().menu(item.id).checked;
    (void)option::kSekunden.save(form.services().settings, checked ? "0" : std::to_string(seconds));
    Menuechecken(form);
}

void mnuStartdateiEinAus_Click(FrmTip& form)
{
    const bool on = form.model().menu(MenuId::mnuStartdateiEinAus).checked;
    (void)option::kStartdateiEinAus.save(form.services().settings, on ? "0" : "1");
    Menuechecken(form);
}

void switchOption(FrmTip& form, MenuId item, const NumberOption& option)
{
    const bool on = form.model().menu(item).checked;
    (void)option.save(form.services().settings, on ? "0" : "1");
    Menuechecken(form);
}

void mnuEinWortProTag_Click(FrmTip& form)
{
    switchOption(form, MenuId::mnuEinWortProTag, option::kEinWortProTag);
    if (form.model().menu(MenuId::mnuEinWortProTag).checked)
        form.showWordOfTheDay();
}

void switchLengthFilter(FrmTip& form, MenuId item)
{
    const bool on = !form.model().menu(item).checked;
    SettingsStore& store = form.services().settings;
    const bool shortOnly = item == MenuId::mnuNurKurzeEintraege;
    (void)option::kNurKurzeEintraege.save(store, on && shortOnly ? "1" : "0");
    (void)option::kNurLangeEintraege.save(store, on && !shortOnly ? "1" : "0");
    Menuechecken(form);
    form.filterChanged();
}

void mnuFensterposition_Click(FrmTip& form)
{
    WindowModel& model = form.model();
    SettingsStore& store = form.services().settings;
    MenuItemState& item = model.menu(MenuId::mnuFensterposition);
    const StrictNumberOption keys[] = {option::kFensterPosLinks, option::kFensterPosOben,
                                       option::kFensterPosWeite, option::kFensterPosHoehe};
    // The check mark says what is stored, also when a save failed.
    bool saved = true;
    if (item.checked) {
        for (const StrictNumberOption& key : keys)
            saved = key.save(store, "0") && saved;
        item.checked = !saved;
        return;
    }
    const TwipsRect& g = model.geometry;
    const double values[] = {g.left, g.top, g.width, g.height};
    for (std::size_t i = 0; i < 4; ++i)
        saved = keys[i].save(store, numberText(static_cast<float>(values[i]))) && saved;
    item.checked = saved;
}

} // namespace velunor
