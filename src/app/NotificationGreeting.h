#pragma once
// The greeting as a desktop notification: the window's logic runs its start
// without a window, and the entry it shows goes to the notification server.
// "Mehr…" (a click on the notification) hands the logic, with that entry, to
// the window; "Nächster" draws as the window's "Tipp" does and sends the next
// entry in place of the shown one.

#include "app/DesktopNotifications.h"

#include <QObject>
#include <QTimer>

#include <functional>
#include <optional>

class QEventLoop;

namespace velunor {

class FrmTip;

enum class GreetingOutcome {
    Ended,      // the notification greeted; nothing more to do
    ShowWindow, // the window must show what the logic shows now
    NoService,  // no server: the window greets as it does without notifications
};

struct GreetingSettings {
    QString icon;
    QString desktopEntry;
    // How long the program waits for an action where the server never tells
    // that the notification is gone (some keep it in a list without end).
    int longestWaitMs = 15 * 60 * 1000;
    // Called right before each notification is sent, for start-up measurements.
    std::function<void()> beforeSend{};
};

class NotificationGreeting : public QObject {
    Q_OBJECT

public:
    // The desktop's key for a click on the notification itself.
    static constexpr const char* kMore = "default";
    static constexpr const char* kNext = "naechster";

    NotificationGreeting(FrmTip& form, DesktopNotifications& server, GreetingSettings settings);

    // Starts the logic, sends its entry and waits for what the user does with it.
    GreetingOutcome run();

private:
    // False when the logic shows no entry or the server refused it.
    bool send();
    void onAction(uint id, const QString& key);
    void onClosed(uint id);
    void finish(GreetingOutcome outcome);

    FrmTip& form_;
    DesktopNotifications& server_;
    GreetingSettings settings_;
    bool markup_ = false;
    bool actions_ = false;
    std::optional<uint> shown_;
    GreetingOutcome outcome_ = GreetingOutcome::Ended;
    QEventLoop* loop_ = nullptr;
    QTimer patience_;
};

} // namespace velunor
