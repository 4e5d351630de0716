#include "files/OpenCommands.h"

#include "core/FrmTip.h"
#include "core/Options.h"
#include "core/SourceFiles.h"
#include "core/StatusTexts.h"
#include "files/PackageUnpacking.h"
#include "files/RecentFiles.h"
#include "paths/PathText.h"
#include "services/SettingsStore.h"

#include <string>
#include <vector>

namespace velunor {
namespace {

// Saying collections have no extension; "*." lists exactly those names.
constexpr std::string_view kSayingsFilter = "Spruchsammlungen (ohne Endung)";
// Where Debian's package fortunes-de puts its German collections.
constexpr std::string_view kSayingsFolder = "/usr/share/games/fortunes/de";
// The folder's own name, "de", tells a user nothing in the dialog's side bar.
constexpr std::string_view kSayingsPlace = "Sprüche (fortunes-de)";

// The saying collections' filter, with Debian's folder when it is installed.
FileFilter sayingsFilter(const FileSystem& files)
{
    if (!files.isFolder(kSayingsFolder))
        return {std::string(kSayingsFilter), "*."};
    return {std::string(kSayingsFilter), "*.", std::string(kSayingsFolder), std::string(kSayingsPlace)};
}

std::vector<FileFilter> openFilters(const FileSystem& files)
{
    return {
        {"Textdatei (*.txt;*.rtf)", "*.txt;*.rtf"},
        {"Nur-Textdatei (*.txt)", "*.txt"},
        {"Richt Text Format (*.rtf)", "*.rtf"},
        {"Altes Testament (* AT *.*)", "* AT *.*"},
        {"Neues Testament (* NT *.*)", "* NT *.*"},
        {"Paket, Texte (*entpacken*.exe)", "*entpacken*.exe"},
        sayingsFilter(files),
        {"Alle Dateien (*.*)", "*.*"},
    };
}

// The same choice without packages, and the testament patterns without blanks.
std::vector<FileFilter> startFileFilters(const FileSystem& files)
{
    return {
        {"Textdatei (*.txt;*.rtf)", "*.txt;*.rtf"},
        {"Nur-Textdatei (*.txt)", "*.txt"},
        {"Richt Text Format (*.rtf)", "*.rtf"},
        {"Altes Testament (*AT*.*)", "*AT*.*"},
        {"Neues Testament (*NT*.*)", "*NT*.*"},
        sayingsFilter(files),
        {"Alle Dateien (*.*)", "*.*"},
    };
}

std::optional<std::string> pickFile(FrmTip& form, std::string_view title,
                                    const std::vector<FileFilter>& filters)
{
    // Where the tip files are; the dialog keeps to a folder the user went to.
    std::optional<std::string> path =
        form.services().dialogs.openFile(title, filters, 1, form.services().programFolder);
    if (path && path->empty())
        return std::nullopt;
    return path;
}

} // namespace

void mnuOeffnen_Click(FrmTip& form)
{
    if (const std::optional<std::string> picked =
            pickFile(form, "Öffnen", openFilters(form.services().files)))
        openChosenFile(form, *picked);
}

void mnuOrdnerOeffnen_Click(FrmTip& form)
{
    const std::optional<std::string> picked =
        form.services().dialogs.chooseFolder("Ordner öffnen", form.services().programFolder);
    if (!picked || picked->empty())
        return;
    if (!holdsTipFiles(form.services().files, *picked)) {
        form.showStatus("Keine Tippdatei im Ordner " + *picked);
        return;
    }
    openChosenFile(form, *picked);
}

void openChosenFile(FrmTip& form, const std::string& path)
{
    // The RTF quick start rewrites this file whenever it likes.
    const std::string scratch = form.scratchPath(std::string(kProductName) + ".rtf");
    if (!scratch.empty() && toLower(path) == toLower(scratch)) {
        form.showStatus(status::scratchFileChosen());
        return;
    }

    // A folder is one source of all its tip files; it has no kind of its own to remember.
    if (holdsTipFiles(form.services().files, path)) {
        addRecentFile(form, path);
        form.openFile(path);
        return;
    }

    SettingsStore& store = form.services().settings;
    const std::string extension = toLower(extensionName(path));
    if (extension == "exe") {
        form.model().menu(MenuId::mnuEntpacken).tag = path;
        mnuEntpacken_Click(form);
    }
    // A failure known at once is written over by the load below; one the
    // opener reports when it ends stands, so that the user hears of it.
    if (extension.starts_with("htm"))
        form.services().shell.openWithDefaultApplication(path, [&form](LaunchOutcome outcome) {
            if (outcome != LaunchOutcome::Started)
                form.showStatus(std::string(status::kLaunchFailed));
        });
    // Stored before the load: the reload on switching the RTF box reads these keys.
    const TipKind kind = kindOf(form.services().files, path);
    if (showsAsPlainText(kind))
        (void)option::kDatei1.save(store, path);
    if (kind == TipKind::Rtf)
        (void)option::kDatei2.save(store, path);

    addRecentFile(form, path);
    if (kind == TipKind::None)
        form.einlesen();
    else
        form.openFile(path);
}

void mnuStartdateiwaehlen_Click(FrmTip& form)
{
    const std::optional<std::string> picked =
        pickFile(form, "Startdatei wählen", startFileFilters(form.services().files));
    SettingsStore& store = form.services().settings;
    (void)option::kStartdatei.save(store, "0");
    if (!picked)
        return;
    const std::string& path = *picked;

    const TipKind kind = kindOf(form.services().files, path);
    const PathOption* fileKey = showsAsPlainText(kind)    ? &option::kDatei1
        : kind == TipKind::Rtf                            ? &option::kDatei2
        : toLower(extensionName(path)).starts_with("htm") ? &option::kDatei3
                                                          : nullptr;
    if (fileKey)
        (void)fileKey->save(store, path);
    (void)option::kStartdatei.save(store, path);

    MenuItemState& item = form.model().menu(MenuId::mnuStartdateiwaehlen);
    item.caption = "Startdatei... " + path;
    item.literalCaption = true;
    (void)option::kStartdateiEinAus.save(store, "1");
    form.model().menu(MenuId::mnuStartdateiEinAus).checked = true;
    // An HTML start file becomes the current file as well.
    if (fileKey)
        form.openFile(path);
    else
        form.einlesen();
}

} // namespace velunor
