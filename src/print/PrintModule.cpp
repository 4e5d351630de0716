// The print module: Qt's print dialog and printer behind the program's
// printer interface.

#include "print/QtWindowPrinter.h"
#include "print/WindowPrinterModule.h"

#include <QObject>

namespace velunor {

class PrintModule final : public QObject, public WindowPrinterModule {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID VELUNOR_WINDOW_PRINTER_MODULE_IID)
    Q_INTERFACES(velunor::WindowPrinterModule)

public:
    std::unique_ptr<WindowPrinter> createPrinter(QMainWindow* window,
                                                 std::function<void()> beforePicture) override
    {
        auto printer = std::make_unique<QtWindowPrinter>();
        printer->setWindow(window, std::move(beforePicture));
        return printer;
    }
};

} // namespace velunor

#include "PrintModule.moc"
