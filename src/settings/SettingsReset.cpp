#include "settings/SettingsReset.h"

#include "core/FrmTip.h"
#include "core/ListedText.h"
#include "core/Options.h"
#include "services/SettingsStore.h"

namespace velunor {

bool mnuStandardeinstellungen_Click(FrmTip& form)
{
    SettingsStore& store = form.services().settings;
    Dialogs& dialogs = form.services().dialogs;
    std::vector<std::string> lines;
    for (const auto& [name, value] : store.getAll(section::kOptionen))
        lines.push_back(listedText(name) + " = " + listedText(value));
    if (lines.empty()) {
        dialogs.message("keine Einstellungen gefunden", kProductName, MessageButtons::Ok, MessageIcon::None);
        return false;
    }
    if (dialogs.message(listing(lines) + "\r\nEinstellungen löschen?", kProductName, MessageButtons::OkCancel,
                        MessageIcon::Question) != MessageAnswer::Ok)
        return false;
    store.deleteSection(section::kOptionen);
    form.model().menu(MenuId::mnuFensterposition).checked = false;
    return true;
}

} // namespace velunor
