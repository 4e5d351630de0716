// Reading the settings store when another tool left a 50 MiB value in it.
// The store parses the file once and then answers from the parse for as long
// as the file's stamp holds: the first read pays, every later one does not.

#include "bench/BenchServices.h"
#include "platform/IniSettingsStore.h"

#include <benchmark/benchmark.h>

#include <fstream>

namespace velunor::bench {
namespace {

std::filesystem::path largeSettingsFile()
{
    const auto file = benchFolder() / "Velunor_LE.ini";
    std::ofstream out(file, std::ios::binary);
    out << "[Optionen]\nSekunden=30\nlang=" << std::string(50 << 20, 'x')
        << "\n[Merk_Liste]\nRecent1=/a.txt\n";
    return file;
}

void BM_SettingsFirstReadOfLargeFile(benchmark::State& state)
{
    const auto file = largeSettingsFile();
    for (auto _ : state) {
        IniSettingsStore store(file);
        benchmark::DoNotOptimize(store.get("Optionen", "Sekunden", "0"));
    }
    state.counters["file_MiB"] = 50;
}
BENCHMARK(BM_SettingsFirstReadOfLargeFile)->Unit(benchmark::kMillisecond);

// A menu synchronisation reads about a dozen keys.
void BM_SettingsMenuReadsOfLargeFile(benchmark::State& state)
{
    IniSettingsStore store(largeSettingsFile());
    store.get("Optionen", "Sekunden", "0");
    for (auto _ : state)
        for (int i = 0; i < 12; ++i)
            benchmark::DoNotOptimize(store.get("Optionen", "Sekunden", "0"));
}
BENCHMARK(BM_SettingsMenuReadsOfLargeFile)->Unit(benchmark::kMicrosecond);

void BM_SettingsSaveToLargeFile(benchmark::State& state)
{
    IniSettingsStore store(largeSettingsFile());
    int seconds = 0;
    for (auto _ : state)
        store.save("Optionen", "Sekunden", std::to_string(++seconds % 2 ? 30 : 60));
}
BENCHMARK(BM_SettingsSaveToLargeFile)->Unit(benchmark::kMillisecond);

} // namespace
} // namespace velunor::bench
