#include "desktop/ProgramLaunchers.h"

#include "core/FrmTip.h"
#include "core/MenuTable.h"
#include "desktop/LaunchFailure.h"
#include "paths/PathText.h"
#include "services/Clipboard.h"

#include <span>

namespace velunor {
namespace {

// The programs that stand behind the names the menu items were made for,
// tried in this order: the first one installed is started.
struct Candidate {
    std::string_view program;
    std::string_view option; // put before the file; empty for none
};

constexpr Candidate kWordProcessors[] = {
    {"libreoffice", "--writer"},
    {"lowriter", ""},
    {"abiword", ""},
    {"calligrawords", ""},
};
constexpr Candidate kTextEditors[] = {
    {"gnome-text-editor", ""},
    {"gedit", ""},
    {"mousepad", ""},
    {"kate", ""},
    {"kwrite", ""},
    {"xed", ""},
    {"pluma", ""},
    {"featherpad", ""},
    {"leafpad", ""},
};
constexpr Candidate kSpreadsheets[] = {
    {"libreoffice", "--calc"},
    {"localc", ""},
    {"gnumeric", ""},
};
constexpr Candidate kClipboardViewers[] = {
    {"xclipboard", ""},
    {"copyq", "show"},
    {"gpaste-client", "ui"},
};

enum class Opener {
    DefaultApplication, // the desktop's default for a document, folder or web address
    WordProcessor,
    TextEditor,
    Spreadsheet,
    ClipboardViewer,
    OwnClipboardViewer, // the program's own window, where the desktop has no viewer
};

struct Launch {
    Opener opener;
    std::string target; // empty for the clipboard viewers
    friend bool operator==(const Launch&, const Launch&) = default;
};

// Starts the installed candidates in turn until one runs; the outcome is the
// last one tried's, a failure when none is installed.
void startFirstInstalled(Shell& shell, std::span<const Candidate> candidates, const std::string& target,
                         LaunchDone done, LaunchOutcome lastTried = LaunchOutcome::Failed)
{
    while (!candidates.empty() && !shell.hasProgram(candidates.front().program))
        candidates = candidates.subspan(1);
    if (candidates.empty()) {
        done(lastTried);
        return;
    }
    const Candidate& candidate = candidates.front();
    std::vector<std::string> arguments;
    if (!candidate.option.empty())
        arguments.emplace_back(candidate.option);
    if (!target.empty())
        arguments.push_back(target);
    shell.startProgram(candidate.program, arguments,
                       [&shell, rest = candidates.subspan(1), target, done](LaunchOutcome outcome) {
                           if (outcome == LaunchOutcome::Started)
                               done(outcome);
                           else
                               startFirstInstalled(shell, rest, target, done, outcome);
                       });
}

void start(FrmTip& form, const Launch& launch, LaunchDone done)
{
    Shell& shell = form.services().shell;
    switch (launch.opener) {
    case Opener::DefaultApplication:
        // No file yet ("0" has no folder) is nothing to open.
        if (launch.target.empty())
            done(LaunchOutcome::Failed);
        else
            shell.openWithDefaultApplication(launch.target, std::move(done));
        return;
    case Opener::WordProcessor:
        return startFirstInstalled(shell, kWordProcessors, launch.target, std::move(done));
    case Opener::TextEditor:
        return startFirstInstalled(shell, kTextEditors, launch.target, std::move(done));
    case Opener::Spreadsheet:
        return startFirstInstalled(shell, kSpreadsheets, launch.target, std::move(done));
    case Opener::ClipboardViewer:
        return startFirstInstalled(shell, kClipboardViewers, launch.target, std::move(done));
    case Opener::OwnClipboardViewer:
        done(form.services().clipboard.showViewer() ? LaunchOutcome::Started : LaunchOutcome::Failed);
        return;
    }
}

// The first launch, then the fallback if anything has failed so far, then
// the message if a failure remains. `failed` brings the failure of an
// earlier step. A fallback that is the first launch again is not started
// twice: its outcome is the first launch's. An opener's outcome can come
// later, when it ends; the message then follows it.
void launch(FrmTip& form, bool failed, const Launch& first,
            const std::optional<Launch>& fallback = std::nullopt)
{
    start(form, first, [&form, failed, first, fallback](LaunchOutcome outcome) {
        const bool firstFailed = outcome != LaunchOutcome::Started;
        if (fallback && (failed || firstFailed) && *fallback != first) {
            start(form, *fallback, [&form](LaunchOutcome second) {
                if (second != LaunchOutcome::Started)
                    reportLaunchFailure(form, second);
            });
            return;
        }
        if (firstFailed || (failed && !fallback))
            reportLaunchFailure(form, outcome);
    });
}

// Paths with blanks once had to be swapped for their short form; here that
// is the path itself, and it exists only for a path that names something.
bool shortFormFails(const FileSystem& files, std::string_view path, bool isFolder)
{
    if (path.find(' ') == std::string_view::npos)
        return false;
    return isFolder ? !files.isFolder(path) : !files.isFile(path);
}

// The folder of a file, up to and with its last separator.
std::string folderOf(std::string_view path)
{
    const std::size_t separator = path.find_last_of(kPathSeparators);
    return separator == std::string_view::npos ? std::string{} : std::string(path.substr(0, separator + 1));
}

void openTipFile(FrmTip& form, Opener opener, std::optional<Opener> fallback)
{
    const std::string& book = form.currentFile().path;
    const bool failed = shortFormFails(form.services().files, book, false);
    std::optional<Launch> second;
    if (fallback)
        second = Launch{*fallback, book};
    launch(form, failed, {opener, book}, second);
}

} // namespace

void mnuDatei1_Click(FrmTip& form)
{
    openTipFile(form, Opener::DefaultApplication, Opener::DefaultApplication);
}

void mnuDatei2_Click(FrmTip& form)
{
    openTipFile(form, Opener::WordProcessor, Opener::DefaultApplication);
}

void mnuDatei3_Click(FrmTip& form)
{
    openTipFile(form, Opener::WordProcessor, Opener::DefaultApplication);
}

void mnuDatei4_Click(FrmTip& form)
{
    openTipFile(form, Opener::TextEditor, Opener::DefaultApplication);
}

void mnuDatei5_Click(FrmTip& form)
{
    openTipFile(form, Opener::Spreadsheet, std::nullopt);
}

void mnuZwischenablage_Click(FrmTip& form)
{
    launch(form, false, {Opener::ClipboardViewer, {}}, Launch{Opener::OwnClipboardViewer, {}});
}

void mnuHomepage_Click(FrmTip& form)
{
    launch(form, false, {Opener::DefaultApplication, std::string(kHomepage)});
}

void mnuDateiOrdner_Click(FrmTip& form)
{
    const Launch folder{Opener::DefaultApplication, folderOf(form.currentFile().path)};
    launch(form, false, folder, folder);
}

void mnuProgrammOrdner_Click(FrmTip& form)
{
    const std::string& programFolder = form.services().programFolder;
    const Launch folder{Opener::DefaultApplication, programFolder};
    launch(form, shortFormFails(form.services().files, programFolder, true), folder, folder);
}

void mnuKatechismus_Click(FrmTip& form)
{
    const std::string page = form.shippedPath("kleiner katechismus.htm");
    launch(form, shortFormFails(form.services().files, page, false), {Opener::DefaultApplication, page});
}

} // namespace velunor
