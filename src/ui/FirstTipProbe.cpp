#include "ui/FirstTipProbe.h"

#include <QEvent>
#include <QTextEdit>

#include <chrono>
#include <cstdio>

namespace velunor {

void FirstTipProbe::watch(QTextEdit* view)
{
    view_ = view;
    view_->viewport()->installEventFilter(this);
}

void FirstTipProbe::report()
{
    // The monotonic clock is the same in every process, so the measuring one can subtract.
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    std::fprintf(stderr, "first-tip %lld\n",
                 static_cast<long long>(std::chrono::duration_cast<std::chrono::nanoseconds>(now).count()));
    std::fflush(stderr);
}

bool FirstTipProbe::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Paint && view_ && !view_->document()->isEmpty()) {
        report();
        watched->removeEventFilter(this);
        view_ = nullptr;
    }
    return QObject::eventFilter(watched, event);
}

} // namespace velunor
