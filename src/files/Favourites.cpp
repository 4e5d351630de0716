#include "files/Favourites.h"

#include "core/FrmTip.h"
#include "encoding/TextEncoding.h"
#include "faults/FaultTexts.h"
#include "files/FavouriteFile.h"
#include "files/OpenCommands.h"
#include "sayings/SayingEntries.h"

#include <optional>

namespace velunor {
namespace {

struct ShownEntry {
    bool rtf = false;
    std::string text; // UTF-8 with LF line breaks, or an RTF document of one paragraph
};

// An entry of a folder, kept in the kind of the file it comes from.
std::optional<ShownEntry> shownSourceEntry(const FrmTip& form)
{
    const CombinedEntries* sources = form.sources();
    if (!sources || !sources->contains(form.entryIndex()))
        return std::nullopt;
    const CombinedEntries::Place place = sources->locate(form.entryIndex());
    const TipKind kind = form.sourceFiles()[place.part].kind;
    std::string entry;
    if (sources->part(place.part).read(place.index, entry) != EntryRead::Done)
        return std::nullopt;
    if (kind == TipKind::Rtf)
        return ShownEntry{true, std::move(entry)};
    std::string text = kind == TipKind::Sayings ? decodeSaying(entry) : decodeLine(entry);
    if (isBlankSaying(text))
        return std::nullopt;
    return ShownEntry{false, std::move(text)};
}

// The entry the view shows, as DisplayCurrentTip chose it; none while the
// view tells about the file instead (not found, unreadable, no entries).
std::optional<ShownEntry> shownEntry(const FrmTip& form)
{
    const CurrentFile& file = form.currentFile();
    if (file.folder && !form.model().busy && form.activeList() == ActiveList::Quellen)
        return shownSourceEntry(form);
    if (form.model().busy || file.unreadable || !form.services().files.isFile(file.path))
        return std::nullopt;
    const bool rtfView = form.model().checkBoxValue != CheckState::Unchecked;
    if (rtfView && file.kind == TipKind::Rtf && form.activeList() == ActiveList::Absatzliste &&
        form.paragraphs().contains(form.entryIndex()))
        return ShownEntry{true, std::string(form.paragraphs().at(form.entryIndex()))};
    if (!rtfView && showsAsPlainText(file.kind) && form.activeList() == ActiveList::Zeilenliste &&
        form.lines().contains(form.entryIndex())) {
        // An entry of a file changed since it was read is not kept.
        std::string entry;
        if (form.lines().read(form.entryIndex(), entry) != EntryRead::Done)
            return std::nullopt;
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

    // A folder that cannot be made fails the write below, which tells why.
    (void)services.files.createFolders(services.programFolder);
    const FavouriteKeeping keeping{services.files, services.log, [&services] { services.events.yield(); }};
    // The search through a large file lets the window answer; meanwhile it waits as for a load.
    form.model().busy = true;
    const KeepResult kept =
        keepFavourite(path, entry->rtf ? FavouriteKind::Rtf : FavouriteKind::Text, entry->text, keeping);
    form.model().busy = false;
    switch (kept.outcome) {
    case KeepResult::Outcome::AlreadyKept:
        form.showStatus("Schon gemerkt in " + std::string(name));
        return;
    case KeepResult::Outcome::Unreadable:
        // A favourites file that cannot be read is not written over: it may hold entries.
        services.dialogs.message(std::string(name) + " kann nicht gelesen werden: " + faultText(kept.fault) +
                                     ".\r\nDer Eintrag wurde nicht gemerkt.",
                                 kProductName, MessageButtons::Ok, MessageIcon::Warning);
        return;
    case KeepResult::Outcome::Unwritable:
        services.dialogs.message(std::string(name) + " kann nicht gespeichert werden: " +
                                     faultText(kept.fault) + ".\r\nDer Eintrag wurde nicht gemerkt.",
                                 kProductName, MessageButtons::Ok, MessageIcon::Warning);
        return;
    case KeepResult::Outcome::Kept:
        break;
    }
    form.showStatus("Gemerkt in " + std::string(name));
}

void mnuFavoriten_Click(FrmTip& form)
{
    // The favourites of the kind the window shows, else those of the other kind.
    const bool rtfFirst = form.model().checkBoxValue != CheckState::Unchecked;
    const std::string first = form.programPath(rtfFirst ? kFavouritesRtfFile : kFavouritesTextFile);
    const std::string second = form.programPath(rtfFirst ? kFavouritesTextFile : kFavouritesRtfFile);
    if (form.services().files.isFile(first))
        openChosenFile(form, first);
    else if (form.services().files.isFile(second))
        openChosenFile(form, second);
    else
        form.showStatus("Noch keine Favoriten: [Bearbeiten] [Merken] behält den gezeigten Eintrag.");
}

} // namespace velunor
