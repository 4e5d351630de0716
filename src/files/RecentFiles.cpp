#include "files/RecentFiles.h"

#include "core/FrmTip.h"
#include "core/ListedText.h"
#include "core/Options.h"
#include "paths/PathText.h"
#include "services/SettingsStore.h"

#include <array>
#include <string>
#include <vector>

namespace velunor {
namespace {

constexpr int kCapacity = 9;

std::string recentKey(int number)
{
    return "Recent" + std::to_string(number);
}

std::string entryPath(const SettingsStore& store, int number)
{
    return store.get(section::kMerkListe, recentKey(number), "1");
}

// The file name of entry `number`; "1" where the list has ended.
std::string entryName(const SettingsStore& store, int number)
{
    return fileName(entryPath(store, number));
}

int entryCount(const SettingsStore& store)
{
    int count = 0;
    while (count < kCapacity && entryName(store, count + 1) != "1")
        ++count;
    return count;
}

} // namespace

int RecentDateien(FrmTip& form)
{
    WindowModel& model = form.model();
    int number = 1;
    for (; number <= kCapacity; ++number) {
        const std::string path = entryPath(form.services().settings, number);
        const std::string name = fileName(path);
        if (name == "1")
            break;
        MenuItemState& item = model.menu(recentMenu(number));
        item.visible = true;
        // Any value may stand in the store: a name of megabytes would take the
        // menu seconds to lay out at every opening.
        item.caption = elidedText(name, kMaximumCaptionCharacters);
        item.toolTip = elidedText(path, kMaximumTipCharacters);
        item.literalCaption = true;
    }
    const int Recentzahl = number - 1;
    model.menu(MenuId::mnuRecentListeloeschen).enabled = Recentzahl != 0;
    return Recentzahl;
}

void addRecentFile(FrmTip& form, std::string_view path)
{
    // Counted, shifted and written in one locked step: an entry that another
    // running copy added meanwhile is neither overwritten nor dropped.
    form.services().settings.update([path](SettingsStore& store) {
        int count = entryCount(store) + 1;
        if (count > kCapacity) {
            count = kCapacity;
            Runterruecken(store);
        }
        store.save(section::kMerkListe, recentKey(count), path);
    });
    (void)RecentDateien(form);
}

void Runterruecken(SettingsStore& store)
{
    std::array<std::string, kCapacity> entries;
    for (int number = 1; number <= kCapacity; ++number)
        entries[number - 1] = store.get(section::kMerkListe, recentKey(number), "1");
    for (int number = 1; number < kCapacity; ++number)
        store.save(section::kMerkListe, recentKey(number), entries[number]);
}

void Recentindexlesen(FrmTip& form, int Recentindex)
{
    std::string path =
        form.services().settings.get(section::kMerkListe, recentKey(Recentindex), "Nicht gefunden.");
    // Remembered as the last file of its kind, so that a reload on switching
    // the RTF box comes back to this same file. A folder is no file of either kind.
    const bool rtfKind = namesRtf(path);
    if (!form.services().files.isFolder(path))
        (void)(rtfKind ? option::kDatei2 : option::kDatei1).save(form.services().settings, path);
    form.openFile(std::move(path));
}

void mnuRecentListeloeschen_Click(FrmTip& form)
{
    SettingsStore& store = form.services().settings;
    std::vector<std::string> lines;
    for (int number = 1; number <= kCapacity; ++number)
        lines.push_back(std::to_string(number) + " " +
                        listedText(store.get(section::kMerkListe, recentKey(number), "")));
    const std::string question =
        "Die Merk-Liste mit den bisher geöffneten Dateien löschen? (Die Dateien bleiben unberührt)\r\n\r\n" +
        listing(lines);
    if (form.services().dialogs.message(question, std::string(kProductName) + " - Merkliste",
                                        MessageButtons::OkCancel, MessageIcon::Question) != MessageAnswer::Ok)
        return;
    for (int number = 1; number <= kCapacity; ++number) {
        MenuItemState& item = form.model().menu(recentMenu(number));
        item.visible = false;
        item.caption.clear();
        item.toolTip.clear();
    }
    store.deleteSection(section::kMerkListe);
    (void)RecentDateien(form);
}

} // namespace velunor
