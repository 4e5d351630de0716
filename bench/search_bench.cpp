// Searching a 200 MiB tip file from the page cache, against `grep -c` on the
// same file in the same run: the first hit of a word that stands once near
// the end (so the search reads almost all of the file), and the counting of
// every entry that holds a rare word, a frequent one and one with umlauts,
// the last in a file of mixed encodings and in one of UTF-8 only.
//
// Counters: GiB_per_s the bytes of the file over the time; vs_grep the time
// over that of one `grep -c` of the rare word (below 1: faster than grep).

#include "bench/BenchServices.h"
#include "encoding/TextEncoding.h"
#include "platform/LocalFiles.h"
#include "search/EntryBounds.h"
#include "search/EntrySearch.h"
#include "search/FileSearch.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <fcntl.h>
#include <fstream>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace velunor::bench {
namespace {

constexpr std::uint64_t kFileBytes = std::uint64_t(200) << 20;
constexpr const char* kRareWord = "Sehnsucht";

enum class Lines { Mixed, Utf8 };

// German lines, CR LF line ends, the rare word once, at nine tenths of the
// file. Mixed: words in Windows-1252 and now and then one in UTF-8, so that
// most lines are not valid UTF-8.
std::filesystem::path makeSearchFile(Lines lines)
{
    const auto file = benchFolder() / (lines == Lines::Mixed ? "search.txt" : "search-utf8.txt");
    std::error_code error;
    if (std::filesystem::exists(file, error) && std::filesystem::file_size(file, error) >= kFileBytes)
        return file;
    std::ofstream out(file, std::ios::binary);
    std::string words[] = {"Denn",          "also",     "hat",    "Gott",       "die",
                           "Welt",          "geliebt,", "da\xdf", "er",         "seinen",
                           "eingeborenen",  "Sohn",     "gab",    "R\xf6m7,24", "Gr\xfc\xdf",
                           "Gem\xc3\xbcte", "Wort",     "Licht",  "Finsternis", "Anfang"};
    if (lines == Lines::Utf8)
        for (std::string& word : words)
            if (!isValidUtf8(word))
                word = windows1252ToUtf8(word);
    std::uint64_t written = 0;
    std::uint64_t state = 12345;
    bool rareWritten = false;
    std::string line;
    while (written < kFileBytes) {
        line.clear();
        state = state * 6364136223846793005ULL + 1442695040888963407ULL;
        const int length = 50 + static_cast<int>((state >> 33) % 100u);
        for (int w = 0; static_cast<int>(line.size()) < length; ++w)
            line += words[(state >> (w % 50)) % std::size(words)] + ' ';
        if (!rareWritten && written > kFileBytes / 10 * 9) {
            line += kRareWord;
            rareWritten = true;
        }
        line += "\r\n";
        out << line;
        written += line.size();
    }
    return file;
}

class LineBounds final : public EntryBounds {
public:
    explicit LineBounds(const std::filesystem::path& path)
    {
        std::ifstream in(path, std::ios::binary);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::uint64_t begin = 0;
        for (std::uint64_t i = 0; i < text.size(); ++i) {
            if (text[i] != '\n')
                continue;
            begins_.push_back(begin);
            ends_.push_back(i > begin && text[i - 1] == '\r' ? i - 1 : i);
            begin = i + 1;
        }
    }
    std::size_t count() const override { return begins_.size(); }
    std::uint64_t begin(std::int64_t index) const override { return begins_[std::size_t(index - 1)]; }
    std::uint64_t end(std::int64_t index) const override { return ends_[std::size_t(index - 1)]; }

private:
    std::vector<std::uint64_t> begins_;
    std::vector<std::uint64_t> ends_;
};

double seconds(const std::function<void()>& work)
{
    const auto start = std::chrono::steady_clock::now();
    work();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double grepSeconds(const std::string& file)
{
    return seconds([&] {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        std::string program = "grep", option = "-c", word = kRareWord, path = file;
        char* argv[] = {program.data(), option.data(), word.data(), path.data(), nullptr};
        pid_t pid;
        if (posix_spawnp(&pid, "grep", &actions, nullptr, argv, environ) == 0)
            waitpid(pid, nullptr, 0);
        posix_spawn_file_actions_destroy(&actions);
    });
}

struct SearchFixture {
    explicit SearchFixture(Lines lines)
        : path(makeSearchFile(lines)), bounds(path), opened(localFiles().open(path.string()))
    {}
    std::filesystem::path path;
    LineBounds bounds;
    OpenedFile opened;
};

SearchFixture& fixture(Lines lines)
{
    static SearchFixture mixed(Lines::Mixed);
    if (lines == Lines::Mixed)
        return mixed;
    static SearchFixture utf8(Lines::Utf8);
    return utf8;
}

const KeepGoing kAlways = [] { return true; };

// Each iteration times grep first, then the search, so both read a warm cache.
void searchAgainstGrep(benchmark::State& state, const std::function<void(FileSearch&)>& search,
                       Lines lines = Lines::Mixed)
{
    SearchFixture& f = fixture(lines);
    FileSearch fileSearch(*f.opened.file, f.bounds);
    double grep = 0;
    double ours = 0;
    grepSeconds(f.path.string()); // warms the page cache
    for (auto _ : state) {
        grep += grepSeconds(f.path.string());
        const double time = seconds([&] { search(fileSearch); });
        ours += time;
        state.SetIterationTime(time);
    }
    const double fileGiB = static_cast<double>(f.opened.file->size()) / (1 << 30);
    state.counters["GiB_per_s"] = fileGiB * static_cast<double>(state.iterations()) / ours;
    state.counters["vs_grep"] = ours / grep;
    state.counters["grep_ms"] = grep * 1000 / static_cast<double>(state.iterations());
}

void BM_FirstHitNearTheEnd(benchmark::State& state)
{
    const SearchQuery query("SEHNSUCHT");
    std::int64_t found = 0;
    searchAgainstGrep(state, [&](FileSearch& search) {
        found = findEntry(search, query, 1, SearchDirection::Forward, kAlways).entry;
    });
    state.counters["found"] = static_cast<double>(found);
}
BENCHMARK(BM_FirstHitNearTheEnd)->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(5);

void BM_CountHits(benchmark::State& state, const char* text, Lines lines = Lines::Mixed)
{
    const SearchQuery query(text);
    HitCount count;
    searchAgainstGrep(
        state, [&](FileSearch& search) { count = countHits(search, query, 1, kAlways); }, lines);
    state.counters["hits"] = static_cast<double>(count.total);
}
BENCHMARK_CAPTURE(BM_CountHits, rare, "sehnsucht")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_CountHits, frequent, "GOTT")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_CountHits, umlauts, "grüß")
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);
BENCHMARK_CAPTURE(BM_CountHits, umlauts_utf8, "grüß", Lines::Utf8)
    ->Unit(benchmark::kMillisecond)
    ->UseManualTime()
    ->Iterations(5);

} // namespace
} // namespace velunor::bench
