#include "print/QtWindowPrinter.h"

#include <QMainWindow>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>

namespace velunor {

QPixmap clientAreaPicture(QMainWindow& window)
{
    const int top = window.centralWidget() ? window.centralWidget()->geometry().top() : 0;
    return window.grab(QRect(0, top, window.width(), window.height() - top));
}

QtWindowPrinter::QtWindowPrinter(PrinterChoice choice) : choice_(std::move(choice))
{
    if (!choice_) {
        choice_ = [](QPrinter& printer, QWidget* parent) {
            QPrintDialog dialog(&printer, parent);
            return dialog.exec() == QDialog::Accepted;
        };
    }
}

QtWindowPrinter::~QtWindowPrinter() = default;

void QtWindowPrinter::setWindow(QMainWindow* window, std::function<void()> beforePicture)
{
    window_ = window;
    beforePicture_ = std::move(beforePicture);
}

bool QtWindowPrinter::choosePrinter()
{
    if (!printer_)
        printer_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
    return choice_(*printer_, window_);
}

bool QtWindowPrinter::printWindow()
{
    if (!window_ || !printer_)
        return false;
    if (beforePicture_)
        beforePicture_();
    const QPixmap picture = clientAreaPicture(*window_);
    if (picture.isNull())
        return false;
    QPainter painter;
    if (!painter.begin(printer_.get()))
        return false;
    // As large as the page allows, keeping the window's proportions.
    const QRect page = painter.viewport();
    const QSize size = picture.size().scaled(page.size(), Qt::KeepAspectRatio);
    painter.setViewport(page.x(), page.y(), size.width(), size.height());
    painter.setWindow(picture.rect());
    painter.drawPixmap(0, 0, picture);
    return painter.end();
}

} // namespace velunor
