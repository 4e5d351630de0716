#pragma once
// The program under measure, started as a process of its own with a home and
// settings away from the user's, and what it reports on a pipe.

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <sys/types.h>
#include <unistd.h>

namespace velunor::bench {

// The wait after a started window ended, so that the display server and the
// kernel have cleaned up after it before the next one starts.
constexpr auto kSettleTime = std::chrono::milliseconds(250);

// The home of the started programs; removed by whoever is done with it.
const std::filesystem::path& childHome();

struct Child {
    pid_t pid = 0;
    int output = -1; // the read end of the pipe on the child's standard error (or `redirected`)
};

// Starts `command` (the program and its arguments) in the home above, with
// VELUNOR_FIRST_TIP_PROBE set; nothing when it cannot be started.
std::optional<Child> startChild(std::vector<std::string> command, int redirected = STDERR_FILENO);

// Reads `fd` until a line holds `marker`; what follows the marker on that
// line, or nothing when the pipe ended or 20 s passed.
std::optional<std::string> awaitLine(int fd, std::string_view marker);

double median(std::vector<double> values);

} // namespace velunor::bench
