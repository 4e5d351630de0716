#include "desktop/PrintCommand.h"

#include "core/FrmTip.h"
#include "core/StatusTexts.h"
#include "services/WindowPrinter.h"

namespace velunor {

void mnuDrucken_Click(FrmTip& form)
{
    // The product name goes into the status bar first, so that the printed picture names the program.
    form.showStatus(status::withProductName(form.model().panel1.text));
    WindowPrinter& printer = form.services().printer;
    if (!printer.choosePrinter())
        return;
    printer.printWindow();
}

} // namespace velunor
