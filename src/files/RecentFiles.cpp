#include "files/RecentFiles.h"

#include "core/FrmTip.h"
#include "core/Options.h"
#include "platform/FileSystem.h"
#include "platform/SettingsStore.h"

#include <string>

namespace velunor {

void RecentDateien(FrmTip& form)
{
    WindowModel& model = form.model();
    int number = 1;
    for (; number <= 9; ++number) {
        const std::string name =
            fileName(form.services().settings.get(key::kMerkListe, "Recent" + std::to_string(number), "1"));
        if (name == "1")
            break;
        MenuItemState& item = model.menu(recentMenu(number));
        item.visible = true;
        item.caption = name;
        item.literalCaption = true;
    }
    form.state().Recentzahl = number - 1;
    model.menu(MenuId::mnuRecentListelöschen).enabled = form.state().Recentzahl != 0;
}

} // namespace velunor
