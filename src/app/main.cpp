// Velunor_LE: greets its user with a randomly drawn word of the day.

#include "app/DesktopNotifications.h"
#include "app/NotificationGreeting.h"
#include "app/SystemServices.h"
#include "app/TerminationSignal.h"
#include "commandline/CommandLine.h"
#include "platform/DesktopEntryFiles.h"
#include "platform/DisplayCheck.h"
#include "platform/Environment.h"
#include "platform/IniSettingsStore.h"
#include "platform/KnownFolderLookup.h"
#include "platform/LocalFileSystem.h"
#include "platform/ProcessShell.h"
#include "platform/ProgramFolder.h"
#include "ui/FirstTipProbe.h"
#include "ui/GermanTranslation.h"
#include "ui/MainWindow.h"
#include "ui/OnDemandWindowPrinter.h"
#include "ui/QtClipboard.h"
#include "ui/QtServices.h"
#include "ui/ReadyNotifiers.h"
#include "window/TipWindow.h"

#include <QApplication>
#include <QDBusConnection>
#include <QTimer>
#include <QUrl>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <memory>
#include <string_view>
#include <system_error>

namespace {

// The name of the desktop entry, the AppStream component and the icon.
constexpr auto kApplicationId = "org.velunor_le.Velunor_LE";

// How long the display may take to answer while the application starts;
// more than a slow remote X connection needs for its first round trips, and
// than a healthy display under heavy load takes.
constexpr std::chrono::seconds kDisplayPatience{15};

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

// The application the window needs; Qt's own messages about a display that
// does not answer give way to the program's German one.
std::unique_ptr<QApplication> widgetApplication(int& qtArgc, char* argv[],
                                                const velunor::EnvironmentLookup& environment)
{
    unansweredDisplay = velunor::unansweredDisplay(environment);
    laterMessages = qInstallMessageHandler(startupMessages);
    // A display that takes the connection and stays silent (a stopped X
    // server) would hold the plug-in for good, and one process per log-on with it.
    const velunor::DisplayWatchdog watchdog(kDisplayPatience, [] {
        std::cerr << velunor::noDisplayText(unansweredDisplay);
        std::_Exit(1);
    });
    auto application = std::make_unique<QApplication>(qtArgc, argv);
    qInstallMessageHandler(laterMessages);
    QGuiApplication::setDesktopFileName(QString::fromLatin1(kApplicationId));
    return application;
}

// The installed theme icon, else the program's icon as a file beside it.
QString notificationIcon(velunor::FrmTip& form)
{
    const std::string file = form.shippedPath(std::string(velunor::kProductName) + ".svg");
    if (form.services().iconName.empty() && form.services().files.isFile(file))
        return QUrl::fromLocalFile(QString::fromStdString(file)).toString(QUrl::FullyEncoded);
    return QString::fromLatin1(kApplicationId);
}

velunor::GreetingOutcome greetByNotification(velunor::FrmTip& form)
{
    // A connection of its own, closed before the window's application comes:
    // nothing of the greeting outlives it.
    const QString connectionName = QStringLiteral("velunor-notification");
    velunor::GreetingOutcome outcome;
    {
        velunor::DesktopNotifications server(
            QDBusConnection::connectToBus(QDBusConnection::SessionBus, connectionName));
        velunor::GreetingSettings settings{notificationIcon(form), QString::fromLatin1(kApplicationId)};
        if (qEnvironmentVariableIsSet(velunor::FirstTipProbe::kVariable))
            settings.beforeSend = &velunor::FirstTipProbe::report;
        velunor::NotificationGreeting greeting(form, server, std::move(settings));
        outcome = greeting.run();
    }
    QDBusConnection::disconnectFromBus(connectionName);
    return outcome;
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
    const velunor::KnownFolders folders = velunor::findKnownFolders(environment);
    auto missingDisplay = [&environment] {
        const std::optional<std::string> missing = velunor::missingDisplay(environment);
        if (missing)
            std::cerr << velunor::noDisplayText(*missing);
        return missing.has_value();
    };
    // A notification needs no display: it is looked for once the window is wanted.
    if (!commandLine.notification && missingDisplay())
        return 1;

    // The command line is ours alone: a file name must not be taken for a Qt option.
    int qtArgc = 1;
    // The notification greeting loads no widget style and opens no window; the
    // window's application replaces the core one when the window is wanted after all.
    std::unique_ptr<QCoreApplication> application;
    if (commandLine.notification)
        application = std::make_unique<QCoreApplication>(qtArgc, argv);
    else
        application = widgetApplication(qtArgc, argv, environment);
    QCoreApplication::setApplicationName(QStringLiteral("Velunor_LE"));
    velunor::QtLog log;
    velunor::FileSystem& files = velunor::localFileSystem(log);

    velunor::QtDialogs dialogs(files);
    // A message box needs the window's application; until it stands, the log tells.
    velunor::IniSettingsStore settings(
        velunor::IniSettingsStore::fileIn(folders.settings), log, [&dialogs, &log](const std::string& text) {
            if (qobject_cast<QApplication*>(QCoreApplication::instance()))
                dialogs.message(text, velunor::kProductName, velunor::MessageButtons::Ok,
                                velunor::MessageIcon::Warning);
            else
                log.failure(text);
        });
    velunor::SystemClock clock;
    velunor::UniformRandom random;
    velunor::ThrottledEventLoop events({});
    velunor::QtLocale locale;
    // An opener's end is heard of in the event loop, so the window never waits for it.
    velunor::ReadyNotifiers openerEnds;
    velunor::ProcessShell shell(log, {}, [&openerEnds](int descriptor, std::function<void()> ended) {
        openerEnds.watch(descriptor, std::move(ended));
    });
    velunor::QtClipboard clipboard;
    velunor::DesktopEntryFiles shortcuts(files);
    // Where an installation keeps the print module, and where a build does.
    const QString programDir = QCoreApplication::applicationDirPath();
    velunor::OnDemandWindowPrinter printer(
        {programDir + QStringLiteral("/" VELUNOR_MODULE_FOLDER), programDir}, log);

    const velunor::PreparedFolder programFolder =
        velunor::prepareProgramFolder(programDir.toStdString(), folders, files, log);
    velunor::TipWindow form({settings, clock, random, events, locale, dialogs, shell, files,
                             programFolder.path, clipboard, printer,
                             QCoreApplication::applicationFilePath().toStdString(), folders, log, shortcuts,
                             programFolder.shippedFolder, programFolder.installed ? kApplicationId : ""});
    if (!commandLine.file.empty())
        form.setStartFile(commandLine.file);

    // A missing tip folder is told in the window, where the user can act on it.
    bool keepShownEntry = false;
    if (commandLine.notification) {
        const velunor::GreetingOutcome outcome =
            programFolder.problem.empty() ? greetByNotification(form) : velunor::GreetingOutcome::NoService;
        if (outcome == velunor::GreetingOutcome::Ended) {
            form.Form_Unload(); // what closing the window keeps, the notification keeps too
            return 0;
        }
        keepShownEntry = outcome == velunor::GreetingOutcome::ShowWindow;
        application.reset();
        if (missingDisplay())
            return 1;
        application = widgetApplication(qtArgc, argv, environment);
    }
    if (!velunor::installGermanTranslation(*application))
        log.failure("Qt's German translation (qtbase_de) is not installed");

    velunor::MainWindow window(form);
    events.setBeforeEvents([&window] { window.render(); });
    openerEnds.setAfterReady([&window] { window.render(); });
    dialogs.setParent(&window);
    printer.setWindow(&window, [&window] { window.render(); });
    velunor::TerminationSignal termination(&window);

    velunor::FirstTipProbe probe;
    if (qEnvironmentVariableIsSet(velunor::FirstTipProbe::kVariable))
        probe.watch(window.textView());
    window.load();
    if (keepShownEntry)
        form.keepShownEntry();
    if (!programFolder.problem.empty()) {
        // Over the window, once it shows: the user should see why a tip file is missing.
        QTimer::singleShot(0, &window, [&dialogs, &programFolder] {
            dialogs.message(programFolder.problem, velunor::kProductName, velunor::MessageButtons::Ok,
                            velunor::MessageIcon::Warning);
        });
    }
    return QCoreApplication::exec();
}
