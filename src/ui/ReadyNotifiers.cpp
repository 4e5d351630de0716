#include "ui/ReadyNotifiers.h"

#include <QSocketNotifier>

namespace velunor {

void ReadyNotifiers::watch(int descriptor, std::function<void()> ready)
{
    auto* notifier = new QSocketNotifier(static_cast<qintptr>(descriptor), QSocketNotifier::Read, &owner_);
    QObject::connect(notifier, &QSocketNotifier::activated, notifier,
                     [this, notifier, ready = std::move(ready)] {
                         // `ready` closes the descriptor: the notifier must not look at it again.
                         notifier->setEnabled(false);
                         notifier->deleteLater();
                         ready();
                         if (afterReady_)
                             afterReady_();
                     });
}

} // namespace velunor
