// The quick start on saying collections, with strfile's index beside them or
// with this program's own in the cache folder: drawing one entry must cost the
// same on a collection of 1 KiB and of 1 GiB. And making our own index, against
// strfile making its index of the same file.
//
// Counters: file_MiB the collection's size; drawn_share the share of draws
// that gave an entry (1 when the index is used); strfile_ms the time strfile
// took for the same file, and strfile_ratio how many times as long as our full read
// and index.

#include "bench/BenchServices.h"
#include "platform/LocalFileSystem.h"
#include "platform/LocalFiles.h"
#include "sayings/SayingDraw.h"
#include "sayings/SayingIndexCache.h"
#include "sayings/SayingIndexing.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>

extern char** environ;

namespace velunor::bench {
namespace {

void writeBigEndian(std::ofstream& out, std::uint32_t value)
{
    const char bytes[] = {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                          static_cast<char>(value >> 8), static_cast<char>(value)};
    out.write(bytes, 4);
}

// Sayings of one to six lines, each ending with an attribution line, and the
// index strfile would write for them.
std::filesystem::path makeCollection(const std::string& name, std::uint64_t bytes)
{
    const auto file = benchFolder() / name;
    auto index = file;
    index += ".dat";
    std::error_code error;
    if (std::filesystem::exists(index, error) && std::filesystem::file_size(file, error) >= bytes)
        return file;

    const std::string lines[] = {"Wer nicht wagt, der nicht gewinnt,",
                                 "denn Gem\xc3\xbct und Gr\xc3\xb6\xc3\x9f"
                                 "e wachsen mit der Zeit.",
                                 "Es ist nicht genug zu wissen, man mu\xc3\x9f auch anwenden;",
                                 "es ist nicht genug zu wollen.",
                                 "  Ein Vers, einger\xc3\xbc"
                                 "ckt."};
    std::ofstream out(file, std::ios::binary);
    std::vector<std::uint32_t> offsets{0};
    std::uint32_t longest = 0;
    std::uint32_t shortest = UINT32_MAX;
    std::uint64_t written = 0;
    std::uint64_t state = 12345;
    std::string entry;
    while (written < bytes) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        entry.clear();
        for (std::uint64_t n = 1 + (state >> 33) % 6; n > 0; --n)
            entry += lines[(state >> (n * 7)) % std::size(lines)] + '\n';
        entry += "\t\t-- Unbekannt\n";
        out << entry << "%\n";
        written += entry.size() + 2;
        longest = std::max<std::uint32_t>(longest, static_cast<std::uint32_t>(entry.size()));
        shortest = std::min<std::uint32_t>(shortest, static_cast<std::uint32_t>(entry.size()));
        offsets.push_back(static_cast<std::uint32_t>(written));
    }
    out.close();

    std::ofstream dat(index, std::ios::binary);
    for (const std::uint32_t word :
         {2u, static_cast<std::uint32_t>(offsets.size() - 1), longest, shortest, 0u})
        writeBigEndian(dat, word);
    dat.write("%\0\0\0", 4);
    for (const std::uint32_t offset : offsets)
        writeBigEndian(dat, offset);
    return file;
}

// The same collection under a name without a strfile index beside it (a
// hard link, so that a GiB is not written twice), and our own index of it kept
// in the bench's cache folder.
std::filesystem::path withoutStrfileIndex(const std::filesystem::path& indexed)
{
    auto file = indexed;
    file += "_ohne_dat";
    std::error_code error;
    if (!std::filesystem::exists(file, error)) {
        std::filesystem::create_hard_link(indexed, file, error);
        if (error)
            std::filesystem::copy_file(indexed, file, error);
    }
    return file;
}

std::string cacheFolder()
{
    return (benchFolder() / "cache").string();
}

// Arguments: the collection's size; 0 draws through strfile's index, 1
// through ours in the cache folder.
void BM_QuickStartFortune(benchmark::State& state)
{
    const auto bytes = static_cast<std::uint64_t>(state.range(0));
    auto file = makeCollection("sprueche_" + std::to_string(bytes), bytes);
    const bool cached = state.range(1) == 1;
    if (cached) {
        file = withoutStrfileIndex(file);
        const IndexedFile read = indexSayings(localFiles(), file.native(), [](std::size_t) { return true; });
        keepCachedIndex(localFileSystem(), cacheFolder(), file, *read.entries);
        if (!openCachedIndex(localFiles(), cacheFolder(), file)) {
            state.SkipWithError("the cache folder took no index");
            return;
        }
    }
    const CachedIndexLookup lookup = [&] { return openCachedIndex(localFiles(), cacheFolder(), file); };
    SeededRandom random;
    std::size_t drawn = 0;
    for (auto _ : state) {
        const auto entry = drawSaying(localFiles(), file, random, {}, cached ? lookup : CachedIndexLookup());
        drawn += entry ? 1 : 0;
        benchmark::DoNotOptimize(entry);
    }
    state.counters["file_MiB"] = static_cast<double>(std::filesystem::file_size(file)) / (1 << 20);
    state.counters["drawn_share"] = static_cast<double>(drawn) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_QuickStartFortune)
    ->ArgNames({"bytes", "cached"})
    ->Args({1 << 10, 0})
    ->Args({std::int64_t(1) << 30, 0})
    ->Args({1 << 10, 1})
    ->Args({std::int64_t(1) << 30, 1})
    ->Unit(benchmark::kMicrosecond);

struct Took {
    double wall = 0; // seconds
    double cpu = 0;  // user and system
};

Took bestOf(const Took& a, const Took& b)
{
    return {std::min(a.wall, b.wall), std::min(a.cpu, b.cpu)};
}

double seconds(const timeval& time)
{
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
}

// How long strfile takes to index the file, best of `runs`; nothing when it cannot be run.
std::optional<Took> strfileTime(const std::filesystem::path& file, int runs)
{
    const std::string source = file.string();
    const std::string output = (benchFolder() / "strfile_out.dat").string();
    char silent[] = "-s";
    char program[] = "strfile";
    char* argv[] = {program, silent, const_cast<char*>(source.c_str()), const_cast<char*>(output.c_str()),
                    nullptr};
    std::optional<Took> best;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        pid_t pid = 0;
        int status = 0;
        rusage usage{};
        if (posix_spawnp(&pid, program, nullptr, nullptr, argv, environ) != 0 ||
            ::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0)
            return std::nullopt;
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
        const Took took{wall.count(), seconds(usage.ru_utime) + seconds(usage.ru_stime)};
        best = best ? bestOf(*best, took) : took;
    }
    return best;
}

double threadCpuSeconds()
{
    timespec now{};
    ::clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

// Making our index of a collection: the full read and the index's bytes from
// its offsets, not the write to disk. strfile indexes the same file in the same run; on a busy
// machine the best of several runs of each, and their processor time, compare
// more fairly than the mean.
void BM_BuildSayingIndex(benchmark::State& state)
{
    const auto bytes = static_cast<std::uint64_t>(state.range(0));
    const auto file = makeCollection("sprueche_" + std::to_string(bytes), bytes);
    const std::optional<Took> strfile = strfileTime(file, 3);
    std::size_t entries = 0;
    Took ours{1e9, 1e9};
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const double cpuStart = threadCpuSeconds();
        const IndexedFile read = indexSayings(localFiles(), file.native(), [](std::size_t) { return true; });
        const FileEntries& spans = *read.entries;
        const std::string index = SayingIndex::write({}, spans.size(), [&](std::uint64_t k) {
            return SayingSpan{spans.begin(std::int64_t(k + 1)), spans.end(std::int64_t(k + 1))};
        });
        entries = spans.size();
        benchmark::DoNotOptimize(index);
        const std::chrono::duration<double> wall = std::chrono::steady_clock::now() - start;
        ours = bestOf(ours, {wall.count(), threadCpuSeconds() - cpuStart});
    }
    state.counters["file_MiB"] = static_cast<double>(bytes) / (1 << 20);
    state.counters["entries"] = static_cast<double>(entries);
    state.counters["best_ms"] = ours.wall * 1e3;
    if (!strfile) {
        state.SetLabel("strfile not found (Debian: fortune-mod): no comparison");
        return;
    }
    state.counters["strfile_best_ms"] = strfile->wall * 1e3;
    state.counters["strfile_ratio"] = strfile->wall / ours.wall;
    state.counters["strfile_cpu_ratio"] = strfile->cpu / ours.cpu;
}
BENCHMARK(BM_BuildSayingIndex)->Arg(256 << 20)->Unit(benchmark::kMillisecond)->Iterations(5)->UseRealTime();

} // namespace
} // namespace velunor::bench
