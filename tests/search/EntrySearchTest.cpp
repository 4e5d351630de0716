/*
 * Checks two EntrySearch implementations against each other over the same bytes. FileSearch reads
 * an InputFile in pieces of a given size and splits it into entries through EntryBounds.
 * MemorySearch gets each entry's text from a callback. Searches builds both from one set of spans,
 * so each row runs through either, and findEntry and countHits are tested on top of them. The test
 * doubles count reads, split lines at any break, group lines into sayings, and fail every read, so
 * errors and stops can be traced to the caller.
 */
#include "search/EntrySearch.h"
#include "search/FileSearch.h"
#include "search/MemorySearch.h"

#include "support/NamedRows.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

namespace velunor {
namespace {

// Serves a string as a file. reads counts every readAt call, including calls past the end that
// return an empty result, so a test can see whether a search kept reading.
class BytesFile final : public InputFile {
public:
    explicit BytesFile(std::string bytes) : bytes_(std::move(bytes)) {}
    std::uint64_t size() const override { return bytes_.size(); }
    ReadResult readAt(std::uint64_t offset, std::span<char> buffer) override
    {
        ++reads;
        if (offset >= bytes_.size())
            return {};
        // A read near the end is short. With 10 bytes and offset 8, a 16-byte buffer gets n = 2.
        const std::size_t n = std::min<std::size_t>(buffer.size(), bytes_.size() - offset);
        std::memcpy(buffer.data(), bytes_.data() + offset, n);
        // The second value 0 is the no-error case; the failing file below returns EIO in the same
        // place.
        return {n, 0};
    }
    std::optional<FileIdentity> identity() const override { return std::nullopt; }
    int reads = 0;

private:
    std::string bytes_;
};

// Entries as spans of the file, with the texts they hold.
class Spans final : public EntryBounds {
public:
    std::size_t count() const override { return spans.size(); }
    // Entry indices are 1-based, as in the searches' ranges, so entry i is spans[i - 1] and index
    // 0 must never reach here.
    std::uint64_t begin(std::int64_t index) const override { return spans[std::size_t(index - 1)].first; }
    std::uint64_t end(std::int64_t index) const override { return spans[std::size_t(index - 1)].second; }
    // Each pair holds a begin offset and an end offset one past the entry's last byte.
    std::vector<std::pair<std::uint64_t, std::uint64_t>> spans;
};

// A line ends at CR LF, CR or LF.
Spans linesOf(std::string_view bytes)
{
    Spans lines;
    std::uint64_t begin = 0;
    for (std::uint64_t i = 0; i < bytes.size(); ++i) {
        if (bytes[i] != '\r' && bytes[i] != '\n')
            continue;
        // The span stops before the break, so a line's break never belongs to its entry.
        lines.spans.emplace_back(begin, i);
        // CR LF counts as one break; skipping the LF stops it from closing an empty line. For
        // "a\r\nb" the spans are [0,1) and [3,4).
        if (bytes[i] == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n')
            ++i;
        begin = i + 1;
    }
    // A last line without a break still becomes an entry, while a trailing break adds no empty
    // one.
    if (begin < bytes.size())
        lines.spans.emplace_back(begin, bytes.size());
    return lines;
}

// Sayings: entries of lines between lines of a single '%', each without the break before the '%'.
Spans sayingsOf(std::string_view bytes)
{
    Spans sayings;
    const Spans lines = linesOf(bytes);
    std::uint64_t begin = 0;
    std::uint64_t end = 0;
    bool open = false;
    for (const auto& [lineBegin, lineEnd] : lines.spans) {
        // Only a line holding exactly one '%' separates. It closes the open saying, and
        // consecutive separators produce no empty saying.
        if (bytes.substr(lineBegin, lineEnd - lineBegin) == "%") {
            if (open)
                sayings.spans.emplace_back(begin, end);
            open = false;
            continue;
        }
        if (!open)
            begin = lineBegin;
        open = true;
        // end follows each line's end, so a saying runs from its first line's begin to its last
        // line's end. It keeps the breaks between its own lines but not the break before the '%'.
        // For "eins\nzwei\n%" this gives [0,9).
        end = lineEnd;
    }
    // A last saying without a closing '%' is still kept.
    if (open)
        sayings.spans.emplace_back(begin, end);
    return sayings;
}

// Members are constructed in declaration order. text therefore copies bytes before file moves them
// away, and text, file and bounds all exist before the two searches that refer to them.
struct Searches {
    explicit Searches(std::string bytes, Spans spans, std::size_t piece)
        : text(bytes),
          file(std::move(bytes)),
          bounds(std::move(spans)),
          inFile(file, bounds, piece),
          inMemory(bounds.count(), [this](std::int64_t i) {
              // The lambda reads this object's own text and bounds; entry i's text is the span
              // from bounds.begin(i) to bounds.end(i).
              return std::string_view(text).substr(bounds.begin(i), bounds.end(i) - bounds.begin(i));
          })
    {}
    std::string text;
    BytesFile file;
    Spans bounds;
    FileSearch inFile;
    MemorySearch inMemory;
};

// Runs one forward scan over entries 1 to size and collects each hit. The hit callback always asks
// for more and the keep-going callback never stops, so the scan must end complete.
std::vector<std::int64_t> allHits(EntrySearch& search, const SearchQuery& query)
{
    std::vector<std::int64_t> hits;
    const ScanEnd end = search.forward(
        query, 1, std::int64_t(search.size()),
        [&](std::int64_t entry) {
            hits.push_back(entry);
            return true;
        },
        [] { return true; });
    EXPECT_TRUE(end.complete());
    return hits;
}

// A KeepGoing that never asks a search to stop.
const KeepGoing kAlways = [] { return true; };

struct HitRow {
    const char* name;
    std::string file;
    const char* query;
    std::vector<std::int64_t> hits;
};

class FindsHits : public ::testing::TestWithParam<HitRow> {};

// Every row is searched in the file with pieces of a megabyte and of a few
// bytes (hits and entries cut by the pieces' ends), and in memory: forward,
// backward and counted, all three must agree.
TEST_P(FindsHits, InTheFileAndInMemoryForwardBackwardAndCounted)
{
    const HitRow& row = GetParam();
    const SearchQuery query(row.query);
    // kPieceBytes keeps a test file in one piece, while 16-byte pieces force lines and hits across
    // piece boundaries.
    for (std::size_t piece : {FileSearch::kPieceBytes, std::size_t(16)}) {
        SCOPED_TRACE(piece);
        Searches searches(row.file, linesOf(row.file), piece);
        for (EntrySearch* search :
             {static_cast<EntrySearch*>(&searches.inFile), static_cast<EntrySearch*>(&searches.inMemory)}) {
            EXPECT_EQ(allHits(*search, query), row.hits);
            // With no hits, both directions are expected to return entry 0.
            const std::int64_t first = row.hits.empty() ? 0 : row.hits.front();
            const std::int64_t last = row.hits.empty() ? 0 : row.hits.back();
            // Starting from entry 0, where no entry is shown, forward finds the first hit and
            // backward finds the last.
            EXPECT_EQ(findEntry(*search, query, 0, SearchDirection::Forward, kAlways).entry, first);
            EXPECT_EQ(findEntry(*search, query, 0, SearchDirection::Backward, kAlways).entry, last);
            // Counting up to the last hit, upTo must equal total, since every hit lies at or
            // before it. With no hits, last is 0 and both counts are 0.
            const HitCount count = countHits(*search, query, last, kAlways);
            EXPECT_EQ(count.total, row.hits.size());
            EXPECT_EQ(count.upTo, row.hits.size());
        }
    }
}

// A line without any row's query, longer than 16 bytes, so with 16-byte pieces every such line
// crosses a piece boundary.
const std::string kFiller = "Ein Satz ohne das Gesuchte, lang genug fuer mehrere Stuecke.\n";

// Each row holds a name, the file bytes, the query and the expected 1-based entries. Going by the
// rows, a line is read as UTF-8 when it decodes as such and otherwise in the single-byte encoding,
// per line, so one file can mix both. Each line is matched in one reading only, and sharp s, ss
// and vowels without umlaut never stand in for one another.
INSTANTIATE_TEST_SUITE_P(
    EncodingsAndFolding, FindsHits,
    ::testing::Values(HitRow{"ascii_any_case", "eins\nZwei Drei\nzwEI\n", "ZWEI", {2, 3}},
                      HitRow{"utf8_line_by_capital_sharp_s", "nichts\nDie Größe zählt\n", "GRÖẞE", {2}},
                      HitRow{"windows1252_line",
                             "nichts\nDie Gr\xF6\xDF"
                             "e z\xE4hlt\r\n",
                             "größe",
                             {2}},
                      HitRow{"both_encodings_in_one_file",
                             "Gr\xD6\xDF"
                             "E\r\nGRÖSSE\nGröße\n",
                             "GRÖßE",
                             {1, 3}},
                      HitRow{"ss_is_not_sharp_s", "GRÖSSE\nGroesse\n", "Größe", {}},
                      HitRow{"umlaut_is_not_its_vowel", "Apfel\nÄpfel\n\xC4PFEL\n", "äpfel", {2, 3}},
                      HitRow{"vowel_finds_no_umlaut", "Äpfel\n", "apfel", {}},
                      HitRow{"utf8_bytes_in_a_windows1252_line",
                             "Gr\xC3\xB6\xC3\x9F"
                             "e \xE4\n",
                             "größe",
                             {}},
                      HitRow{"valid_and_broken_utf8_lines_in_turn",
                             "Größe\nGr\xC3\xB6\xC3\x9F"
                             "e \xE4\nGröße\n",
                             "größe",
                             {1, 3}},
                      HitRow{"windows1252_spelling_in_a_utf8_line",
                             "sch\xC3\xB6n\n",
                             "SCH"
                             "\xC3\x83\xC2\xB6"
                             "N",
                             {}},
                      HitRow{"utf8_bytes_read_as_windows1252",
                             "sch\xC3\xB6n \xFF\n",
                             "SCH"
                             "\xC3\x83\xC2\xB6"
                             "N",
                             {1}},
                      HitRow{"kelvin_sign_is_a_k", "200 \u212Aelvin\nkalt\n", "KELVIN", {1}},
                      HitRow{"long_s_is_an_s", "Wach\u017Ftum\n", "wachstum", {1}},
                      HitRow{"no_ascii_in_the_query", "мир\nМИР и\nmir\n", "Мир", {1, 2}},
                      HitRow{"sharp_s_alone", "Fuß\nFUẞ\nFu\xDF\nFuss\n", "ß", {1, 2, 3}},
                      HitRow{"not_within_one_line", "ab\ncd\n", "bc", {}},
                      HitRow{"cut_by_small_pieces",
                             kFiller + kFiller + "xx Nadel im Heuhaufen\n" + kFiller,
                             "NADEL IM HEU",
                             {3}},
                      HitRow{"not_found", kFiller + kFiller, "Nadel", {}},
                      HitRow{"query_with_line_break", "a\nb\n", "a\nb", {}}),
    test::RowName{});

// Sayings span several lines. A query must therefore match within one saying's text: the '%' lines
// and the breaks before them lie outside every entry, and text from two sayings never joins.
TEST(FileSearch, SayingsAreSearchedInTheirLinesNotInTheirSeparators)
{
    // Three sayings: eins and zwei, drei and vier with CR LF breaks, and a third; the trailing
    // separator adds none.
    const std::string file = "eins\nzwei\n%\ndrei\r\nvier\r\n%\nf\xFC"
                             "nf\n%\n";
    Searches searches(file, sayingsOf(file), FileSearch::kPieceBytes);
    ASSERT_EQ(searches.bounds.count(), 3u);
    EXPECT_EQ(allHits(searches.inFile, SearchQuery("VIER")), (std::vector<std::int64_t>{2}));
    EXPECT_EQ(allHits(searches.inFile, SearchQuery("fünf")), (std::vector<std::int64_t>{3}));
    EXPECT_EQ(allHits(searches.inFile, SearchQuery("%")), (std::vector<std::int64_t>{}));
    EXPECT_EQ(allHits(searches.inFile, SearchQuery("zweidrei")), (std::vector<std::int64_t>{}));
}

TEST(FindEntry, GoesRoundBothWaysAndComesBackToTheShownEntryLast)
{
    const std::string file = "a eins\nb\na zwei\nc\n";
    Searches searches(file, linesOf(file), FileSearch::kPieceBytes);
    // current is the shown entry. The search starts after it, wraps around, reaches the shown
    // entry itself last, and 0 means nothing was found. For example, from 3 forward for "a ",
    // entry 4 has no hit, so the search wraps to 1.
    const struct {
        std::int64_t current;
        SearchDirection direction;
        const char* query;
        std::int64_t found;
    } rows[] = {
        {1, SearchDirection::Forward, "a ", 3},   {3, SearchDirection::Forward, "a ", 1},
        {4, SearchDirection::Forward, "a ", 1},   {1, SearchDirection::Backward, "a ", 3},
        {3, SearchDirection::Backward, "a ", 1},  {2, SearchDirection::Backward, "a ", 1},
        {3, SearchDirection::Forward, "zwei", 3}, {3, SearchDirection::Backward, "zwei", 3},
        {2, SearchDirection::Forward, "drei", 0}, {2, SearchDirection::Backward, "drei", 0},
    };
    for (EntrySearch* search :
         {static_cast<EntrySearch*>(&searches.inFile), static_cast<EntrySearch*>(&searches.inMemory)})
        for (const auto& row : rows)
            EXPECT_EQ(findEntry(*search, SearchQuery(row.query), row.current, row.direction, kAlways).entry,
                      row.found)
                << row.current << " " << row.query;
}

TEST(CountHits, CountsTheEntriesNotTheirHitsAndThoseUpToTheShownOne)
{
    // Entry 1 holds two hits but counts once. With entry 3 shown, upTo counts entries 1 and 3, the
    // hits up to and including the shown one.
    const std::string file = "ja ja\nnein\nja\nja\n";
    Searches searches(file, linesOf(file), FileSearch::kPieceBytes);
    const HitCount count = countHits(searches.inFile, SearchQuery("JA"), 3, kAlways);
    EXPECT_EQ(count.total, 3u);
    EXPECT_EQ(count.upTo, 2u);
}

TEST(FileSearch, StopsAtOnceWhenToldBetweenPieces)
{
    std::string file;
    // At least 64 KiB read in 1024-byte pieces, with the only hit at the very end.
    while (file.size() < 64 * 1024)
        file += kFiller;
    file += "Nadel\n";
    Searches searches(file, linesOf(file), 1024);
    int asked = 0;
    // KeepGoing says yes twice and then no. Because it is asked between pieces, three pieces are
    // read and no fourth.
    const HitCount count = countHits(searches.inFile, SearchQuery("nadel"), 1, [&] { return ++asked < 3; });
    EXPECT_TRUE(count.end.stopped);
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(searches.file.reads, 3); // no piece read after the no
    EXPECT_EQ(count.total, 0u);
}

TEST(FileSearch, AReadFailureEndsTheScanWithItsError)
{
    // Every read fails with EIO. findEntry must report no entry and carry the error in its end
    // state, not look like a search without hits.
    class FailingFile final : public InputFile {
    public:
        std::uint64_t size() const override { return 100; }
        ReadResult readAt(std::uint64_t, std::span<char>) override { return {0, EIO}; }
        std::optional<FileIdentity> identity() const override { return std::nullopt; }
    } file;
    Spans bounds;
    // Two entries over the 100-byte file, with byte 50 lying between them.
    bounds.spans = {{0, 50}, {51, 100}};
    FileSearch search(file, bounds);
    const FoundEntry found = findEntry(search, SearchQuery("x"), 0, SearchDirection::Forward, kAlways);
    EXPECT_EQ(found.entry, 0);
    EXPECT_EQ(found.end.error, EIO);
}

} // namespace
} // namespace velunor
