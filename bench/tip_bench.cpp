// Reading plain-text tip files: the quick start at log-on, and the full read
// with and without handing the event loop its turn after each piece, against
// wc -l and against a bare loop of read() calls on the same file.
//
// Counters: file_MiB the file's size; peak_per_file the most memory the
// process held during the read beyond what it held before, over the size.

#include "bench/BenchServices.h"
#include "reading/LineScanner.h"
#include "testing/Fakes.h"
#include "testing/FormScene.h"
#include "ui/QtServices.h"

#include <benchmark/benchmark.h>

#include <QApplication>

#include <algorithm>
#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace velunor::bench {
namespace {

// German text with umlauts in Windows-1252 and now and then in UTF-8,
// CR LF line ends, lines of varying length around `averageLength`.
std::filesystem::path makeTipFile(const std::string& name, std::uint64_t bytes, int averageLength)
{
    const auto file = benchFolder() / name;
    std::error_code error;
    if (std::filesystem::exists(file, error) && std::filesystem::file_size(file, error) >= bytes)
        return file;
    std::ofstream out(file, std::ios::binary);
    const std::string words[] = {"Denn",
                                 "also",
                                 "hat",
                                 "Gott",
                                 "die",
                                 "Welt",
                                 "geliebt,",
                                 "da\xdf",
                                 "er",
                                 "seinen",
                                 "eingeborenen",
                                 "Sohn",
                                 "gab",
                                 "R\xf6m7,24",
                                 "Gr\xfc\xdf",
                                 "Gem\xc3\xbc"
                                 "te"};
    std::uint64_t written = 0;
    std::uint64_t state = 12345;
    std::string line;
    while (written < bytes) {
        line.clear();
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        const int length =
            averageLength / 2 + static_cast<int>((state >> 33) % static_cast<unsigned>(averageLength));
        for (int w = 0; static_cast<int>(line.size()) < length; ++w)
            line += words[(state >> (w % 50)) % std::size(words)] + ' ';
        line += "\r\n";
        out << line;
        written += line.size();
    }
    return file;
}

// An RTF file in LibreOffice's layout, the hardest for a line-based quick
// start: each paragraph's text on a line of its own, its mark opening the
// next line. Paragraphs of varying length around 300 bytes.
std::filesystem::path makeRtfFile(const std::string& name, std::uint64_t bytes)
{
    const auto file = benchFolder() / name;
    std::error_code error;
    if (std::filesystem::exists(file, error) && std::filesystem::file_size(file, error) >= bytes)
        return file;
    std::ofstream out(file, std::ios::binary);
    std::string chunk = "{\\rtf1\\ansi\\deff3\\adeflang1025\n"
                        "{\\fonttbl{\\f0\\froman\\fprq2\\fcharset0 Times New Roman;}"
                        "{\\f3\\froman\\fprq2\\fcharset0 Liberation Serif;}}\n"
                        "{\\colortbl;\\red0\\green0\\blue0;\\red201\\green33\\blue30;}\n"
                        "{\\stylesheet{\\s0\\snext0\\loch\\f3\\fs24\\lang1031 Normal;}"
                        "{\\s16\\sbasedon0\\snext16\\sl276\\slmult1\\sb0\\sa140 Text Body;}}\n"
                        "\\formshade\\paperh16838\\paperw11906\\sectd\\sbknone\\pgndec\n"
                        "\\pard\\plain \\s16\\sl276\\slmult1\\ql\\sb0\\sa140\\ltrpar{\\loch\n"
                        "Erster Absatz.}\n";
    std::uint64_t written = 0;
    std::uint64_t state = 12345;
    while (written + 8 < bytes) {
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        chunk += "\\par \\pard\\plain \\s16\\sl276\\slmult1\\ql\\sb0\\sa140\\ltrpar{\\loch\n";
        const int words = 20 + static_cast<int>((state >> 33) % 60);
        for (int w = 0; w < words; ++w)
            chunk += (w % 7 == 3) ? "Gr\\u252\\'fc\\u223\\'dfe " : "Wort ";
        chunk += "}{\\b\\loch\nfett}\n";
        if (chunk.size() > (1 << 20) || written + chunk.size() + 8 >= bytes) {
            out << chunk;
            written += chunk.size();
            chunk.clear();
        }
    }
    out << chunk << "\\par }";
    return file;
}

void load(TipWindow& form, const std::filesystem::path& file, LoadMode mode)
{
    test::FormScene::loadMode(form, mode);
    form.openFile(file.string());
}

// Quick starts of one file over and over: a small file and a huge one should cost the same.
void quickStarts(benchmark::State& state, const std::filesystem::path& file)
{
    test::FakeEventLoop events;
    BenchForm window(events);
    for (auto _ : state) {
        load(window.form, file, LoadMode::QuickStart);
        benchmark::DoNotOptimize(window.form.model().Text1.revision());
    }
    state.counters["file_MiB"] = static_cast<double>(state.range(0)) / (1 << 20);
}

void BM_QuickStart(benchmark::State& state)
{
    const auto bytes = static_cast<std::uint64_t>(state.range(0));
    quickStarts(state, makeTipFile("quick_" + std::to_string(bytes) + ".txt", bytes, 100));
}
BENCHMARK(BM_QuickStart)->Arg(1 << 10)->Arg(std::int64_t(1) << 30)->Unit(benchmark::kMicrosecond);

// The same for an RTF file: its header and a bounded window, whatever its size.
void BM_QuickStartRtf(benchmark::State& state)
{
    const auto bytes = static_cast<std::uint64_t>(state.range(0));
    quickStarts(state, makeRtfFile("quick_" + std::to_string(bytes) + ".rtf", bytes));
}
BENCHMARK(BM_QuickStartRtf)->Arg(1 << 10)->Arg(std::int64_t(1) << 30)->Unit(benchmark::kMicrosecond);

constexpr std::uint64_t kFullReadBytes = 200ull << 20; // about 2 million lines of ~100 bytes

std::string fullReadFile()
{
    return makeTipFile("full.txt", kFullReadBytes, 100).string();
}

// Counts the lines of `file` with wc -l, its output dropped.
void countLinesWithWc(const std::string& file)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    std::string program = "wc", option = "-l", path = file;
    char* argv[] = {program.data(), option.data(), path.data(), nullptr};
    pid_t pid;
    if (posix_spawnp(&pid, "wc", &actions, nullptr, argv, environ) == 0)
        waitpid(pid, nullptr, 0);
    posix_spawn_file_actions_destroy(&actions);
}

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// The file read through a buffer of the full read's size and nothing else
// done: the least any read of the file costs.
std::size_t readLoop(const std::string& file)
{
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return 0;
    static char buffer[LineScanner::kBufferBytes];
    std::size_t total = 0;
    for (ssize_t n; (n = ::read(fd, buffer, sizeof buffer)) > 0;)
        total += static_cast<std::size_t>(n);
    ::close(fd);
    benchmark::DoNotOptimize(buffer[0]);
    return total;
}

// The fastest of five runs of `run` over the full-read file: a yardstick in
// this process and on this machine's present load.
template <class Run> double fastestOfFive(Run run)
{
    const std::string file = fullReadFile();
    double best = 1e9;
    for (int i = 0; i < 5; ++i) {
        const auto start = std::chrono::steady_clock::now();
        run(file);
        best = std::min(best, secondsSince(start));
    }
    return best;
}

// wc -l on the full-read file.
double wcLinesSeconds()
{
    static const double seconds = fastestOfFive([](const std::string& file) { countLinesWithWc(file); });
    return seconds;
}

// A bare read loop over the full-read file.
double readLoopSeconds()
{
    static const double seconds =
        fastestOfFive([](const std::string& file) { benchmark::DoNotOptimize(readLoop(file)); });
    return seconds;
}

// Counters: per_read_loop the same over the fastest bare read loop; per_wc_l the fastest read over the
// fastest wc -l on the same file; index_per_file what the entries' offsets and the read buffer take, over the
// file's size.
void fullRead(benchmark::State& state, EventLoop& events)
{
    const std::string file = fullReadFile();
    const double yardstick = wcLinesSeconds();
    const double bareRead = readLoopSeconds();
    BenchForm window(events);
    double peak = 0;
    double fastest = 1e9;
    for (auto _ : state) {
        test::FormScene::dropEntries(window.form);
        const PeakMemory memory;
        const auto start = std::chrono::steady_clock::now();
        load(window.form, file, LoadMode::WholeFile);
        fastest = std::min(fastest, secondsSince(start));
        peak = std::max(peak, memory.peakAboveStart());
    }
    const FileEntries* offsets = window.form.lineOffsets();
    const double indexBytes =
        offsets ? double(offsets->offsetBytes() + LineScanner(LineScanner::kPieceBytes).bufferBytes()) : 0.0;
    state.counters["lines"] = static_cast<double>(window.form.lines().size());
    state.counters["file_MiB"] = static_cast<double>(kFullReadBytes) / (1 << 20);
    state.counters["peak_per_file"] = peak / static_cast<double>(kFullReadBytes);
    state.counters["index_per_file"] = indexBytes / static_cast<double>(kFullReadBytes);
    state.counters["per_wc_l"] = fastest / yardstick;
    state.counters["per_read_loop"] = fastest / bareRead;
}

// The yields go to a real Qt event loop on the offscreen platform.
void BM_FullRead(benchmark::State& state)
{
    ThrottledEventLoop events([] {});
    fullRead(state, events);
}
BENCHMARK(BM_FullRead)->Unit(benchmark::kMillisecond)->Iterations(5);

void BM_FullReadNoYield(benchmark::State& state)
{
    test::FakeEventLoop events;
    fullRead(state, events);
}
BENCHMARK(BM_FullReadNoYield)->Unit(benchmark::kMillisecond)->Iterations(5);

// The yardstick on its own: counting the lines of the same file with wc -l.
void BM_WcLines(benchmark::State& state)
{
    const std::string file = fullReadFile();
    for (auto _ : state)
        countLinesWithWc(file);
}
BENCHMARK(BM_WcLines)->Unit(benchmark::kMillisecond)->Iterations(5);

// The other yardstick: read() through a buffer of the full read's size, nothing more.
void BM_ReadLoop(benchmark::State& state)
{
    const std::string file = fullReadFile();
    for (auto _ : state)
        benchmark::DoNotOptimize(readLoop(file));
}
BENCHMARK(BM_ReadLoop)->Unit(benchmark::kMillisecond)->Iterations(5);

} // namespace
} // namespace velunor::bench

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    velunor::bench::removeBenchFolder();
    return 0;
}
