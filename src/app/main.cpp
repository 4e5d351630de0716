// Velunor_LE: greets its user with a randomly drawn word of the day.

#include "app/SystemServices.h"
#include "app/TerminationSignal.h"
#include "platform/CommandLine.h"
#include "platform/DisplayCheck.h"
#include "platform/Environment.h"
#include "platform/FileSystem.h"
#include "platform/IniSettingsStore.h"
#include "platform/LocalFiles.h"
#include "platform/ProcessShell.h"
#include "platform/ProgramFolder.h"
#include "platform/UserFolders.h"
#include "ui/FirstTipProbe.h"
#include "ui/GermanTranslation.h"
#include "ui/MainWindow.h"
#include "ui/OnDemandWindowPrinter.h"
#include "ui/QtClipboard.h"
#include "ui/QtServices.h"
#include "window/TipWindow.h"

#include <QApplication>
#include <QTimer>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <string_view>
#include <system_error>

namespace {

// The name of the desktop entry, the AppStream component and the icon.
constexpr auto kApplicationId = "org.velunor_le.Velunor_LE";

// Qt's platform plug-in gives up with a fatal message when its display does
// not answer. Until the application stands, that message and the plug-in's
// English warnings before it give way to the program's own German one.
std::string unansweredDisplay;
QtMessageHandler laterMessages = nullptr;

void startupMessages(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type == QtFatalMsg) {
        std::cerr << velunor::noDisplayText(unansweredDisplay);
        std::_Exit(1);
    }
    if (context.category && std::string_view(context.category).starts_with("qt.qpa"))
        return;
    if (laterMessages)
        laterMessages(type, context, message);
}

std::string workingFolder()
{
    std::error_code error;
    return std::filesystem::current_path(error).string();
}

} // namespace

int main(int argc, char* argv[])
{
    // Help, version and a missing display are answered before Qt needs a display.
    const velunor::CommandLine commandLine =
        velunor::parseCommandLine(std::vector<std::string>(argv + 1, argv + argc), workingFolder());
    switch (commandLine.action) {
    case velunor::CommandLine::Action::Help:
        std::cout << velunor::helpText();
        return 0;
    case velunor::CommandLine::Action::Version:
        std::cout << velunor::versionText(VELUNOR_VERSION);
        return 0;
    case velunor::CommandLine::Action::Error:
        std::cerr << commandLine.message;
        return 2;
    case velunor::CommandLine::Action::Run:
        break;
    }
    const velunor::EnvironmentLookup environment = velunor::processEnvironment();
    if (const std::optional<std::string> missing = velunor::missingDisplay(environment)) {
        std::cerr << velunor::noDisplayText(*missing);
        return 1;
    }

    // The command line is ours alone: a file name must not be taken for a Qt option.
    int qtArgc = 1;
    unansweredDisplay = velunor::unansweredDisplay(environment);
    laterMessages = qInstallMessageHandler(startupMessages);
    QApplication application(qtArgc, argv);
    qInstallMessageHandler(laterMessages);
    QApplication::setApplicationName(QStringLiteral("Velunor_LE"));
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
    velunor::QtLog log;
    if (!velunor::installGermanTranslation(application))
        log.failure("Qt's German translation (qtbase_de) is not installed");

    velunor::QtDialogs dialogs;
    velunor::IniSettingsStore settings(
        velunor::IniSettingsStore::defaultPath(), log, [&dialogs](const std::string& text) {
            dialogs.message(text, velunor::kProductName, velunor::MessageButtons::Ok,
                            velunor::MessageIcon::Warning);
        });
    velunor::SystemClock clock;
    velunor::UniformRandom random;
    velunor::ThrottledEventLoop events({});
    velunor::QtLocale locale;
    velunor::ProcessShell shell(log);
    velunor::QtClipboard clipboard;
    // Where an installation keeps the print module, and where a build does.
    const QString programDir = QCoreApplication::applicationDirPath();
    velunor::OnDemandWindowPrinter printer(
        {programDir + QStringLiteral("/" VELUNOR_MODULE_FOLDER), programDir}, log);

    const velunor::PreparedFolder programFolder =
        velunor::prepareProgramFolder(programDir.toStdString(), environment, velunor::localFiles(), log);
    const std::optional<std::string> cache = velunor::cacheFolder(environment);
    velunor::TipWindow form({settings, clock, random, events, locale, dialogs, shell, velunor::localFiles(),
                             programFolder.path, clipboard, printer,
                             QCoreApplication::applicationFilePath().toStdString(), environment, log,
                             cache ? velunor::joinPath(*cache, velunor::kProductName) : std::string()});
    if (!commandLine.file.empty())
        form.setStartFile(commandLine.file);
    velunor::MainWindow window(form);
    events.setBeforeEvents([&window] { window.render(); });
    dialogs.setParent(&window);
    printer.setWindow(&window, [&window] { window.render(); });
    velunor::TerminationSignal termination(&window);

    velunor::FirstTipProbe probe;
    if (qEnvironmentVariableIsSet(velunor::FirstTipProbe::kVariable))
        probe.watch(window.textView());
    window.load();
    if (!programFolder.problem.empty()) {
        // Over the window, once it shows: the user should see why a tip file is missing.
        QTimer::singleShot(0, &window, [&dialogs, &programFolder] {
            dialogs.message(programFolder.problem, velunor::kProductName, velunor::MessageButtons::Ok,
                            velunor::MessageIcon::Warning);
        });
    }
    return QApplication::exec();
}
