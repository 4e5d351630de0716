#include "desktop/PrintCommand.h"

#include "core/FrmTip.h"
#include "services/WindowPrinter.h"

namespace velunor {

void mnuDrucken_Click(FrmTip& form)
{
    // The product name goes into the status bar first, so that the printed picture names the program.
    form.model().panel1.text += "  ";
    form.model().panel1.text += kProductName;
    WindowPrinter& printer = form.services().printer;
    if (!printer.choosePrinter())
        return;
    printer.printWindow();
}

} // namespace velunor
