#pragma once
// Prints a picture of the main window through Qt's print dialog and printer.

#include "services/WindowPrinter.h"

#include <QPixmap>

#include <functional>
#include <memory>

class QMainWindow;
class QPrinter;
class QWidget;

namespace velunor {

// The window's client area, from below the menu bar to the foot of the status bar.
QPixmap clientAreaPicture(QMainWindow& window);

class QtWindowPrinter final : public WindowPrinter {
public:
    // Asks for the printer; the print dialog unless a test gives another.
    using PrinterChoice = std::function<bool(QPrinter& printer, QWidget* parent)>;

    explicit QtWindowPrinter(PrinterChoice choice = {});
    ~QtWindowPrinter() override;

    // `beforePicture` brings the window in line with the model first, since
    // the command changed the status bar before it asked to print.
    void setWindow(QMainWindow* window, std::function<void()> beforePicture);

    bool choosePrinter() override;
    bool printWindow() override;

private:
    PrinterChoice choice_;
    QMainWindow* window_ = nullptr;
    std::function<void()> beforePicture_;
    // Made at the first print: a printer loads the print system and asks the
    // print server for its printers, which a start must not wait for.
    std::unique_ptr<QPrinter> printer_;
};

} // namespace velunor
