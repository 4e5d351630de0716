// A folder of tip files as one source against its files one at a time, on a
// generated folder and on Debian's fortunes-de where it is installed:
//   - the greeting of the folder (a folder is always read whole) against the
//     quick start of one of its saying collections;
//   - the full read of the folder against the sum of the full reads of each
//     of its files, one after another in one window.
// Counters: files and entries of the folder; sum_of_files_ms the fastest full
// reads of the files added up, per_sum_of_files the folder's fastest read
// over that sum.

#include "bench/BenchServices.h"
#include "testing/Fakes.h"
#include "testing/FormScene.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>

namespace velunor::bench {
namespace {

namespace fs = std::filesystem;

constexpr const char* kFortunesDe = "/usr/share/games/fortunes/de";

double secondsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// Forty saying collections of 2000 sayings, two plain-text files of 5000
// lines and an RTF file of 2000 paragraphs: about 5 MiB, fortunes-de's size.
fs::path generatedFolder()
{
    static const fs::path folder = [] {
        const fs::path path = benchFolder() / "Ordner";
        fs::create_directories(path);
        for (int file = 0; file < 40; ++file) {
            std::ofstream out(path / ("sammlung" + std::to_string(file)));
            for (int i = 0; i < 2000; ++i)
                out << "Spruch " << i << " der Sammlung " << file << ", über Wörter und Weisheit\n"
                    << "\t-- Autor " << i << "\n%\n";
        }
        for (const char* name : {"Zeilen1.txt", "Zeilen2.txt"}) {
            std::ofstream out(path / name);
            for (int i = 0; i < 5000; ++i)
                out << "Zeile " << i << " mit einigen Wörtern mehr darin\r\n";
        }
        std::ofstream rtf(path / "Absaetze.rtf");
        rtf << "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\n";
        for (int i = 0; i < 2000; ++i)
            rtf << "\\pard Absatz " << i << " mit {\\b fettem} Wort\\par\n";
        rtf << "}\n";
        return path;
    }();
    return folder;
}

void load(TipWindow& form, const fs::path& file, LoadMode mode)
{
    test::FormScene::dropEntries(form);
    test::FormScene::loadMode(form, mode);
    form.openFile(file.string());
}

bool usable(benchmark::State& state, const fs::path& folder)
{
    if (fs::is_directory(folder))
        return true;
    state.SkipWithError((folder.string() + " is not installed").c_str());
    return false;
}

fs::path folderOf(const std::string& which)
{
    return which == "generated" ? generatedFolder() : fs::path(kFortunesDe);
}

void BM_FolderGreeting(benchmark::State& state, const std::string& which)
{
    const fs::path folder = folderOf(which);
    if (!usable(state, folder))
        return;
    test::FakeEventLoop events;
    BenchForm window(events);
    for (auto _ : state) {
        load(window.form, folder, LoadMode::WholeFile);
        benchmark::DoNotOptimize(window.form.model().Text1.revision());
    }
    state.counters["files"] = static_cast<double>(window.form.sourceFiles().size());
    state.counters["entries"] = window.form.sources() ? double(window.form.sources()->size()) : 0.0;
}
BENCHMARK_CAPTURE(BM_FolderGreeting, generated, std::string("generated"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_FolderGreeting, fortunes_de, std::string("fortunes-de"))->Unit(benchmark::kMillisecond);

// The quick start of the folder's first saying collection, as a start with that file greets.
void BM_CollectionGreeting(benchmark::State& state, const std::string& which)
{
    const fs::path folder = folderOf(which);
    if (!usable(state, folder))
        return;
    test::FakeEventLoop events;
    BenchForm window(events);
    load(window.form, folder, LoadMode::WholeFile);
    const auto& files = window.form.sourceFiles();
    const auto collection = std::find_if(
        files.begin(), files.end(), [](const SourceFile& file) { return file.kind == TipKind::Sayings; });
    if (collection == files.end()) {
        state.SkipWithError("no saying collection in the folder");
        return;
    }
    const fs::path file = collection->path;
    for (auto _ : state) {
        load(window.form, file, LoadMode::QuickStart);
        benchmark::DoNotOptimize(window.form.model().Text1.revision());
    }
    state.SetLabel(file.filename().string());
}
BENCHMARK_CAPTURE(BM_CollectionGreeting, generated, std::string("generated"))->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_CollectionGreeting, fortunes_de, std::string("fortunes-de"))
    ->Unit(benchmark::kMicrosecond);

// The folder read whole against its files read whole one after another.
void BM_FolderFullRead(benchmark::State& state, const std::string& which)
{
    const fs::path folder = folderOf(which);
    if (!usable(state, folder))
        return;
    test::FakeEventLoop events;
    BenchForm window(events);
    double fastest = 1e9;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        load(window.form, folder, LoadMode::WholeFile);
        fastest = std::min(fastest, secondsSince(start));
    }
    const std::vector<SourceFile> files = window.form.sourceFiles();
    double sum = 0;
    for (const SourceFile& file : files) {
        double fastestOfFile = 1e9;
        for (int i = 0; i < 5; ++i) {
            const auto start = std::chrono::steady_clock::now();
            load(window.form, file.path, LoadMode::WholeFile);
            fastestOfFile = std::min(fastestOfFile, secondsSince(start));
        }
        sum += fastestOfFile;
    }
    state.counters["files"] = static_cast<double>(files.size());
    state.counters["sum_of_files_ms"] = sum * 1000;
    state.counters["per_sum_of_files"] = fastest / sum;
}
BENCHMARK_CAPTURE(BM_FolderFullRead, generated, std::string("generated"))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_FolderFullRead, fortunes_de, std::string("fortunes-de"))
    ->Unit(benchmark::kMillisecond)
    ->Iterations(5);

} // namespace
} // namespace velunor::bench
