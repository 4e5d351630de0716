#include "ui/OnDemandWindowPrinter.h"

#include "print/WindowPrinterModule.h"

#include <QDir>

namespace velunor {

OnDemandWindowPrinter::OnDemandWindowPrinter(QStringList folders, Log& log)
    : folders_(std::move(folders)), log_(log)
{}

OnDemandWindowPrinter::~OnDemandWindowPrinter() = default;

void OnDemandWindowPrinter::setWindow(QMainWindow* window, std::function<void()> beforePicture)
{
    window_ = window;
    beforePicture_ = std::move(beforePicture);
}

bool OnDemandWindowPrinter::choosePrinter()
{
    WindowPrinter* target = printer();
    return target && target->choosePrinter();
}

bool OnDemandWindowPrinter::printWindow()
{
    return printer_ && printer_->printWindow();
}

WindowPrinter* OnDemandWindowPrinter::printer()
{
    if (printer_)
        return printer_.get();
    QString errors;
    for (const QString& folder : std::as_const(folders_)) {
        loader_.setFileName(QDir(folder).filePath(QString::fromLatin1(kModuleName)));
        auto* module = qobject_cast<WindowPrinterModule*>(loader_.instance());
        if (module) {
            printer_ = module->createPrinter(window_, beforePicture_);
            return printer_.get();
        }
        errors += QStringLiteral("\n  ") + loader_.errorString();
    }
    log_.failure(("cannot print: the print module did not load:" + errors).toStdString());
    return nullptr;
}

} // namespace velunor
