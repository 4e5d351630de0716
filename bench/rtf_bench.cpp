// Loading a large RTF tip file: read it whole and split it into one RTF
// document per paragraph, as the program does when it opens a file.
//
// The generated document is also written to the temp folder
// (velunor_rtf_bench.rtf) so other readers can be timed on the same bytes.
// Counters: file_MiB is its size; peak_MiB the most heap the split held at
// once beyond the input itself, and peak_per_file that peak over the size.
// The full load reads the file through the window instead: its peak_per_file
// is the resident memory the load reached beyond what the process held
// before, heap_peak_per_file the most heap it held at once (reserved but
// untouched capacity included), and entries_per_file the heap its entries
// keep afterwards, each over the file's size. BM_RtfFullLoad64 loads a
// document of the same paragraphs grown to 64 MiB (velunor_rtf_bench64.rtf).

#include "bench/BenchServices.h"
#include "rtf/ParagraphSplit.h"
#include "rtf/RtfReader.h"
#include "rtf/RtfWriter.h"
#include "testing/FormScene.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <malloc.h>
#include <new>
#include <string>
#include <vector>

namespace {

// Heap accounting for the memory figures.
std::atomic<long long> g_current{0};
std::atomic<long long> g_peak{0};

void* allocate(std::size_t size)
{
    void* p = std::malloc(size == 0 ? 1 : size);
    if (p == nullptr)
        throw std::bad_alloc();
    const long long now = g_current += static_cast<long long>(malloc_usable_size(p));
    long long peak = g_peak.load();
    while (now > peak && !g_peak.compare_exchange_weak(peak, now)) {}
    return p;
}

void release(void* p) noexcept
{
    if (p == nullptr)
        return;
    g_current -= static_cast<long long>(malloc_usable_size(p));
    std::free(p);
}

} // namespace

void* operator new(std::size_t size)
{
    return allocate(size);
}
void* operator new[](std::size_t size)
{
    return allocate(size);
}
void operator delete(void* p) noexcept
{
    release(p);
}
void operator delete[](void* p) noexcept
{
    release(p);
}
void operator delete(void* p, std::size_t) noexcept
{
    release(p);
}
void operator delete[](void* p, std::size_t) noexcept
{
    release(p);
}

namespace {

constexpr int kParagraphs = 100000;
constexpr std::size_t kLargeBytes = std::size_t(64) << 20;

// Paragraphs in the manner of a word processor: several fonts and sizes,
// bold, italic, colours, umlauts as \'hh, quotes and the euro sign as \u
// with fallbacks. `paragraphs` of them, or as many as reach `bytes`.
std::string generateDocument(int paragraphs, std::size_t bytes = 0)
{
    std::string rtf;
    rtf.reserve(std::max<std::size_t>(21 << 20, bytes + 1024));
    rtf += "{\\rtf1\\ansi\\ansicpg1252\\deff0\\deflang1031{\\fonttbl{\\f0\\fswiss\\fcharset0 Calibri;}"
           "{\\f1\\froman\\fcharset0 Times New Roman;}{\\f2\\fmodern\\fcharset0 Courier New;}"
           "{\\f3\\fswiss\\fcharset0 Arial;}{\\f4\\fswiss\\fcharset238 Arial CE;}}\n"
           "{\\colortbl ;\\red255\\green0\\blue0;\\red0\\green112\\blue192;\\red0\\green176\\blue80;"
           "\\red112\\green48\\blue160;}\n{\\*\\generator Velunor bench}\\viewkind4\\uc1\n";
    unsigned state = 12345;
    const auto next = [&state](unsigned range) {
        state = state * 1103515245u + 12345u;
        return (state >> 16) % range;
    };
    for (int i = 0; i < paragraphs || rtf.size() < bytes; ++i) {
        rtf += "\\pard\\sa200";
        if (i % 7 == 0)
            rtf += "\\qc";
        rtf += "\\plain\\f";
        rtf += std::to_string(next(4));
        rtf += "\\fs";
        rtf += std::to_string(20 + 2 * next(6));
        rtf += " Absatz ";
        rtf += std::to_string(i);
        rtf += ": Gr\\'fc\\'dfe aus K\\'f6ln, {\\b fett gedruckt} und {\\i\\cf";
        rtf += std::to_string(1 + next(4));
        rtf += " kursiv farbig} mit \\u8222\\'84Zitat\\u8220\\'93, \\f2 Code\\f0  und \\u8364\\'80 ";
        rtf += std::to_string(next(1000));
        rtf += ",\\'a0\\'c4\\'d6\\'dc \\endash  Ende.\\par\n";
    }
    rtf += "}\n";
    return rtf;
}

std::filesystem::path documentPath()
{
    return std::filesystem::temp_directory_path() / "velunor_rtf_bench.rtf";
}

std::string writtenDocument(const std::filesystem::path& path, std::string generated)
{
    std::ofstream(path, std::ios::binary) << generated;
    std::fprintf(stderr, "benchmark document: %s (%zu bytes)\n", path.c_str(), generated.size());
    return generated;
}

const std::string& document()
{
    static const std::string rtf = writtenDocument(documentPath(), generateDocument(kParagraphs));
    return rtf;
}

struct LargeDocument {
    std::filesystem::path path;
    std::size_t bytes = 0;
    std::size_t paragraphs = 0;
};

// Written once and kept only on disk: the load's figures must not count it.
const LargeDocument& largeDocument()
{
    static const LargeDocument large = [] {
        LargeDocument made{std::filesystem::temp_directory_path() / "velunor_rtf_bench64.rtf"};
        const std::string rtf = writtenDocument(made.path, generateDocument(0, kLargeBytes));
        made.bytes = rtf.size();
        made.paragraphs = static_cast<std::size_t>(std::count(rtf.begin(), rtf.end(), '\n')) - 4;
        return made;
    }();
    return large;
}

void reportMemory(benchmark::State& state, long long peak)
{
    const double mib = 1024.0 * 1024.0;
    state.counters["file_MiB"] = static_cast<double>(document().size()) / mib;
    state.counters["peak_MiB"] = static_cast<double>(peak) / mib;
    state.counters["peak_per_file"] = static_cast<double>(peak) / static_cast<double>(document().size());
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(document().size()));
}

// read() the whole document, then write each paragraph: the RichDocument
// model costs about 100 bytes a run, so this holds far more than the split.
void BM_RtfReadWholeThenSplit(benchmark::State& state)
{
    const std::string& rtf = document();
    long long peak = 0;
    for (auto _ : state) {
        const long long base = g_current.load();
        g_peak = base;
        const velunor::RichDocument parsed = velunor::rtf::read(rtf);
        std::vector<std::string> paragraphs;
        paragraphs.reserve(parsed.paragraphs.size());
        for (const velunor::Paragraph& paragraph : parsed.paragraphs)
            paragraphs.push_back(velunor::rtf::writeParagraph(paragraph));
        benchmark::DoNotOptimize(paragraphs.data());
        if (paragraphs.size() != kParagraphs)
            state.SkipWithError("wrong paragraph count");
        peak = std::max(peak, g_peak.load() - base);
    }
    reportMemory(state, peak);
}
BENCHMARK(BM_RtfReadWholeThenSplit)->Unit(benchmark::kMillisecond);

// The split alone, from memory: each paragraph is written as soon as it is
// read, so the whole RichDocument is never held.
void BM_RtfSplit(benchmark::State& state)
{
    const std::string& rtf = document();
    long long peak = 0;
    for (auto _ : state) {
        const long long base = g_current.load();
        g_peak = base;
        const std::vector<std::string> paragraphs = velunor::rtf::splitParagraphs(rtf);
        benchmark::DoNotOptimize(paragraphs.data());
        if (paragraphs.size() != kParagraphs)
            state.SkipWithError("wrong paragraph count");
        peak = std::max(peak, g_peak.load() - base);
    }
    reportMemory(state, peak);
}
BENCHMARK(BM_RtfSplit)->Unit(benchmark::kMillisecond);

// The load as the forward button starts it: the file read from disk and split
// into the window's entries, the yields going to a loop that does nothing.
void fullLoad(benchmark::State& state, const std::filesystem::path& path, std::size_t bytes,
              std::size_t paragraphs)
{
    using namespace velunor;
    const double fileBytes = static_cast<double>(bytes);
    test::FakeEventLoop events;
    bench::BenchForm window(events);
    // The box shows RTF already, so opening the file does not reload the box's file.
    window.form.model().checkBoxValue = CheckState::Greyed;
    double peak = 0;
    double entries = 0;
    long long heapPeak = 0;
    for (auto _ : state) {
        test::FormScene::dropEntries(window.form);
        malloc_trim(0); // what the last load freed must not hide this one's peak
        const long long heapBefore = g_current.load();
        g_peak = heapBefore;
        const bench::PeakMemory memory;
        test::FormScene::loadMode(window.form, LoadMode::WholeFile);
        window.form.openFile(path.string());
        peak = std::max(peak, memory.peakAboveStart());
        entries = static_cast<double>(g_current.load() - heapBefore);
        heapPeak = std::max(heapPeak, g_peak.load() - heapBefore);
        if (window.form.paragraphs().size() != paragraphs)
            state.SkipWithError("wrong paragraph count");
    }
    state.counters["file_MiB"] = fileBytes / (1 << 20);
    state.counters["peak_per_file"] = peak / fileBytes;
    state.counters["entries_per_file"] = entries / fileBytes;
    state.counters["heap_peak_per_file"] = static_cast<double>(heapPeak) / fileBytes;
    state.SetBytesProcessed(state.iterations() * static_cast<long long>(fileBytes));
}

void BM_RtfFullLoad(benchmark::State& state)
{
    fullLoad(state, documentPath(), document().size(), kParagraphs);
}
BENCHMARK(BM_RtfFullLoad)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_RtfFullLoad64(benchmark::State& state)
{
    const LargeDocument& large = largeDocument();
    fullLoad(state, large.path, large.bytes, large.paragraphs);
}
BENCHMARK(BM_RtfFullLoad64)->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace
