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

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

constexpr auto kSettleTime = std::chrono::milliseconds(250);

const fs::path& benchHome()
{
    static const fs::path home = [] {
        auto path = fs::temp_directory_path() / ("velunor-greeting-" + std::to_string(getpid()));
        fs::create_directories(path / "run");
        fs::permissions(path / "run", fs::perms::owner_all);
        return path;
    }();
    return home;
}

std::vector<std::string> childEnvironment()
{
    std::vector<std::string> result;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view text(*entry);
        if (!text.starts_with("HOME=") && !text.starts_with("XDG_CONFIG_HOME=") &&
            !text.starts_with("XDG_RUNTIME_DIR="))
            result.emplace_back(text);
    }
    const std::string home = benchHome().string();
    result.push_back("HOME=" + home);
    result.push_back("XDG_CONFIG_HOME=" + home + "/config");
    result.push_back("XDG_RUNTIME_DIR=" + home + "/run");
    result.push_back("VELUNOR_FIRST_TIP_PROBE=1");
    return result;
}

struct Started {
    pid_t pid = 0;
    int output = -1; // the child's standard error, or its standard output where asked
};

std::optional<Started> start(std::vector<std::string> command, int redirected = STDERR_FILENO)
{
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], redirected);
    std::vector<std::string> environment = childEnvironment();
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::vector<char*> argv;
    for (std::string& argument : command)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    Started started;
    const int failed = posix_spawn(&started.pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    if (failed != 0) {
        close(pipeEnds[0]);
        return std::nullopt;
    }
    started.output = pipeEnds[0];
    return started;
}

// Reads `fd` until `marker` shows; what follows the marker on its line.
std::optional<std::string> awaitLine(int fd, std::string_view marker)
{
    std::string seen;
    const auto deadline = Clock::now() + std::chrono::seconds(20);
    while (Clock::now() < deadline) {
        pollfd wait{fd, POLLIN, 0};
        if (poll(&wait, 1, 100) <= 0)
            continue;
        char buffer[4096];
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0)
            return std::nullopt;
        seen.append(buffer, static_cast<std::size_t>(got));
        if (const auto at = seen.find(marker); at != std::string::npos) {
            const auto end = seen.find('\n', at);
            if (end != std::string::npos)
                return seen.substr(at + marker.size(), end - at - marker.size());
        }
    }
    return std::nullopt;
}

struct Greeting {
    double seconds = 0;
    double peakMiB = 0;
};

// Starts the program, waits for its greeting and its end (the window is
// killed once its tip shows, the notification greeting ends by itself).
std::optional<Greeting> greet(std::vector<std::string> command, bool killAtGreeting)
{
    const auto began = Clock::now();
    const std::optional<Started> child = start(std::move(command));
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

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void BM_Greetings(benchmark::State& state)
{
    if (!std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
        state.SkipWithError("no session bus: run under dbus-run-session");
        return;
    }
    const std::optional<Started> server =
        start({VELUNOR_FAKE_SERVER, "--capabilities", "body"}, STDOUT_FILENO);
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
    fs::remove_all(benchHome(), ignored);
}
BENCHMARK(BM_Greetings)->Iterations(20)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
