// The step of a round without repeats: one position of the keyed
// permutation, for counts from a thousand to 2^40 entries. The time per
// step does not grow with the count; it follows the counter
// domain_per_count, the mean number of Feistel passes a step walks (the
// permutation's domain, the least power of four that holds the count, over
// the count: 1 to just under 4). The kept state is a few numbers; a whole
// step through its cache file is measured beside it.

#include "core/KeyedPermutation.h"
#include "core/UnshownRounds.h"
#include "platform/LocalFileSystem.h"
#include "services/FileReading.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

namespace velunor::bench {
namespace {

void BM_PermutationStep(benchmark::State& state)
{
    const auto count = static_cast<std::uint64_t>(state.range(0));
    const KeyedPermutation permutation(0x5eed, count);
    std::uint64_t position = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(permutation.at(position));
        if (++position == count)
            position = 0;
    }
    state.SetComplexityN(state.range(0));
    double domain = 4;
    while (domain < static_cast<double>(count))
        domain *= 4;
    state.counters["domain_per_count"] = domain / static_cast<double>(count);
}
BENCHMARK(BM_PermutationStep)
    ->Arg(1000)
    ->Arg(1'000'003)
    ->Arg(std::int64_t(1) << 30)
    ->Arg(std::int64_t(1) << 40)
    ->Arg((std::int64_t(1) << 40) + 1)
    ->Complexity(benchmark::o1);

// A whole step as "Tipp" makes it: lock, read the state, step, replace the state file.
void BM_RoundStepWithItsState(benchmark::State& state)
{
    const auto folder = std::filesystem::temp_directory_path() / "velunor_round_bench";
    std::filesystem::create_directories(folder);
    const auto file = folder / "Tipps.txt";
    std::ofstream(file) << "eins\nzwei\n";
    const FileIdentity identity = localFileSystem().identify(file.string()).value();
    UnshownRounds rounds(localFileSystem(), (folder / "Runden").string());
    const auto count = static_cast<std::uint64_t>(state.range(0));
    for (auto _ : state)
        benchmark::DoNotOptimize(rounds.nextUnshown(file.string(), identity, count, 1));
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_RoundStepWithItsState)->Arg(1000)->Arg(1'000'003);

} // namespace
} // namespace velunor::bench
