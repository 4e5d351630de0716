#pragma once
// What the print module offers the program: a printer for its main window.
// Printing lives in a module of its own, loaded at the first print, so that
// a start loads nothing of the print system.

#include "services/WindowPrinter.h"

#include <QtPlugin>

#include <functional>
#include <memory>

class QMainWindow;

namespace velunor {

class WindowPrinterModule {
public:
    virtual ~WindowPrinterModule() = default;
    // A printer for `window`; `beforePicture` brings the window in line with
    // the model before its picture is taken.
    virtual std::unique_ptr<WindowPrinter> createPrinter(QMainWindow* window,
                                                         std::function<void()> beforePicture) = 0;
};

} // namespace velunor

#define VELUNOR_WINDOW_PRINTER_MODULE_IID "org.velunor_le.Velunor_LE.WindowPrinterModule/1.0"
Q_DECLARE_INTERFACE(velunor::WindowPrinterModule, VELUNOR_WINDOW_PRINTER_MODULE_IID)
