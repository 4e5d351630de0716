#include "settings/SettingsCommands.h"

#include "core/FrmTip.h"
#include "core/Options.h"
#include "settings/MenuSynchronisation.h"
#include "settings/OptionMenus.h"
#include "settings/TextZoom.h"

namespace velunor {
namespace {

// The design and colour items save their values, then the window follows the store.
void saveDesign(FrmTip& form, std::initializer_list<std::pair<NumberOption, std::string_view>> values)
{
    for (const auto& [option, value] : values)
        (void)option.save(form.services().settings, value);
    Menuechecken(form);
}

} // namespace

bool handleSettingsMenu(FrmTip& form, MenuId id)
{
    for (const SecondsItem& item : kSecondsItems) {
        if (item.id == id) {
            mnuHTMLSekunden_Click(form, item.seconds);
            return true;
        }
    }
    using enum MenuId;
    switch (id) {
    case mnuStartdateiEinAus:
        mnuStartdateiEinAus_Click(form);
        return true;
    case mnuFensterposition:
        mnuFensterposition_Click(form);
        return true;
    case mnuEinWortProTag:
        mnuEinWortProTag_Click(form);
        return true;
    case mnuOhneWiederholung:
        switchOption(form, id, option::kOhneWiederholung);
        return true;
    case mnuNurKurzeEintraege:
    case mnuNurLangeEintraege:
        switchLengthFilter(form, id);
        return true;
    case mnuTextkleiner:
        mnuTextkleiner_Click(form);
        return true;
    case mnuTextgroesser:
        mnuTextgroesser_Click(form);
        return true;
    case mnuTextStandard:
        mnuTextStandard_Click(form);
        return true;
    case mnuDesign1:
        saveDesign(form, {{option::kSchalterDesign, "1"}, {option::kFensterDesign, "1"}});
        return true;
    case mnuDesign2:
        saveDesign(form, {{option::kSchalterDesign, "2"}});
        return true;
    case mnuGrau:
        saveDesign(form, {{option::kFensterDesign, "1"}});
        return true;
    case mnuGelb:
        saveDesign(form, {{option::kFensterDesign, "2"}});
        return true;
    case mnuBlau:
        saveDesign(form, {{option::kFensterDesign, "3"}});
        return true;
    case mnuGrun:
        saveDesign(form, {{option::kFensterDesign, "4"}});
        return true;
    case mnuRot:
        saveDesign(form, {{option::kFensterDesign, "5"}});
        return true;
    case mnuRosa:
        saveDesign(form, {{option::kFensterDesign, "6"}});
        return true;
    default:
        return false;
    }
}

} // namespace velunor
