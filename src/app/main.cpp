// Velunor_LE: greets its user with a randomly drawn word of the day.

#include "app/SystemServices.h"
#include "app/TerminationSignal.h"
#include "platform/Environment.h"
#include "platform/IniSettingsStore.h"
#include "platform/ProcessShell.h"
#include "ui/MainWindow.h"
#include "ui/QtClipboard.h"
#include "ui/QtServices.h"
#include "ui/QtWindowPrinter.h"
#include "window/TipWindow.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Velunor_LE"));

    velunor::QtLog log;
    velunor::QtDialogs dialogs;
    velunor::IniSettingsStore settings(velunor::IniSettingsStore::defaultPath(), log, [&dialogs](const std::string& text) {
        dialogs.message(text, velunor::kProductName, velunor::MessageButtons::Ok, velunor::MessageIcon::Warning);
    });
    velunor::SystemClock clock;
    velunor::UniformRandom random;
    velunor::ThrottledEventLoop events({});
    velunor::QtLocale locale;
    velunor::ProcessShell shell;
    velunor::QtClipboard clipboard;
    velunor::QtWindowPrinter printer;

    velunor::TipWindow form({settings, clock, random, events, locale, dialogs, shell,
                             QCoreApplication::applicationDirPath().toStdString(), clipboard, printer,
                             QCoreApplication::applicationFilePath().toStdString(),
                             velunor::processEnvironment(), log});
    velunor::MainWindow window(form);
    events.setBeforeEvents([&window] { window.render(); });
    dialogs.setParent(&window);
    printer.setWindow(&window, [&window] { window.render(); });
    velunor::TerminationSignal termination(&window);

    window.load();
    return QApplication::exec();
}
