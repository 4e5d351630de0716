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

#include "bench/ChildProcess.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

namespace velunor::bench {
namespace {

using Clock = std::chrono::steady_clock;

// Starts `command` (the program and its arguments), waits for its first tip
// and ends it; the seconds from the start to that paint.
std::optional<double> secondsToFirstTip(std::vector<std::string> command)
{
    const auto started = Clock::now();
    const std::optional<Child> child = startChild(std::move(command));
    if (!child)
        return std::nullopt;
    std::optional<double> seconds;
    if (const std::optional<std::string> painted = awaitLine(child->output, "first-tip ")) {
        const long long since =
            std::chrono::duration_cast<std::chrono::nanoseconds>(started.time_since_epoch()).count();
        seconds = static_cast<double>(std::atoll(painted->c_str()) - since) / 1e9;
    }
    kill(child->pid, SIGTERM);
    int status = 0;
    waitpid(child->pid, &status, 0);
    close(child->output);
    std::this_thread::sleep_for(kSettleTime);
    return seconds;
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
    std::filesystem::remove_all(childHome(), ignored);
}
BENCHMARK(BM_FirstTip)->Iterations(45)->UseManualTime()->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velunor::bench

BENCHMARK_MAIN();
