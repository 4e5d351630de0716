#include "files/Favourites.h"

#include "core/FrmTip.h"
#include "encoding/TextEncoding.h"
#include "files/FavouriteEntries.h"
#include "files/OpenCommands.h"
#include "platform/AtomicFile.h"
#include "platform/FileOperations.h"
#include "platform/FileSystem.h"
#include "reading/FileContent.h"
#include "sayings/SayingEntries.h"

#include <cerrno>
#include <optional>

namespace velunor {
namespace {

struct ShownEntry {
    bool rtf = false;
    std::string text; // UTF-8 with LF line breaks, or an RTF document of one paragraph
};

// The entry the view shows, as DisplayCurrentTip chose it; none while the
// view tells about the file instead (not found, unreadable, no entries).
std::optional<ShownEntry> shownEntry(const FrmTip& form)
{
    const CurrentFile& file = form.currentFile();
    if (form.model().busy || file.unreadable || !fileExists(file.path))
        return std::nullopt;
    const bool rtfView = form.model().checkBoxValue != CheckState::Unchecked;
    if (rtfView && file.kind == TipKind::Rtf && form.activeList() == ActiveList::Absatzliste &&
        form.paragraphs().contains(form.entryIndex()))
        return ShownEntry{true, std::string(form.paragraphs().at(form.entryIndex()))};
    if (!rtfView && showsAsPlainText(file.kind) && form.activeList() == ActiveList::Zeilenliste &&
        form.lines().contains(form.entryIndex())) {
        const std::string_view entry = form.lines().at(form.entryIndex());
        std::string text = file.kind == TipKind::Sayings ? decodeSaying(entry) : decodeLine(entry);
        if (isBlankSaying(text))
            return std::nullopt;
        return ShownEntry{false, std::move(text)};
    }
    return std::nullopt;
}

} // namespace

void mnuMerken_Click(FrmTip& form)
{
    const std::optional<ShownEntry> entry = shownEntry(form);
    if (!entry) {
        form.showStatus("Kein Eintrag zum Merken.");
        return;
    }
    const std::string_view name = entry->rtf ? kFavouritesRtfFile : kFavouritesTextFile;
    const std::string path = form.programPath(name);
    Services& services = form.services();

    // A favourites file that cannot be read is not written over: it may hold entries.
    const FileContent existing = readFileContent(services.files, path);
    const bool nothingThere = existing.error == ENOENT || existing.error == ENOTDIR;
    if (existing.error != 0 && !nothingThere) {
        services.dialogs.message(std::string(name) + " kann nicht gelesen werden: " +
                                     faultText({existing.error}) + ".\r\nDer Eintrag wurde nicht gemerkt.",
                                 kProductName, MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    const KeptFavourite kept = entry->rtf ? keepRtfFavourite(existing.bytes, entry->text)
                                          : keepTextFavourite(existing.bytes, entry->text);
    if (kept.alreadyKept) {
        form.showStatus("Schon gemerkt in " + std::string(name));
        return;
    }
    // A folder that cannot be made fails the write below, which tells why.
    (void)createFolders(services.programFolder, services.log);
    const FileWrite written = replaceFileAtomically(toPath(path), kept.content, services.log);
    if (!written) {
        services.dialogs.message(std::string(name) + " kann nicht gespeichert werden: " +
                                     faultText(written.fault) + ".\r\nDer Eintrag wurde nicht gemerkt.",
                                 kProductName, MessageButtons::Ok, MessageIcon::Warning);
        return;
    }
    form.showStatus("Gemerkt in " + std::string(name));
}

void mnuFavoriten_Click(FrmTip& form)
{
    // The favourites of the kind the window shows, else those of the other kind.
    const bool rtfFirst = form.model().checkBoxValue != CheckState::Unchecked;
    const std::string first = form.programPath(rtfFirst ? kFavouritesRtfFile : kFavouritesTextFile);
    const std::string second = form.programPath(rtfFirst ? kFavouritesTextFile : kFavouritesRtfFile);
    if (fileExists(first))
        openChosenFile(form, first);
    else if (fileExists(second))
        openChosenFile(form, second);
    else
        form.showStatus("Noch keine Favoriten: [Bearbeiten] [Merken] behält den gezeigten Eintrag.");
}

} // namespace velunor
