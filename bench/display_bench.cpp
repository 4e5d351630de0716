// What the watchdog around the display connection costs a start that
// connects at once: a thread started and dismissed before it has to act.
// Compare it with the start-up benchmark's time to the first tip.

#include "platform/DisplayCheck.h"

#include <benchmark/benchmark.h>

#include <cstdlib>

namespace velunor::bench {
namespace {

void BM_DisplayWatchdogArmedAndDismissed(benchmark::State& state)
{
    for (auto _ : state) {
        const DisplayWatchdog watchdog(std::chrono::seconds(5), [] { std::abort(); });
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_DisplayWatchdogArmedAndDismissed)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace velunor::bench
