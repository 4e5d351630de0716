// The quick start on saying collections with their strfile index: drawing
// one entry must cost the same on a collection of 1 KiB and of 1 GiB.
//
// Counters: file_MiB the collection's size; drawn_share the share of draws
// that gave an entry (1 when the index is used).

#include "bench/BenchServices.h"
#include "platform/LocalFiles.h"
#include "sayings/SayingDraw.h"

#include <benchmark/benchmark.h>

#include <fstream>
#include <string>
#include <vector>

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

void BM_QuickStartFortune(benchmark::State& state)
{
    const auto bytes = static_cast<std::uint64_t>(state.range(0));
    const auto file = makeCollection("sprueche_" + std::to_string(bytes), bytes);
    SeededRandom random;
    std::size_t drawn = 0;
    for (auto _ : state) {
        const auto entry = drawSaying(localFiles(), file, random);
        drawn += entry ? 1 : 0;
        benchmark::DoNotOptimize(entry);
    }
    state.counters["file_MiB"] = static_cast<double>(std::filesystem::file_size(file)) / (1 << 20);
    state.counters["drawn_share"] = static_cast<double>(drawn) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_QuickStartFortune)->Arg(1 << 10)->Arg(std::int64_t(1) << 30)->Unit(benchmark::kMicrosecond);

} // namespace
} // namespace velunor::bench
