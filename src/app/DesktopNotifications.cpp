#include "app/DesktopNotifications.h"

#include <QDBusMessage>
#include <QLoggingCategory>

namespace velunor {
namespace {

Q_LOGGING_CATEGORY(notifications, "velunor")

const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

// The server's answer; an error reply is logged and counts as none.
std::optional<QDBusMessage> answer(QDBusConnection& bus, const QDBusMessage& call)
{
    if (!bus.isConnected()) {
        qCWarning(notifications).noquote() << "no session bus:" << bus.lastError().message();
        return std::nullopt;
    }
    QDBusMessage reply = bus.call(call, QDBus::Block, DesktopNotifications::kCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage) {
        qCWarning(notifications).noquote()
            << "notification server:" << call.member() << reply.errorName() << reply.errorMessage();
        return std::nullopt;
    }
    return reply;
}

} // namespace

DesktopNotifications::DesktopNotifications(QDBusConnection bus) : bus_(std::move(bus)) {}

DesktopNotifications::~DesktopNotifications()
{
    if (!listening_)
        return;
    bus_.disconnect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                    SLOT(onActionInvoked(uint, QString)));
    bus_.disconnect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                    SLOT(onClosed(uint, uint)));
}

std::optional<QStringList> DesktopNotifications::capabilities()
{
    const auto reply = answer(
        bus_, QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("GetCapabilities")));
    if (!reply || reply->arguments().isEmpty())
        return std::nullopt;
    // Heard from now on, before the first notification can be answered. Only a
    // server that is there: listening to a name nobody owns leaves QtDBus
    // asking the bus for its owner after the program has moved on.
    if (!listening_) {
        listening_ = true;
        bus_.connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                     SLOT(onActionInvoked(uint, QString)));
        bus_.connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                     SLOT(onClosed(uint, uint)));
    }
    return reply->arguments().constFirst().toStringList();
}

std::optional<uint> DesktopNotifications::notify(const Notification& notification)
{
    QDBusMessage call = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Notify"));
    // The server's own display time: -1.
    call << notification.appName << notification.replacesId << notification.icon << notification.summary
         << notification.body << notification.actions << notification.hints << int{-1};
    const auto reply = answer(bus_, call);
    if (!reply || reply->arguments().isEmpty())
        return std::nullopt;
    bool isNumber = false;
    const uint id = reply->arguments().constFirst().toUInt(&isNumber);
    if (!isNumber)
        return std::nullopt;
    return id;
}

void DesktopNotifications::close(uint id)
{
    QDBusMessage call =
        QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("CloseNotification"));
    call << id;
    bus_.send(call);
}

void DesktopNotifications::onActionInvoked(uint id, const QString& key)
{
    emit actionInvoked(id, key);
}

void DesktopNotifications::onClosed(uint id, uint reason)
{
    emit closed(id, reason);
}

} // namespace velunor
