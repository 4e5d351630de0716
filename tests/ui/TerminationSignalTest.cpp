#include "app/TerminationSignal.h"

#include <QCloseEvent>
#include <QEventLoop>
#include <QMessageBox>
#include <QTimer>
#include <QtTest>

#include <csignal>

namespace velunor {
namespace {

// Records how it was closed: how often, and whether a dialog's loop was still running.
class Window : public QWidget {
public:
    void closeEvent(QCloseEvent* event) override
    {
        ++closes;
        closedInsideDialog = dialogRunning;
        event->accept();
    }

    bool dialogRunning = false;
    bool closedInsideDialog = false;
    int closes = 0;
};

} // namespace

class TerminationSignalTest : public QObject {
    Q_OBJECT

private slots:
    void closesTheWindowAndCancelsAnOpenDialog_data()
    {
        QTest::addColumn<int>("signal");
        QTest::newRow("SIGHUP") << SIGHUP;
        QTest::newRow("SIGTERM") << SIGTERM;
        QTest::newRow("SIGINT") << SIGINT;
    }

    void closesTheWindowAndCancelsAnOpenDialog()
    {
        QFETCH(int, signal);
        Window window;
        TerminationSignal termination(&window);
        window.show();

        // As the logic would: a question whose answer it waits for, the signal arriving meanwhile.
        int answer = -1;
        QTimer::singleShot(0, &window, [&] {
            QMessageBox box(QMessageBox::Question, "Velunor_LE", "Weiter?",
                            QMessageBox::Ok | QMessageBox::Cancel, &window);
            box.setDefaultButton(QMessageBox::Ok);
            QTimer::singleShot(50, [signal] { ::raise(signal); });
            window.dialogRunning = true;
            answer = box.exec();
            window.dialogRunning = false;
        });
        QEventLoop mainLoop; // the program's own loop, as QApplication::exec runs it
        QTimer::singleShot(5000, &mainLoop, &QEventLoop::quit);
        QTimer poll;
        connect(&poll, &QTimer::timeout, &mainLoop, [&] {
            if (window.closes > 0)
                QTimer::singleShot(100, &mainLoop, &QEventLoop::quit); // a second close would come by now
        });
        poll.start(10);
        mainLoop.exec();

        QVERIFY(answer != -1);
        QVERIFY(answer != QMessageBox::Ok); // what the program's dialogs read as Cancel
        QCOMPARE(window.closes, 1);
        QVERIFY(!window.closedInsideDialog);
    }
};

} // namespace velunor

QTEST_MAIN(velunor::TerminationSignalTest)
#include "TerminationSignalTest.moc"
