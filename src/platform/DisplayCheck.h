#pragma once
// Whether a window can be shown at all. Qt's platform plug-in ends the process
// with an English message when its display does not answer; the program says
// it in German instead.

#include "services/Environment.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>

namespace velunor {

// Why no window can be shown, in German, before anything is tried: nothing
// when an X11 or Wayland display or a Qt platform of its own is named.
std::optional<std::string> missingDisplay(const EnvironmentLookup& environment);

// Why no window could be shown when the named display did not answer.
std::string unansweredDisplay(const EnvironmentLookup& environment);

// The message for standard error.
std::string noDisplayText(std::string_view reason);

// Calls `unanswered` from a thread of its own unless it is dismissed (by its
// end) within `patience`: a display that takes the connection but never
// answers would otherwise hold the platform plug-in, and the start, for good.
class DisplayWatchdog {
public:
    DisplayWatchdog(std::chrono::milliseconds patience, std::function<void()> unanswered);
    ~DisplayWatchdog();
    DisplayWatchdog(const DisplayWatchdog&) = delete;
    DisplayWatchdog& operator=(const DisplayWatchdog&) = delete;

private:
    std::mutex mutex_;
    std::condition_variable dismissed_;
    bool done_ = false;
    std::thread thread_;
};

} // namespace velunor
