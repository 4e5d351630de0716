#include "desktop/DesktopShortcuts.h"

#include "core/FrmTip.h"
#include "core/Options.h"
#include "desktop/DesktopEntry.h"
#include "desktop/ProgramFile.h"
#include "platform/AtomicFile.h"
#include "platform/CommandLine.h"
#include "platform/FileOperations.h"
#include "platform/FileSystem.h"
#include "platform/LocalFiles.h"
#include "reading/FileContent.h"

namespace velunor {
namespace {

// Used when no icon of the program's own lies beside it.
constexpr std::string_view kStockIcon = "accessories-text-editor";

constexpr std::size_t kMaxMadeFolderRecordBytes = 4096;

enum class Place { Desktop, Autostart };

// Nothing when the folder is not known.
std::optional<std::string> shortcutFile(FrmTip& form, Place place)
{
    const KnownFolders& folders = form.services().folders;
    const std::string& folder = place == Place::Desktop ? folders.desktop : folders.autostart;
    if (folder.empty())
        return std::nullopt;
    return joinPath(folder, std::string(kProductName) + ".desktop");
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
    Log& log = form.services().log;
    if (!record.empty() && createFolders(form.services().folders.cache, log))
        (void)replaceFileAtomically(record, folder, log);
}

void removeMadeFolder(FrmTip& form, const std::string& folder)
{
    const std::string record = madeFolderRecord(form);
    if (record.empty())
        return;
    // The record names one folder; anything longer than a path is damage and is not read whole.
    const OpenedFile opened = localFiles().open(record);
    const std::optional<std::string> made =
        opened.file ? readFileRange(*opened.file, 0, kMaxMadeFolderRecordBytes + 1) : std::nullopt;
    Log& log = form.services().log;
    if (made && made->size() > kMaxMadeFolderRecordBytes)
        (void)removeFile(record, log);
    if (made != folder)
        return;
    // Something the user put there since keeps the folder.
    if (folderIsEmpty(folder))
        (void)removeFile(folder, log);
    (void)removeFile(record, log);
}

MenuId itemOf(Place place)
{
    return place == Place::Desktop ? MenuId::mnuSymbolDesktop : MenuId::mnuSymbolAutostart;
}

void create(FrmTip& form, Place place)
{
    const auto file = shortcutFile(form, place);
    if (!file)
        return;
    const std::string icon = form.programPath(std::string(kProductName) + ".svg");
    DesktopEntry entry{
        std::string(kProductName),
        programFile(form),
        form.services().programFolder,
        fileExists(icon) ? icon : std::string(kStockIcon),
    };
    if (place == Place::Autostart && option::kBegruessungAlsMitteilung.read(form.services().settings) != 0)
        entry.arguments.emplace_back(kNotificationOption);
    Log& log = form.services().log;
    // The autostart folder often does not exist until something is put there;
    // a folder that cannot be made fails the write below, which tells why.
    const std::string folder = file->substr(0, file->rfind('/'));
    const bool folderWasThere = folderExists(folder);
    if (createFolders(folder, log) && !folderWasThere && place == Place::Desktop)
        noteMadeFolder(form, folder);
    if (!replaceFileAtomically(*file, desktopEntryText(entry), log))
        return;
    // File managers run a launcher on the desktop only when it is executable.
    if (place == Place::Desktop)
        (void)makeExecutable(*file, log);
}

void toggle(FrmTip& form, Place place)
{
    if (form.model().menu(itemOf(place)).checked) {
        if (const auto file = shortcutFile(form, place)) {
            (void)removeFile(*file, form.services().log);
            if (place == Place::Desktop)
                removeMadeFolder(form, file->substr(0, file->rfind('/')));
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
        form.model().menu(itemOf(place)).checked = file && fileExists(*file);
    }
    form.model().menu(MenuId::mnuMitteilung).checked =
        option::kBegruessungAlsMitteilung.read(form.services().settings) != 0;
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
    if (const auto file = shortcutFile(form, Place::Autostart); file && fileExists(*file))
        create(form, Place::Autostart);
    Symbolchecken(form);
}

} // namespace velunor
