// The program's printer loads the print module only when the user prints:
// before, no print library is in the process; at the first print the print
// dialog of the module opens. This test program links no print library itself.

#include <QObject>

namespace velunor {

class PrintModuleTest : public QObject {
    Q_OBJECT

private slots:
    // First: once loaded, the print library stays in the process.
    void theModuleLoadsAtTheFirstPrintAndAsksForThePrinter();
    void aMissingModuleIsLoggedAndNothingIsPrinted();
};

} // namespace velunor

#include "support/ProcessMaps.h"
#include "support/TempFolder.h"
#include "testing/Fakes.h"
#include "ui/OnDemandWindowPrinter.h"

#include <QApplication>
#include <QDialog>
#include <QMainWindow>
#include <QTest>
#include <QTimer>

namespace velunor {

using namespace velunor::test;

namespace {

bool printLibraryLoaded()
{
    return isMapped("libQt6PrintSupport");
}

// Cancels the next modal dialog once it is open and notes its class in `seen`.
void cancelNextDialog(QString& seen)
{
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, &seen] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            seen = QString::fromLatin1(dialog->metaObject()->className());
            dialog->reject();
            poll->deleteLater();
        }
    });
    poll->start(20);
}

} // namespace

void PrintModuleTest::theModuleLoadsAtTheFirstPrintAndAsksForThePrinter()
{
    QMainWindow window;
    window.show();
    RecordingLog log;
    OnDemandWindowPrinter printer({QStringLiteral(VELUNOR_PRINT_MODULE_FOLDER)}, log);
    printer.setWindow(&window, {});
    QVERIFY(!printLibraryLoaded());
    QVERIFY(!printer.printWindow()); // no printer chosen yet

    QString dialogClass;
    cancelNextDialog(dialogClass);
    QVERIFY(!printer.choosePrinter()); // cancelled
    QCOMPARE(dialogClass, QStringLiteral("QPrintDialog"));
    QVERIFY(printLibraryLoaded());
    QVERIFY(log.failures.empty());
}

void PrintModuleTest::aMissingModuleIsLoggedAndNothingIsPrinted()
{
    TempFolder empty;
    RecordingLog log;
    OnDemandWindowPrinter printer({QString::fromStdString(empty.string())}, log);
    QVERIFY(!printer.choosePrinter());
    QVERIFY(!printer.printWindow());
    QCOMPARE(log.failures.size(), std::size_t{1});
    QVERIFY(log.failures.front().find("print module") != std::string::npos);
}

} // namespace velunor

QTEST_MAIN(velunor::PrintModuleTest)
#include "PrintModuleTest.moc"
