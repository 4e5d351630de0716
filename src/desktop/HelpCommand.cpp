#include "desktop/HelpCommand.h"

#include "core/FrmTip.h"
#include "core/Options.h"
#include "core/StatusTexts.h"
#include "desktop/LaunchFailure.h"

namespace velunor {

void mnuHilfe2_Click(FrmTip& form)
{
    WindowModel& model = form.model();
    // F1 pauses and resumes what the timer drives. With no interval set (and
    // the start sequence done) there is nothing to resume: a running timer
    // would then change the entry every second.
    const bool somethingToRun =
        option::kSekunden.read(form.services().settings) > 0 || form.startPhase() != StartPhase::Idle;
    model.timerRunning = !model.timerRunning && somethingToRun;

    FileSystem& files = form.services().files;
    const std::string page = form.shippedPath("Hilfe.htm");
    const std::string copy = form.scratchPath(std::string(kProductName) + ".htm");
    const bool copyFailed =
        copy.empty() || !files.createFolders(form.services().folders.cache) || !files.copyFile(page, copy);
    if (files.isFile(page)) {
        form.services().shell.openWithDefaultApplication(page, [&form, copyFailed](LaunchOutcome outcome) {
            if (copyFailed || outcome != LaunchOutcome::Started)
                reportLaunchFailure(form, outcome);
        });
        return;
    }

    form.setCheckBox(CheckState::Unchecked);
    model.Text1.setFontSize(10);
    model.Text1.setText(std::string(kBuiltInHelp));
    form.showStatus(status::pageNotFound(page));
}

} // namespace velunor
