// Start-up: the time from starting a process to the first paint of the tip,
// for the real program and for a bare Qt window of the same widgets, started
// in turns so that both meet the same load of the machine. Run it under
// xvfb-run (or with QT_QPA_PLATFORM=offscreen).
//
// Reported per run: the manual time is the program's; counters program_ms and
// bare_ms are the medians of all runs so far, ratio their quotient. The bare
// window starts a second time in each turn asking for the program's fonts
// (bare_fonts_ms, ratio_fonts): the part of the gap those fonts explain.
//
// Each start waits until the display server and the kernel have cleaned up
// after the window before: a start right after another window closed meets
// that work and takes tens of milliseconds longer, by amounts that differ
// from run to run and between the two programs.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto kSettleTime = std::chrono::milliseconds(250);

// Settings and home of the started program, away from the user's own.
const std::filesystem::path& benchHome()
{
    static const std::filesystem::path home = [] {
        auto path = std::filesystem::temp_directory_path() / ("velunor-startup-" + std::to_string(getpid()));
        std::filesystem::create_directories(path / "run");
        std::filesystem::permissions(path / "run", std::filesystem::perms::owner_all);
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

// Reads the child's standard error until it reports its first tip; the
// nanoseconds it reports, or nothing when it ended or took too long.
std::optional<long long> awaitFirstTip(int fd)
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
        if (const auto at = seen.find("first-tip "); at != std::string::npos) {
            const auto end = seen.find('\n', at);
            if (end != std::string::npos)
                return std::atoll(seen.c_str() + at + 10);
        }
    }
    return std::nullopt;
}

// Starts `command` (the program and its arguments), waits for its first tip
// and ends it; the seconds from the start to that paint.
std::optional<double> secondsToFirstTip(std::vector<std::string> command)
{
    int pipeEnds[2];
    if (pipe2(pipeEnds, O_CLOEXEC) != 0)
        return std::nullopt;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDERR_FILENO);

    std::vector<std::string> environment = childEnvironment();
    std::vector<char*> envp;
    for (std::string& entry : environment)
        envp.push_back(entry.data());
    envp.push_back(nullptr);
    std::vector<char*> argv;
    for (std::string& argument : command)
        argv.push_back(argument.data());
    argv.push_back(nullptr);

    const auto started = Clock::now();
    pid_t pid = 0;
    const int failed = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(pipeEnds[1]);
    std::optional<double> seconds;
    if (failed == 0) {
        if (const auto painted = awaitFirstTip(pipeEnds[0])) {
            const long long since =
                std::chrono::duration_cast<std::chrono::nanoseconds>(started.time_since_epoch()).count();
            seconds = static_cast<double>(*painted - since) / 1e9;
        }
        kill(pid, SIGTERM);
        int status = 0;
        waitpid(pid, &status, 0);
    }
    close(pipeEnds[0]);
    std::this_thread::sleep_for(kSettleTime);
    return seconds;
}

double median(std::vector<double> values)
{
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// One of the windows the benchmark starts, with the times of its first tip.
struct Contender {
    std::vector<std::string> command;
    std::vector<double> seconds;
};

void BM_FirstTip(benchmark::State& state)
{
    Contender bare{{VELUNOR_BARE_WINDOW}, {}};
    Contender program{{VELUNOR_PROGRAM}, {}};
    Contender bareWithProgramFonts{{VELUNOR_BARE_WINDOW, "--program-fonts"}, {}};
    Contender* const contenders[] = {&bare, &program, &bareWithProgramFonts};
    // One start of each first, unmeasured, so that all find the libraries in the cache.
    for (const Contender* contender : contenders)
        (void)secondsToFirstTip(contender->command);
    // Each turn starts with another of the three, so that none always follows the same one.
    auto startInTurn = [&](std::size_t turn) {
        for (std::size_t i = 0; i < std::size(contenders); ++i) {
            Contender& contender = *contenders[(turn + i) % std::size(contenders)];
            const auto seconds = secondsToFirstTip(contender.command);
            if (!seconds)
                return false;
            contender.seconds.push_back(*seconds);
        }
        return true;
    };
    std::size_t turn = 0;
    for (auto _ : state) {
        if (!startInTurn(turn++)) {
            state.SkipWithError("a started window reported no first paint of its text");
            break;
        }
        state.SetIterationTime(program.seconds.back());
    }
    if (state.error_occurred() || program.seconds.empty())
        return;
    const double programMedian = median(program.seconds);
    state.counters["program_ms"] = programMedian * 1e3;
    state.counters["bare_ms"] = median(bare.seconds) * 1e3;
    state.counters["ratio"] = programMedian / median(bare.seconds);
    // The same yardstick with the program's fonts: what the program adds besides them.
    state.counters["bare_fonts_ms"] = median(bareWithProgramFonts.seconds) * 1e3;
    state.counters["ratio_fonts"] = programMedian / median(bareWithProgramFonts.seconds);
    std::error_code ignored;
    std::filesystem::remove_all(benchHome(), ignored);
}
BENCHMARK(BM_FirstTip)->Iterations(45)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
