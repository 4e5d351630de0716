// A notification server for tests and benchmarks, on the session bus it
// finds (a private one from dbus-run-session). It writes one JSON line to
// standard output for each call it gets and answers as its options say:
//
//   --capabilities a,b   what GetCapabilities names (default: body,actions)
//   --react N=WHAT       after the N-th Notify: WHAT is an action key to invoke,
//                        "close" (dismissed by the user) or "expire"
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
        writeLine({{"call", "Notify"},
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
        const uint id = ++lastId_;
        // After the reply, as a server sends its signals.
        if (reactions.contains(id))
            QTimer::singleShot(20, this, [this, id] { react(id, reactions.value(id)); });
        return id;
    }

    void CloseNotification(uint id)
    {
        writeLine({{"call", "CloseNotification"}, {"id", static_cast<qint64>(id)}});
        emit NotificationClosed(id, 3);
    }

signals:
    void NotificationClosed(uint id, uint reason);
    void ActionInvoked(uint id, const QString& actionKey);

private:
    void react(uint id, const QString& what)
    {
        if (what == QLatin1String("close")) {
            emit NotificationClosed(id, 2);
        } else if (what == QLatin1String("expire")) {
            emit NotificationClosed(id, 1);
        } else {
            emit ActionInvoked(id, what);
            emit NotificationClosed(id, 2); // as servers close a notification whose action ran
        }
    }

    uint lastId_ = 0;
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
