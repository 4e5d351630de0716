#include "files/PackageUnpacking.h"

#include "core/FrmTip.h"
#include "core/ListedText.h"
#include "files/BackupNames.h"
#include "paths/PathText.h"

#include <string>

namespace velunor {
namespace {

// A package picked in the open dialog wins while it exists; else the first in
// the program folder. With none, the folder alone, which starts nothing.
std::string packagePath(FrmTip& form)
{
    const std::string& picked = form.model().menu(MenuId::mnuEntpacken).tag;
    if (form.services().files.isFile(picked))
        return picked;
    const std::string& folder = form.services().programFolder;
    return joinPath(folder, form.services().files.firstMatchingFile(folder, "*entpacken*.exe"));
}

} // namespace

void mnuEntpacken_Click(FrmTip& form)
{
    const std::string package = packagePath(form);
    FileSystem& files = form.services().files;
    const std::string& folder = form.services().programFolder;
    const std::string backup =
        joinPath(folder, backupFolderName(form.services().clock.now(), form.services().locale));

    const std::string question =
        listedText(package) + "\r\n\r\nVor dem Entpacken eine Ordner-Kopie erstellen?\n" + listedText(backup);
    if (form.services().dialogs.message(question, kProductName, MessageButtons::OkCancel,
                                        MessageIcon::Question) == MessageAnswer::Ok) {
        // A second unpack within the same second finds the folder there and fills it again.
        (void)files.createFolder(backup);
        // The package runs even when the copy is incomplete; the log names what is missing.
        (void)files.copyFilesOfFolder(folder, backup);
    }
    if (files.isFile(package))
        form.services().shell.openWithDefaultApplication(package, [](LaunchOutcome) {});
}

} // namespace velunor
