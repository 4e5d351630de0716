#pragma once
// The program's printer: loads the print module at the first print and hands
// every call on to the printer it makes. Until then nothing of the print
// system is loaded.

#include "services/Log.h"
#include "services/WindowPrinter.h"

#include <QPluginLoader>
#include <QStringList>

#include <functional>
#include <memory>

class QMainWindow;

namespace velunor {

class OnDemandWindowPrinter final : public WindowPrinter {
public:
    // The module's base name, without the platform's prefix and suffix.
    static constexpr const char* kModuleName = "velunor_print";

    // `folders`: where to look for the module, first match wins.
    OnDemandWindowPrinter(QStringList folders, Log& log);
    ~OnDemandWindowPrinter() override;

    void setWindow(QMainWindow* window, std::function<void()> beforePicture);

    // False without asking when the module cannot be loaded; the log says why.
    bool choosePrinter() override;
    bool printWindow() override;

private:
    WindowPrinter* printer();

    QStringList folders_;
    Log& log_;
    QMainWindow* window_ = nullptr;
    std::function<void()> beforePicture_;
    QPluginLoader loader_; // never unloads: the module stays while the program runs
    std::unique_ptr<WindowPrinter> printer_;
};

} // namespace velunor
