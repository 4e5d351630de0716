#include "files/SourceShareCommand.h"

#include "core/FrmTip.h"
#include "core/SourceShares.h"
#include "paths/PathText.h"
#include "services/SettingsStore.h"

#include <vector>

namespace velunor {
namespace {

// The entries the open folder holds of the file; 0 for a file left out, which was not read.
std::uint64_t entriesOf(const FrmTip& form, const std::string& path)
{
    const CombinedEntries* sources = form.sources();
    const std::vector<SourceFile>& read = form.sourceFiles();
    for (std::size_t part = 0; sources && part < read.size(); ++part)
        if (read[part].path == path)
            return sources->part(part).size();
    return 0;
}

} // namespace

void mnuQuellen_Click(FrmTip& form)
{
    const CurrentFile& current = form.currentFile();
    if (!current.folder) {
        form.showStatus("Quellen gibt es für einen Ordner: [Datei] [Ordner öffnen...]");
        return;
    }
    Services& services = form.services();
    const std::string folder = current.path;
    std::vector<SourceChoice> rows;
    // The unreadable files were named in the log when the folder was read.
    for (const SourceFile& file : sourceFiles(services.files, noLog(), folder)) {
        const std::string name = fileName(file.path);
        const StoredShare stored = readShare(services.settings, folder, name);
        rows.push_back({name, entriesOf(form, file.path), stored.ticked, stored.percent});
    }
    if (rows.empty()) {
        form.showStatus("Der Ordner enthält keine Tippdatei.");
        return;
    }
    const std::optional<std::vector<SourceChoice>> chosen = services.dialogs.chooseShares("Quellen", rows);
    if (!chosen)
        return;
    const bool saved = services.settings.update([&](SettingsStore& store) {
        for (const SourceChoice& row : *chosen)
            (void)saveShare(store, folder, row.name, {row.ticked, row.percent});
    });
    if (!saved) {
        form.showStatus("Die Anteile konnten nicht gespeichert werden.");
        return;
    }
    form.filterChanged();
}

} // namespace velunor
