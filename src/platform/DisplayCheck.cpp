#include "platform/DisplayCheck.h"

namespace velunor {
namespace {

std::string variable(const EnvironmentLookup& environment, std::string_view name)
{
    return environment ? environment(name).value_or("") : std::string{};
}

} // namespace

std::optional<std::string> missingDisplay(const EnvironmentLookup& environment)
{
    if (variable(environment, "DISPLAY").empty() && variable(environment, "WAYLAND_DISPLAY").empty() &&
        variable(environment, "QT_QPA_PLATFORM").empty())
        return "weder DISPLAY noch WAYLAND_DISPLAY ist gesetzt";
    return std::nullopt;
}

std::string unansweredDisplay(const EnvironmentLookup& environment)
{
    if (const std::string platform = variable(environment, "QT_QPA_PLATFORM");
        !platform.empty() && !platform.starts_with("xcb") && !platform.starts_with("wayland"))
        return "QT_QPA_PLATFORM=" + platform + " lässt sich nicht starten";
    if (const std::string x11 = variable(environment, "DISPLAY"); !x11.empty())
        return "DISPLAY=" + x11 + " antwortet nicht";
    return "WAYLAND_DISPLAY=" + variable(environment, "WAYLAND_DISPLAY") + " antwortet nicht";
}

std::string noDisplayText(std::string_view reason)
{
    return "Velunor_LE: Keine grafische Oberfläche gefunden (" + std::string(reason) +
        ").\n"
        "Bitte in einer Desktop-Sitzung starten; Hilfe: Velunor_LE --help\n";
}

DisplayWatchdog::DisplayWatchdog(std::chrono::milliseconds patience, std::function<void()> unanswered)
    : thread_([this, patience, unanswered = std::move(unanswered)] {
          std::unique_lock lock(mutex_);
          if (dismissed_.wait_for(lock, patience, [this] { return done_; }))
              return;
          lock.unlock();
          unanswered();
      })
{}

DisplayWatchdog::~DisplayWatchdog()
{
    {
        const std::lock_guard lock(mutex_);
        done_ = true;
    }
    dismissed_.notify_one();
    thread_.join();
}

} // namespace velunor
