#include "desktop/HelpCommand.h"

#include "core/FrmTip.h"
#include "desktop/LaunchFailure.h"
#include "platform/FileOperations.h"
#include "platform/FileSystem.h"

namespace velunor {

void mnuHilfe2_Click(FrmTip& form)
{
    WindowModel& model = form.model();
    model.timerRunning = !model.timerRunning;

    const std::string page = form.programPath("Hilfe.htm");
    bool failed = !copyFile(page, form.programPath(std::string(kProductName) + ".htm"));
    if (fileExists(page)) {
        failed = !form.services().shell.openWithDefaultApplication(page) || failed;
        if (failed)
            reportLaunchFailure(form);
        return;
    }

    form.setCheckBox(CheckState::Unchecked);
    model.Text1.setFontSize(10);
    model.Text1.setText(kBuiltInHelp);
    model.panel1.text = page + " Nicht gefunden!";
}

} // namespace velunor
