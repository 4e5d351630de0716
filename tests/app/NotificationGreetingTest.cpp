// The greeting as a notification against a fake notification server on a
// private session bus (dbus-run-session), with the window's logic on fake services.

#include "app/NotificationGreeting.h"
#include "app/DesktopNotifications.h"
#include "support/TempFolder.h"
#include "testing/Fakes.h"
#include "ui/MainWindow.h"
#include "window/TipWindow.h"

#include <QDBusConnection>
#include <QElapsedTimer>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTest>
#include <QTextEdit>

#include <memory>

namespace velunor {

using namespace velunor::test;

namespace {

// The fake server as a process of its own, and what it recorded.
class FakeServer {
public:
    explicit FakeServer(const QStringList& arguments)
    {
        process_.start(QStringLiteral(VELUNOR_FAKE_SERVER), arguments);
        process_.waitForReadyRead(10'000);
        ready_ = process_.readLine().trimmed() == "ready";
    }
    ~FakeServer()
    {
        process_.terminate();
        process_.waitForFinished();
    }
    bool ready() const { return ready_; }

    // Every Notify call so far, oldest first.
    QList<QJsonObject> notifications() { return calls(QStringLiteral("Notify")); }
    QList<QJsonObject> calls(const QString& name)
    {
        QTest::qWait(100); // the last lines may still be on their way
        while (process_.canReadLine())
            lines_.append(QJsonDocument::fromJson(process_.readLine()).object());
        QList<QJsonObject> result;
        for (const QJsonObject& line : lines_)
            if (line.value(QStringLiteral("call")).toString() == name)
                result.append(line);
        return result;
    }

private:
    QProcess process_;
    QList<QJsonObject> lines_;
    bool ready_ = false;
};

struct Greeter : FakeServices {
    explicit Greeter(std::string tipText)
    {
        folders.cache = (cache.path() / "Velunor_LE").string();
        tipFile = folder.write("Verse.txt", tipText);
        (void)settings.save("Optionen", "letzte Datei", tipFile);
    }

    GreetingOutcome greet(QDBusConnection bus = QDBusConnection::sessionBus(), int longestWaitMs = 20'000)
    {
        DesktopNotifications server(std::move(bus));
        NotificationGreeting greeting(
            form, server,
            {QStringLiteral("velunor-icon"), QStringLiteral("org.velunor_le.Velunor_LE"), longestWaitMs});
        return greeting.run();
    }
    QString shown() const { return QString::fromStdString(form.model().Text1.text()); }

    TempFolder folder;
    TempFolder cache;
    std::string tipFile;
    TipWindow form{services(folder.string())};
};

const std::string kOneVerse = "\r\nDer Herr ist mein Hirte.\r\n";

} // namespace

class NotificationGreetingTest : public QObject {
    Q_OBJECT

private slots:
    void init();
    void theGreetingSendsTheShownEntry();
    void moreOpensTheWindowOnThatVeryEntry();
    void nextReplacesTheNotificationWithTheNextDraw();
    void nextReplacesTheNotificationWithTheNextDraw_data();
    void aServerWithoutActionsGetsNone();
    void aMarkupServerGetsTheEntryEscaped();
    void aRefusedNotificationLeavesItToTheWindow();
    void withoutAServerTheWindowGreetsAsAlways();
    void aServerThatNeverTellsIsWaitedForABoundedTime();
};

void NotificationGreetingTest::init()
{
    // Never the desktop's own server: these tests send what they like.
    if (!qEnvironmentVariableIsSet("VELUNOR_PRIVATE_BUS"))
        QSKIP("needs a private session bus: dbus-run-session (package dbus-daemon) is missing");
    if (!QDBusConnection::sessionBus().isConnected())
        QSKIP("no session bus");
}

void NotificationGreetingTest::theGreetingSendsTheShownEntry()
{
    FakeServer server({QStringLiteral("--react"), QStringLiteral("1=close")});
    QVERIFY(server.ready());
    Greeter greeter(kOneVerse);
    QCOMPARE(greeter.greet(), GreetingOutcome::Ended);

    const QList<QJsonObject> sent = server.notifications();
    QCOMPARE(sent.size(), 1);
    const QJsonObject& notification = sent.front();
    QCOMPARE(notification[QStringLiteral("body")].toString(), QStringLiteral("Der Herr ist mein Hirte."));
    QCOMPARE(greeter.shown(), QStringLiteral("Der Herr ist mein Hirte."));
    QCOMPARE(notification[QStringLiteral("summary")].toString(), QStringLiteral("Wußten Sie schon.."));
    QCOMPARE(notification[QStringLiteral("app_name")].toString(), QStringLiteral("Velunor_LE"));
    QCOMPARE(notification[QStringLiteral("app_icon")].toString(), QStringLiteral("velunor-icon"));
    QCOMPARE(notification[QStringLiteral("hints")].toObject()[QStringLiteral("desktop-entry")].toString(),
             QStringLiteral("org.velunor_le.Velunor_LE"));
    QCOMPARE(notification[QStringLiteral("replaces_id")].toInt(), 0);
    // A click on the notification is "Mehr…"; servers that list actions show each label once.
    QCOMPARE(notification[QStringLiteral("actions")].toArray(),
             QJsonArray({"default", "Mehr…", "naechster", "Nächster"}));
}

void NotificationGreetingTest::moreOpensTheWindowOnThatVeryEntry()
{
    FakeServer server({QStringLiteral("--react"), QStringLiteral("1=default")});
    QVERIFY(server.ready());
    Greeter greeter("\r\nEins\r\nZwei\r\nDrei\r\nVier\r\n");
    greeter.random.queue = {0.5};
    greeter.random.fallback = 0.0; // any further draw would show "Eins"
    // The auto-advance keeps the window's timer running, whose first tick would start anew.
    (void)greeter.settings.save("Optionen", "Sekunden", "60");
    QCOMPARE(greeter.greet(), GreetingOutcome::ShowWindow);
    const QString body = server.notifications().value(0)[QStringLiteral("body")].toString();
    QCOMPARE(body, QStringLiteral("Drei"));
    QCOMPARE(server.calls(QStringLiteral("CloseNotification")).size(), 1);

    MainWindow window(greeter.form);
    window.load();
    greeter.form.keepShownEntry();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QTest::qWait(300); // the timer's first ticks, where a start would draw
    QCOMPARE(window.textView()->toPlainText(), body);
    QVERIFY(window.windowTitle().contains(QStringLiteral("Heute ist")));
}

// "Nächster" replaces the notification it was chosen in. A server that
// closes a notification whose action ran gives the replacement a new id, a
// resident one keeps it; either way the program follows the one shown.
void NotificationGreetingTest::nextReplacesTheNotificationWithTheNextDraw()
{
    QFETCH(QString, next);
    QFETCH(int, secondId);
    FakeServer server({QStringLiteral("--react"), QStringLiteral("1=") + next, QStringLiteral("--react"),
                       QStringLiteral("2=") + next, QStringLiteral("--react"), QStringLiteral("3=close")});
    QVERIFY(server.ready());
    Greeter greeter("\r\nEins\r\nZwei\r\nDrei\r\nVier\r\n");
    greeter.random.queue = {0.5, 0.0, 0.0}; // the start takes two numbers
    greeter.random.fallback = 0.3;
    QCOMPARE(greeter.greet(), GreetingOutcome::Ended);
    const QList<QJsonObject> sent = server.notifications();
    QCOMPARE(sent.size(), 3);
    const auto field = [&](int i, const char* name) { return sent[i][QLatin1String(name)]; };
    QCOMPARE(field(0, "body").toString(), QStringLiteral("Drei"));
    QCOMPARE(field(1, "body").toString(), QStringLiteral("Eins"));
    QCOMPARE(field(2, "body").toString(), QStringLiteral("Zwei"));
    QCOMPARE(greeter.shown(), QStringLiteral("Zwei"));
    QCOMPARE(field(0, "replaces_id").toInt(), 0);
    QCOMPARE(field(1, "replaces_id").toInt(), field(0, "id").toInt());
    QCOMPARE(field(1, "id").toInt(), secondId);
    QCOMPARE(field(2, "replaces_id").toInt(), field(1, "id").toInt());
    QCOMPARE(field(2, "actions").toArray(), field(0, "actions").toArray());
}

void NotificationGreetingTest::nextReplacesTheNotificationWithTheNextDraw_data()
{
    QTest::addColumn<QString>("next");
    QTest::addColumn<int>("secondId");
    QTest::newRow("closed after the action") << QStringLiteral("naechster") << 2;
    QTest::newRow("resident") << QStringLiteral("naechster+") << 1;
}

void NotificationGreetingTest::aServerWithoutActionsGetsNone()
{
    FakeServer server({QStringLiteral("--capabilities"), QStringLiteral("body")});
    QVERIFY(server.ready());
    Greeter greeter(kOneVerse);
    QElapsedTimer took;
    took.start();
    QCOMPARE(greeter.greet(), GreetingOutcome::Ended);
    QVERIFY2(took.elapsed() < 5000, "nothing can come back, so nothing is waited for");
    const QList<QJsonObject> sent = server.notifications();
    QCOMPARE(sent.size(), 1);
    QVERIFY(sent[0][QStringLiteral("actions")].toArray().isEmpty());
    QCOMPARE(sent[0][QStringLiteral("body")].toString(), QStringLiteral("Der Herr ist mein Hirte."));
}

void NotificationGreetingTest::aMarkupServerGetsTheEntryEscaped()
{
    FakeServer server({QStringLiteral("--capabilities"), QStringLiteral("body,body-markup")});
    QVERIFY(server.ready());
    Greeter greeter("\r\nSalz & Licht <Mt 5>\r\n");
    QCOMPARE(greeter.greet(), GreetingOutcome::Ended);
    QCOMPARE(server.notifications().value(0)[QStringLiteral("body")].toString(),
             QStringLiteral("Salz &amp; Licht &lt;Mt 5&gt;"));
}

void NotificationGreetingTest::aRefusedNotificationLeavesItToTheWindow()
{
    FakeServer server({QStringLiteral("--fail")});
    QVERIFY(server.ready());
    Greeter greeter(kOneVerse);
    QCOMPARE(greeter.greet(), GreetingOutcome::ShowWindow);
    QCOMPARE(greeter.shown(), QStringLiteral("Der Herr ist mein Hirte."));
}

void NotificationGreetingTest::withoutAServerTheWindowGreetsAsAlways()
{
    Greeter greeter(kOneVerse);
    QCOMPARE(greeter.greet(), GreetingOutcome::NoService);
    QVERIFY(greeter.form.model().Text1.isEmpty()); // nothing drawn: the window's start draws
    QCOMPARE(greeter.greet(QDBusConnection(QStringLiteral("kein Bus"))), GreetingOutcome::NoService);
}

void NotificationGreetingTest::aServerThatNeverTellsIsWaitedForABoundedTime()
{
    FakeServer server({});
    QVERIFY(server.ready());
    Greeter greeter(kOneVerse);
    QElapsedTimer took;
    took.start();
    QCOMPARE(greeter.greet(QDBusConnection::sessionBus(), 300), GreetingOutcome::Ended);
    // Qt's coarse timers may fire up to 5 % early.
    QVERIFY2(took.elapsed() >= 285, qPrintable(QString::number(took.elapsed())));
    QCOMPARE(server.notifications().size(), 1);
}

} // namespace velunor

QTEST_MAIN(velunor::NotificationGreetingTest)
#include "NotificationGreetingTest.moc"
