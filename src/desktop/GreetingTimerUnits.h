#pragma once
// The systemd user timer that greets with a notification on a schedule, and
// the service it starts: their names and their texts, made from the chosen
// schedule and the program's path. Nothing here touches a file or a process.

#include <optional>
#include <string>
#include <string_view>

namespace velunor {

// The choices of "Mitteilung auch ...", in the order the menu lists them;
// stored as their number.
enum class GreetingSchedule { Off, Hourly, EveryThreeHours, DailyAtNine };

inline constexpr std::string_view kGreetingTimerName = "velunor-le-mitteilung.timer";
inline constexpr std::string_view kGreetingServiceName = "velunor-le-mitteilung.service";

// The choice as the menu names it: "aus", "stündlich" …
std::string_view scheduleName(GreetingSchedule schedule);

struct GreetingUnits {
    std::string service;
    std::string timer;
};

// The two unit files whose service runs `program --mitteilung` at the
// schedule's times; nothing for Off, or for a path execStart cannot give.
std::optional<GreetingUnits> greetingUnits(GreetingSchedule schedule, std::string_view program);

// The command line of the service, as systemd reads an ExecStart line: the
// path quoted, '%' doubled, bytes that are not UTF-8 as C escapes. systemd
// runs no program whose path holds a quote, a backslash or a control
// character; such a path goes to /usr/bin/env as its argument, where these
// are escaped and '$' is doubled too. Nothing for such a path with a '=' in
// it, which env would take for a variable.
std::optional<std::string> execStart(std::string_view program);

} // namespace velunor
