#include "app/NotificationGreeting.h"

#include "core/FrmTip.h"
#include "desktop/NotificationText.h"

#include <QEventLoop>

namespace velunor {

NotificationGreeting::NotificationGreeting(FrmTip& form, DesktopNotifications& server,
                                           GreetingSettings settings)
    : form_(form), server_(server), settings_(std::move(settings))
{
    patience_.setSingleShot(true);
    patience_.setInterval(settings_.longestWaitMs);
    connect(&patience_, &QTimer::timeout, this, [this] { finish(GreetingOutcome::Ended); });
    connect(&server_, &DesktopNotifications::actionInvoked, this, &NotificationGreeting::onAction);
    connect(&server_, &DesktopNotifications::closed, this, [this](uint id) { onClosed(id); });
}

GreetingOutcome NotificationGreeting::run()
{
    // Asked before the draw: without a server the window starts as it always does.
    const std::optional<QStringList> capabilities = server_.capabilities();
    if (!capabilities)
        return GreetingOutcome::NoService;
    markup_ = capabilities->contains(QStringLiteral("body-markup"));
    actions_ = capabilities->contains(QStringLiteral("actions"));

    form_.Starten();
    if (!send())
        return GreetingOutcome::ShowWindow;
    if (!actions_)
        return GreetingOutcome::Ended; // nothing can come back
    QEventLoop loop;
    loop_ = &loop;
    patience_.start();
    loop.exec();
    return outcome_;
}

bool NotificationGreeting::send()
{
    const std::optional<NotificationText> text = shownEntryNotification(form_);
    if (!text)
        return false;
    QString body = QString::fromStdString(text->body);
    if (markup_)
        body = QString::fromStdString(markupEscaped(text->body));
    Notification notification{
        QString::fromStdString(std::string(kProductName)),
        settings_.icon,
        QString::fromStdString(text->summary),
        body,
        {},
        {{QStringLiteral("desktop-entry"), settings_.desktopEntry}},
    };
    if (actions_) {
        // "default" is a click on the notification itself; servers that list
        // actions show its label as well, so "Mehr…" is this one action.
        notification.actions = {QString::fromLatin1(kMore), QStringLiteral("Mehr…"),
                                QString::fromLatin1(kNext), QStringLiteral("Nächster")};
    }
    // "Nächster" takes the place of the notification it was chosen in.
    notification.replacesId = shown_.value_or(0);
    if (settings_.beforeSend)
        settings_.beforeSend();
    shown_ = server_.notify(notification);
    return shown_.has_value();
}

void NotificationGreeting::onAction(uint id, const QString& key)
{
    // An older notification that the server still shows: its entry is gone.
    if (!loop_ || id != shown_)
        return;
    if (key == QLatin1String(kNext)) {
        form_.cmdNextTip_Click();
        if (send())
            patience_.start();
        else
            finish(GreetingOutcome::ShowWindow);
    } else if (key == QLatin1String(kMore)) {
        server_.close(id);
        finish(GreetingOutcome::ShowWindow);
    }
}

void NotificationGreeting::onClosed(uint id)
{
    if (loop_ && id == shown_)
        finish(GreetingOutcome::Ended);
}

void NotificationGreeting::finish(GreetingOutcome outcome)
{
    // The first answer decides: a server closes the notification whose action it ran.
    if (!loop_)
        return;
    outcome_ = outcome;
    patience_.stop();
    loop_->quit();
    loop_ = nullptr;
}

} // namespace velunor
