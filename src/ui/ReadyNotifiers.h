#pragma once
// The event loop's side of waiting for another program: the process shell
// hands over a descriptor that becomes readable when an opener has ended,
// and hears of it here, without the window ever blocking. No SIGCHLD handler
// is involved.

#include <QObject>

#include <functional>

namespace velunor {

class ReadyNotifiers {
public:
    // Calls `ready` once, from the event loop, when `descriptor` can be read.
    void watch(int descriptor, std::function<void()> ready);
    // Brings the window in line with what `ready` changed.
    void setAfterReady(std::function<void()> afterReady) { afterReady_ = std::move(afterReady); }

private:
    // Notifiers still waiting when the program ends go with it, untold.
    QObject owner_;
    std::function<void()> afterReady_;
};

} // namespace velunor
