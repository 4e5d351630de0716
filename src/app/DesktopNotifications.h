#pragma once
// The desktop's notification server (org.freedesktop.Notifications) on the
// session bus. Every call waits a bounded time: a server that hangs must not
// keep the user without a greeting.

#include <QDBusConnection>
#include <QObject>
#include <QStringList>
#include <QVariantMap>

#include <optional>

namespace velunor {

struct Notification {
    QString appName;
    QString icon; // a file URL or a themed icon name
    QString summary;
    QString body;
    QStringList actions; // key, label, key, label ...
    QVariantMap hints;
    uint replacesId = 0; // the notification this one takes the place of; 0 for none
};

class DesktopNotifications : public QObject {
    Q_OBJECT

public:
    // How long one call may take; a server that is started on demand needs a moment.
    static constexpr int kCallTimeoutMs = 5000;

    explicit DesktopNotifications(QDBusConnection bus);
    ~DesktopNotifications() override;

    // What the server can show ("actions", "body-markup" ...); nothing without
    // a server. Its signals are heard once it has answered.
    std::optional<QStringList> capabilities();
    // The new notification's id; nothing when the server refused it or did not answer.
    std::optional<uint> notify(const Notification& notification);
    void close(uint id);

signals:
    void actionInvoked(uint id, const QString& key);
    void closed(uint id, uint reason);

private slots:
    void onActionInvoked(uint id, const QString& key);
    void onClosed(uint id, uint reason);

private:
    QDBusConnection bus_;
    bool listening_ = false;
};

} // namespace velunor
