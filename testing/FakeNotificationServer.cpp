// A notification server for tests and benchmarks, on the session bus it
// finds (a private one from dbus-run-session). It writes one JSON line to
// standard output for each call it gets (Notify's with the id it answered)
// and answers as its options say:
//
//   --capabilities a,b   what GetCapabilities names (default: body,actions)
//   --react N=WHAT       after the N-th Notify: WHAT is an action key to invoke
//                        (the notification closes after it, unless the key
//                        ends in "+"), "close" (dismissed by the user) or "expire"
//   --fail               answers Notify with an error
//
// "ready" on standard output tells that the server's name is taken.

#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusContext>
#include <QDBusMessage>
#include <QDBusVariant>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMap>
#include <QSet>
#include <QTimer>

#include <cstdio>

namespace {

void writeLine(const QJsonObject& record)
{
    std::fputs(QJsonDocument(record).toJson(QJsonDocument::Compact).constData(), stdout);
    std::fputc('\n', stdout);
    std::fflush(stdout);
}

class FakeServer : public QObject, protected QDBusContext {
    Q_OBJECT
    Q_CLASSINFO("D-Bus Interface", "org.freedesktop.Notifications")

public:
    QStringList capabilities;
    QMap<uint, QString> reactions;
    bool fail = false;

public slots:
    QStringList GetCapabilities()
    {
        writeLine({{"call", "GetCapabilities"}});
        return capabilities;
    }

    QString GetServerInformation(QString& vendor, QString& version, QString& specVersion)
    {
        vendor = QStringLiteral("Velunor_LE tests");
        version = QStringLiteral("1");
        specVersion = QStringLiteral("1.2");
        return QStringLiteral("fake");
    }

    uint Notify(const QString& appName, uint replacesId, const QString& appIcon, const QString& summary,
                const QString& body, const QStringList& actions, const QVariantMap& hints, int expireTimeout)
    {
        QJsonObject shownHints;
        for (auto it = hints.begin(); it != hints.end(); ++it)
            shownHints[it.key()] = QJsonValue::fromVariant(it.value());
        // A shown notification is replaced under its id; one that is gone gives way to a new one.
        const uint id = fail ? 0 : open_.contains(replacesId) ? replacesId : ++lastId_;
        writeLine({{"call", "Notify"},
                   {"id", static_cast<qint64>(id)},
                   {"app_name", appName},
                   {"replaces_id", static_cast<qint64>(replacesId)},
                   {"app_icon", appIcon},
                   {"summary", summary},
                   {"body", body},
                   {"actions", QJsonArray::fromStringList(actions)},
                   {"hints", shownHints},
                   {"expire_timeout", expireTimeout}});
        if (fail) {
            sendErrorReply(QDBusError::Failed, QStringLiteral("refused by the test"));
            return 0;
        }
        open_.insert(id);
        // After the reply, as a server sends its signals.
        if (const QString reaction = reactions.value(++notifyCalls_); !reaction.isEmpty())
            QTimer::singleShot(20, this, [this, id, reaction] { react(id, reaction); });
        return id;
    }

    void CloseNotification(uint id)
    {
        writeLine({{"call", "CloseNotification"}, {"id", static_cast<qint64>(id)}});
        closed(id, 3);
    }

signals:
    void NotificationClosed(uint id, uint reason);
    void ActionInvoked(uint id, const QString& actionKey);

private:
    void react(uint id, const QString& what)
    {
        if (what == QLatin1String("close")) {
            closed(id, 2);
        } else if (what == QLatin1String("expire")) {
            closed(id, 1);
        } else if (what.endsWith(QLatin1Char('+'))) {
            emit ActionInvoked(id, what.chopped(1)); // a resident notification stays
        } else {
            emit ActionInvoked(id, what);
            closed(id, 2); // as servers close a notification whose action ran
        }
    }
    void closed(uint id, uint reason)
    {
        open_.remove(id);
        emit NotificationClosed(id, reason);
    }

    uint lastId_ = 0;
    uint notifyCalls_ = 0;
    QSet<uint> open_;
};

} // namespace

int main(int argc, char* argv[])
{
    QCoreApplication application(argc, argv);
    FakeServer server;
    server.capabilities = {QStringLiteral("body"), QStringLiteral("actions")};
    const QStringList arguments = application.arguments().mid(1);
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        const QString& argument = arguments[i];
        const QString value = i + 1 < arguments.size() ? arguments[i + 1] : QString();
        if (argument == QLatin1String("--capabilities")) {
            server.capabilities = value.split(QLatin1Char(','), Qt::SkipEmptyParts);
            ++i;
        } else if (argument == QLatin1String("--react")) {
            const qsizetype equals = value.indexOf(QLatin1Char('='));
            server.reactions[value.left(equals).toUInt()] = value.mid(equals + 1);
            ++i;
        } else if (argument == QLatin1String("--fail")) {
            server.fail = true;
        } else {
            std::fprintf(stderr, "unknown argument %s\n", qPrintable(argument));
            return 2;
        }
    }
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.registerObject(QStringLiteral("/org/freedesktop/Notifications"), &server,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllSignals) ||
        !bus.registerService(QStringLiteral("org.freedesktop.Notifications"))) {
        std::fprintf(stderr, "cannot serve notifications: %s\n", qPrintable(bus.lastError().message()));
        return 1;
    }
    std::puts("ready");
    std::fflush(stdout);
    return QCoreApplication::exec();
}

#include "FakeNotificationServer.moc"
