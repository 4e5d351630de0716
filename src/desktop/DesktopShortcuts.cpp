#include "desktop/DesktopShortcuts.h"

#include "commandline/CommandLine.h"
#include "core/FrmTip.h"
#include "core/Options.h"
#include "desktop/ProgramFile.h"
#include "desktop/ScheduledGreeting.h"
#include "paths/PathText.h"
#include "reading/FileContent.h"

namespace velunor {
namespace {

constexpr std::size_t kMaxMadeFolderRecordBytes = 4096;

enum class Place { Desktop, Autostart };

// Empty when the system does not tell.
const std::string& folderOf(FrmTip& form, Place place)
{
    const KnownFolders& folders = form.services().folders;
    return place == Place::Desktop ? folders.desktop : folders.autostart;
}

// Nothing when the folder is not known or the system has no shortcut files.
std::optional<std::string> shortcutFile(FrmTip& form, Place place)
{
    const std::string& folder = folderOf(form, place);
    const std::string name = form.services().shortcuts.fileName(kProductName);
    if (folder.empty() || name.empty())
        return std::nullopt;
    return joinPath(folder, name);
}

// Where the program notes that it made the desktop folder, so that removing
// the symbol takes back only what the program put there.
std::string madeFolderRecord(FrmTip& form)
{
    const std::string& cache = form.services().folders.cache;
    return cache.empty() ? std::string() : joinPath(cache, "desktop-folder-made");
}

void noteMadeFolder(FrmTip& form, const std::string& folder)
{
    const std::string record = madeFolderRecord(form);
    FileSystem& files = form.services().files;
    if (!record.empty() && files.createFolders(form.services().folders.cache))
        (void)files.replaceAtomically(record, folder);
}

void removeMadeFolder(FrmTip& form, const std::string& folder)
{
    const std::string record = madeFolderRecord(form);
    if (record.empty())
        return;
    // The record names one folder; anything longer than a path is damage and is not read whole.
    FileSystem& files = form.services().files;
    const OpenedFile opened = files.open(record);
    const std::optional<std::string> made =
        opened.file ? readFileRange(*opened.file, 0, kMaxMadeFolderRecordBytes + 1) : std::nullopt;
    if (made && made->size() > kMaxMadeFolderRecordBytes)
        (void)files.removeFile(record);
    if (made != folder)
        return;
    // Something the user put there since keeps the folder.
    (void)files.removeEmptyFolder(folder);
    (void)files.removeFile(record);
}

MenuId itemOf(Place place)
{
    return place == Place::Desktop ? MenuId::mnuSymbolDesktop : MenuId::mnuSymbolAutostart;
}

// An installed program is named by its icon in the desktop's theme, as its
// own menu entry names it; else an icon file shipped with the program stands
// for it where the system takes one.
std::string shortcutIcon(FrmTip& form)
{
    const Services& services = form.services();
    if (!services.iconName.empty())
        return services.iconName;
    const std::string icon = form.shippedPath(std::string(kProductName) + ".svg");
    return services.files.isFile(icon) ? icon : std::string();
}

void create(FrmTip& form, Place place)
{
    const auto file = shortcutFile(form, place);
    if (!file)
        return;
    Services& services = form.services();
    FileSystem& files = services.files;
    Shortcut shortcut{
        std::string(kProductName), programFile(form), {}, services.programFolder, shortcutIcon(form),
    };
    if (place == Place::Autostart && option::kBegruessungAlsMitteilung.read(services.settings) != 0)
        shortcut.arguments.emplace_back(kNotificationOption);
    // The autostart folder often does not exist until something is put there;
    // a folder that cannot be made fails the write below, which tells why.
    const std::string& folder = folderOf(form, place);
    const bool folderWasThere = files.isFolder(folder);
    if (files.createFolders(folder) && !folderWasThere && place == Place::Desktop)
        noteMadeFolder(form, folder);
    if (!services.shortcuts.write(*file, shortcut))
        return;
    // File managers run a launcher on the desktop only when it is executable.
    if (place == Place::Desktop)
        (void)files.makeExecutable(*file);
}

void toggle(FrmTip& form, Place place)
{
    if (form.model().menu(itemOf(place)).checked) {
        if (const auto file = shortcutFile(form, place)) {
            (void)form.services().files.removeFile(*file);
            if (place == Place::Desktop)
                removeMadeFolder(form, folderOf(form, place));
        }
    } else {
        create(form, place);
    }
    Symbolchecken(form);
}

} // namespace

void Symbolchecken(FrmTip& form)
{
    for (const Place place : {Place::Desktop, Place::Autostart}) {
        const auto file = shortcutFile(form, place);
        form.model().menu(itemOf(place)).checked = file && form.services().files.isFile(*file);
    }
    form.model().menu(MenuId::mnuMitteilung).checked =
        option::kBegruessungAlsMitteilung.read(form.services().settings) != 0;
    ZeitplanChecken(form);
}

void SymbolDesktopSchalten(FrmTip& form)
{
    toggle(form, Place::Desktop);
}

void SymbolAutostartSchalten(FrmTip& form)
{
    toggle(form, Place::Autostart);
}

void SymbolDesktopErstellen(FrmTip& form)
{
    create(form, Place::Desktop);
}

void SymbolAutostartErstellen(FrmTip& form)
{
    create(form, Place::Autostart);
}

void MitteilungSchalten(FrmTip& form)
{
    const bool on = form.model().menu(MenuId::mnuMitteilung).checked;
    (void)option::kBegruessungAlsMitteilung.save(form.services().settings, on ? "0" : "1");
    // The session reads the entry at the next log-on: it must say what the item says now.
    if (const auto file = shortcutFile(form, Place::Autostart); file && form.services().files.isFile(*file))
        create(form, Place::Autostart);
    Symbolchecken(form);
}

} // namespace velunor
