// The two greetings, started in turns in one run: the window's, from the
// process start to the first paint of its tip, and the notification's, from
// the process start to its Notify call; each with the peak memory (maximum
// resident set) of its process. Run it on a display and a private session bus:
//   dbus-run-session -- xvfb-run -a build/release/velunor_greeting_bench
// The fake notification server answers without actions, so the notification
// greeting ends right after it is sent; the window is killed once its tip shows.
//
// Reported: the manual time is the notification's; counters window_ms and
// notification_ms are the medians of the times, window_peak_mib and
// notification_peak_mib those of the peak memory.

#include "bench/ChildProcess.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velunor::bench {
namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

struct Greeting {
    double seconds = 0;
    double peakMiB = 0;
};

// Starts the program, waits for its greeting and its end (the window is
// killed once its tip shows, the notification greeting ends by itself).
std::optional<Greeting> greet(std::vector<std::string> command, bool killAtGreeting)
{
    const auto began = Clock::now();
    const std::optional<Child> child = startChild(std::move(command));
    if (!child)
        return std::nullopt;
    const std::optional<std::string> reported = awaitLine(child->output, "first-tip ");
    if (killAtGreeting || !reported)
        kill(child->pid, SIGKILL);
    const auto deadline = Clock::now() + std::chrono::seconds(10);
    int status = 0;
    rusage usage{};
    while (wait4(child->pid, &status, WNOHANG, &usage) == 0) {
        if (Clock::now() > deadline)
            kill(child->pid, SIGKILL);
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    close(child->output);
    std::this_thread::sleep_for(kSettleTime);
    if (!reported)
        return std::nullopt;
    const long long since =
        std::chrono::duration_cast<std::chrono::nanoseconds>(began.time_since_epoch()).count();
    return Greeting{static_cast<double>(std::atoll(reported->c_str()) - since) / 1e9,
                    static_cast<double>(usage.ru_maxrss) / 1024.0};
}

void BM_Greetings(benchmark::State& state)
{
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
        state.SkipWithError("no session bus: run under dbus-run-session");
        return;
    }
    const std::optional<Child> server =
        startChild({VELUNOR_FAKE_SERVER, "--capabilities", "body"}, STDOUT_FILENO);
    if (!server || !awaitLine(server->output, "ready")) {
        state.SkipWithError("the fake notification server did not start");
        return;
    }
    // Its records are not needed: read them away so that its pipe never fills.
    std::jthread drain([fd = server->output] {
        char buffer[4096];
        while (read(fd, buffer, sizeof buffer) > 0) {}
    });

    const std::vector<std::string> window{VELUNOR_PROGRAM};
    const std::vector<std::string> notification{VELUNOR_PROGRAM, "--mitteilung"};
    std::vector<Greeting> windows;
    std::vector<Greeting> notifications;
    // One of each first, unmeasured, so that both find the libraries in the cache.
    (void)greet(window, true);
    (void)greet(notification, false);
    std::size_t turn = 0;
    for (auto _ : state) {
        // Each turn starts with the other one.
        std::optional<Greeting> first = turn % 2 ? greet(notification, false) : greet(window, true);
        std::optional<Greeting> second = turn % 2 ? greet(window, true) : greet(notification, false);
        if (!first || !second) {
            state.SkipWithError("a greeting did not report itself");
            break;
        }
        if (turn % 2)
            std::swap(first, second);
        windows.push_back(*first);
        notifications.push_back(*second);
        state.SetIterationTime(second->seconds);
        ++turn;
    }
    kill(server->pid, SIGTERM);
    waitpid(server->pid, nullptr, 0);
    if (state.error_occurred() || windows.empty())
        return;
    auto medianOf = [](const std::vector<Greeting>& runs, double Greeting::*field) {
        std::vector<double> values;
        for (const Greeting& run : runs)
            values.push_back(run.*field);
        return median(values);
    };
    state.counters["window_ms"] = medianOf(windows, &Greeting::seconds) * 1e3;
    state.counters["notification_ms"] = medianOf(notifications, &Greeting::seconds) * 1e3;
    state.counters["window_peak_mib"] = medianOf(windows, &Greeting::peakMiB);
    state.counters["notification_peak_mib"] = medianOf(notifications, &Greeting::peakMiB);
    std::error_code ignored;
    fs::remove_all(childHome(), ignored);
}
BENCHMARK(BM_Greetings)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velunor::bench

BENCHMARK_MAIN();
