#include "sayings/SayingCollection.h"
#include "platform/LocalFiles.h"
#include "sayings/SayingDraw.h"
#include "sayings/SayingEntries.h"
#include "sayings/StrfileIndex.h"
#include "support/NamedRows.h"
#include "support/SayingsByLine.h"
#include "support/StrfileWriter.h"
#include "support/TempFolder.h"
#include "support/TestRandoms.h"
#include "testing/QueuedRandom.h"

#include <gtest/gtest.h>

#include <cerrno>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <vector>

namespace velunor {
namespace {

using Entries = std::vector<std::string>;
using test::EvenSteps;
using test::sayingsByLine;

// A small collection: one-line and multi-line entries, attribution lines
// that start with a tab, an empty entry and a last entry without '%'.
const std::string kCollection = "Kurz.\n"
                                "%\n"
                                "Man muss wissen, dass Stoff und Form\n"
                                "immer miteinander verbunden sind.\n"
                                "\t\t-- Abaelard\n"
                                "%\n"
                                "%\n"
                                "  eingerueckt\n"
                                "    noch weiter\n"
                                "%\n"
                                "Zuletzt, ohne Prozentzeile.\n"
                                "\t-- Niemand";
const Entries kEntries = {
    "Kurz.", "Man muss wissen, dass Stoff und Form\nimmer miteinander verbunden sind.\n\t\t-- Abaelard",
    "  eingerueckt\n    noch weiter", "Zuletzt, ohne Prozentzeile.\n\t-- Niemand"};

// The local files, except that reads of files whose names end with `suffix`
// fail with EIO wherever they touch bytes [from, to), as a bad sector would.
class FailingBytes final : public FileReading {
public:
    FailingBytes(std::string suffix, std::uint64_t from, std::uint64_t to)
        : suffix_(std::move(suffix)), from_(from), to_(to)
    {}

    OpenedFile open(std::string_view path) override
    {
        OpenedFile opened = localFiles().open(path);
        if (opened.file && path.ends_with(suffix_))
            opened.file = std::make_unique<File>(std::move(opened.file), from_, to_);
        return opened;
    }

private:
    class File final : public InputFile {
    public:
        File(std::unique_ptr<InputFile> file, std::uint64_t from, std::uint64_t to)
            : file_(std::move(file)), from_(from), to_(to)
        {}
        std::uint64_t size() const override { return file_->size(); }
        std::optional<FileIdentity> identity() const override { return file_->identity(); }
        ReadResult readAt(std::uint64_t offset, std::span<char> buffer) override
        {
            if (offset < to_ && offset + buffer.size() > from_)
                return {0, EIO};
            return file_->readAt(offset, buffer);
        }

    private:
        std::unique_ptr<InputFile> file_;
        std::uint64_t from_;
        std::uint64_t to_;
    };

    std::string suffix_;
    std::uint64_t from_;
    std::uint64_t to_;
};

std::map<std::string, int> drawMany(const std::string& file, int draws, FileReading& files = localFiles())
{
    EvenSteps random(draws);
    std::map<std::string, int> counts;
    for (int i = 0; i < draws; ++i) {
        const auto entry = drawSaying(files, file, random);
        EXPECT_TRUE(entry.has_value());
        ++counts[entry.value_or("<nichts>")];
    }
    return counts;
}

// The index beside a collection, opened as the draw opens it.
std::optional<StrfileIndex> openIndex(FileReading& files, const std::string& index,
                                      const std::string& collection)
{
    const OpenedFile opened = files.open(collection);
    if (!opened.file)
        return std::nullopt;
    return StrfileIndex::open(files, index, *opened.file);
}

std::set<std::string> keys(const std::map<std::string, int>& counts)
{
    std::set<std::string> result;
    for (const auto& [entry, count] : counts)
        result.insert(entry);
    return result;
}

TEST(SayingEntries, TheFullReadKeepsLinesAndIndentationAndSkipsEmptyEntries)
{
    test::TempFolder folder;
    const struct {
        std::string bytes;
        Entries entries;
    } cases[] = {
        {kCollection, kEntries},
        {"eins\r\nzwei\r\n%\r\ndrei\r\n%\r\n", {"eins\nzwei", "drei"}},
        {"%\n%\n \t\n%\n\nnach Leerzeile\n%", {"\nnach Leerzeile"}},
        {"\xef\xbb\xbf"
         "mit BOM\n%\n50%\n% \n",
         {"mit BOM", "50%\n% "}},
        {"", {}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(sayingsByLine(folder.write("sammlung", c.bytes)), c.entries) << c.bytes;
}

TEST(SayingEntries, EachLineIsDecodedOnItsOwn)
{
    EXPECT_EQ(decodeSaying("Gr\xfc\xdf Gott\n\tGem\xc3\xbcte\n"), "Grüß Gott\n\tGemüte\n");
}

TEST(SayingCollection, IsFoundByDelimiterLinesOrByAFittingIndex)
{
    test::TempFolder folder;
    const std::string noDelimiterEarly = std::string(70 << 10, 'x') + "\n%\nmehr";
    const std::string withIndex = folder.write("mit_index", noDelimiterEarly);
    folder.write("mit_index.dat", test::strfileIndexFor(noDelimiterEarly));
    const struct {
        std::string file;
        bool collection;
    } cases[] = {
        {folder.write("sprueche", kCollection), true},
        {folder.write("nur_prozent", "%"), true},
        {folder.write("text", "Eine Zeile\n50 %\n%%\n"), false},
        {folder.write("rtf", "{\\rtf1 a\n%\n}"), false},
        {folder.write("spaet", noDelimiterEarly), false},
        {withIndex, true},
        {folder.string(), false},
        {folder.string() + "/fehlt", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isSayingCollection(localFiles(), c.file), c.collection) << c.file;
}

TEST(SayingCollection, TheIndexAndTheAliasBesideACollectionAreItsCompanions)
{
    test::TempFolder folder;
    folder.write("zitate", kCollection);
    folder.write("brief", "Kein Spruch.\n");
    const struct {
        std::string name;
        bool companion;
    } cases[] = {
        {"zitate.dat", true}, {"zitate.u8", true},   {"zitate.txt", false},
        {"brief.dat", false}, {"allein.dat", false}, {"zitate", false},
    };
    for (const auto& c : cases) {
        if (c.name != "zitate")
            folder.write(c.name, "x");
    }
    for (const auto& c : cases)
        EXPECT_EQ(isCollectionCompanion(localFiles(), folder.path() / c.name), c.companion) << c.name;
}

TEST(StrfileIndex, ReadsTheHeaderAndTheSpanOfEachEntry)
{
    test::TempFolder folder;
    const std::string index = folder.write("s.dat", test::strfileIndexFor(kCollection));
    auto read = openIndex(localFiles(), index, folder.write("s", kCollection));
    ASSERT_TRUE(read);
    EXPECT_EQ(read->count(), 4u);
    EXPECT_EQ(read->header().shortest, 6u);
    EXPECT_EQ(read->header().longest, 85u);
    const auto last = read->span(3);
    ASSERT_TRUE(last);
    EXPECT_EQ(kCollection.substr(last->begin, last->end - last->begin), kEntries[3]);
    EXPECT_FALSE(read->span(4));
}

TEST(StrfileIndex, AnyFieldThatDoesNotFitTheCollectionRejectsIt)
{
    test::TempFolder folder;
    const std::string good = test::strfileIndexFor(kCollection);
    auto withWord = [&](std::size_t at, std::uint32_t value) {
        std::string bytes = good;
        std::string word;
        test::appendBigEndian(word, value);
        bytes.replace(at, 4, word);
        return bytes;
    };
    const struct {
        const char* what;
        std::string bytes;
        std::string collection = kCollection;
    } cases[] = {
        {"version", withWord(0, 3)},
        {"count", withWord(4, 5)},
        {"count zero", withWord(4, 0)},
        {"longest beyond the file", withWord(8, 100000)},
        {"shortest above longest", withWord(12, 87)},
        {"shortest zero", withWord(12, 0)},
        {"flags (random order)", withWord(16, 1)},
        {"flags (rotated)", withWord(16, 4)},
        {"delimiter", withWord(20, 0x23000000)},
        {"first offset", withWord(24, 1)},
        {"last offset", withWord(good.size() - 4, 10)},
        {"file grew", good, kCollection + "\n"},
        // As strfile writes it for a collection that begins with "%\n", but the collection begins otherwise.
        {"first offset past text", withWord(24, 6)},
        {"first offset inside a '%' line", test::strfileIndexFor("%\n" + kCollection.substr(2)),
         "%%" + kCollection.substr(2)},
        {"first offset odd", withWord(24, 1), "%\n" + kCollection.substr(2)},
        {"cut off", good.substr(0, good.size() - 2)},
        {"only a header", good.substr(0, 20)},
        {"empty", ""},
    };
    for (const auto& c : cases)
        EXPECT_FALSE(openIndex(localFiles(), folder.write("s.dat", c.bytes), folder.write("s", c.collection)))
            << c.what;
}

TEST(SayingDraw, WithTheIndexEveryEntryIsEquallyLikelyWhateverItsLength)
{
    test::TempFolder folder;
    const std::string file = folder.write("sprueche", kCollection);
    folder.write("sprueche.dat", test::strfileIndexFor(kCollection));
    const auto counts = drawMany(file, 400);
    EXPECT_EQ(keys(counts), std::set<std::string>(kEntries.begin(), kEntries.end()));
    for (const auto& [entry, count] : counts)
        EXPECT_EQ(count, 100) << entry;
}

TEST(SayingDraw, WithoutIndexEveryEntryCanBeDrawnAndNoFragmentIsShown)
{
    test::TempFolder folder;
    const std::string crlf = "eins\r\n%\r\nzwei\r\n\t-- B\r\n%\r\n";
    const struct {
        std::string bytes;
        Entries entries;
    } cases[] = {
        {kCollection, kEntries},
        {crlf, {"eins", "zwei\n\t-- B"}},
        {"\xef\xbb\xbf"
         "mit BOM\n%\nzwei\n",
         {"mit BOM", "zwei"}},
    };
    for (const auto& c : cases) {
        const auto counts = drawMany(folder.write("sprueche", c.bytes), 1000);
        EXPECT_EQ(keys(counts), std::set<std::string>(c.entries.begin(), c.entries.end())) << c.bytes;
    }
}

TEST(SayingDraw, AStaleIndexFallsBackToTheByteDrawAndNeverShowsAFragment)
{
    test::TempFolder folder;
    const std::string edited = "Neu davor.\n%\n" + kCollection.substr(0, kCollection.size() - 13);
    Entries entries = {"Neu davor."};
    entries.insert(entries.end(), kEntries.begin(), kEntries.end());
    entries.back() = "Zuletzt, ohne Prozentzeile";
    // Same length as before, so only the offsets can tell.
    ASSERT_EQ(edited.size(), kCollection.size());

    const std::string file = folder.write("sprueche", edited);
    folder.write("sprueche.dat", test::strfileIndexFor(kCollection));
    const auto counts = drawMany(file, 1000);
    EXPECT_EQ(keys(counts), std::set<std::string>(entries.begin(), entries.end()));
}

TEST(SayingDraw, AnIndexThatCutsALineBeginningWithPercentIsStale)
{
    test::TempFolder folder;
    // Written for other text of the same length, the index ends the first
    // entry after "z\n%", inside the line "%mus".
    const std::string file = folder.write("sprueche", "z\n%mus\nMan\n%\nLa");
    folder.write("sprueche.dat", test::strfileIndexFor("\n%\nLa Mann\n%\nmu"));
    const auto counts = drawMany(file, 200);
    EXPECT_EQ(keys(counts), (std::set<std::string>{"z\n%mus\nMan", "La"}));
}

TEST(SayingDraw, EntriesBeyondTheReachOfABoundedReadAreNotTakenInPart)
{
    test::TempFolder folder;
    const std::string huge = std::string(200 << 10, 'x');
    const std::string file = folder.write("riesig", "kurz\n%\n" + huge + "\n%\n");
    EvenSteps random(7);
    for (int i = 0; i < 7; ++i) {
        const auto entry = drawSaying(localFiles(), file, random);
        if (entry) {
            EXPECT_EQ(*entry, "kurz");
        }
    }
    EXPECT_FALSE(drawSaying(localFiles(), folder.write("leer", ""), random));
    EXPECT_FALSE(drawSaying(localFiles(), folder.write("nur_trenner", "%\n%\n\n%\n"), random));
}

TEST(SayingCollection, AProbeThatCannotBeReadLeavesTheDecisionToTheIndex)
{
    test::TempFolder folder;
    const std::string withIndex = folder.write("a_sammlung", kCollection);
    folder.write("a_sammlung.dat", test::strfileIndexFor(kCollection));
    const std::string withoutIndex = folder.write("b_sammlung", kCollection);
    FailingBytes files("_sammlung", 0, UINT64_MAX);
    EXPECT_TRUE(isSayingCollection(files, withIndex));
    EXPECT_FALSE(isSayingCollection(files, withoutIndex));
}

TEST(SayingDraw, AnIndexWhoseOffsetsCannotBeReadGivesWayToTheByteDraw)
{
    test::TempFolder folder;
    const std::string file = folder.write("sprueche", kCollection);
    const std::string index = folder.write("sprueche.dat", test::strfileIndexFor(kCollection));
    // The header and the first and last offsets read, so the index opens;
    // the offsets between them fail.
    FailingBytes files(".dat", 28, 40);
    auto opened = openIndex(files, index, file);
    ASSERT_TRUE(opened);
    EXPECT_FALSE(opened->span(1));

    const auto counts = drawMany(file, 1000, files);
    EXPECT_EQ(keys(counts), std::set<std::string>(kEntries.begin(), kEntries.end()));
}

TEST(SayingDraw, ACollectionThatCannotBeReadDrawsNothing)
{
    test::TempFolder folder;
    const std::string file = folder.write("sprueche", kCollection);
    folder.write("sprueche.dat", test::strfileIndexFor(kCollection));
    FailingBytes files("sprueche", 0, UINT64_MAX);
    EvenSteps random(7);
    for (int i = 0; i < 7; ++i)
        EXPECT_FALSE(drawSaying(files, file, random));
}

// strfile (Debian's fortune-mod) starts the first entry after the '%' lines
// that begin a collection: 2 for one such line, 4 for two.
TEST(StrfileIndex, AnIndexAsStrfileWritesItForLeadingPercentLinesIsBelieved)
{
    test::TempFolder folder;
    for (const std::string& collection : {"%\n" + kCollection, "%\n%\n" + kCollection}) {
        const std::string file = folder.write("sprueche", collection);
        const std::string index = folder.write("sprueche.dat", test::strfileIndexFor(collection));
        auto read = openIndex(localFiles(), index, file);
        ASSERT_TRUE(read) << collection;
        const auto first = read->span(0);
        ASSERT_TRUE(first);
        EXPECT_EQ(first->begin, collection.size() - kCollection.size());
        // Equal shares show that the draw keeps to the index.
        const auto counts = drawMany(file, 400);
        EXPECT_EQ(keys(counts), std::set<std::string>(kEntries.begin(), kEntries.end()));
        for (const auto& [entry, count] : counts)
            EXPECT_EQ(count, 100) << entry;
    }
}

// A long saying the bounded read cannot take is drawn again, from the index
// or by byte, and a pass through the collection finds the short one where all draws land in the long one.
TEST(SayingDraw, AnEntryTooLongForTheReadIsReplacedByAnotherDraw)
{
    test::TempFolder folder;
    const std::string collection = "kurz\n%\n" + std::string(3 << 20, 'x') + "\n%\n";
    const std::string file = folder.write("lang", collection);
    for (const bool indexed : {false, true}) {
        if (indexed)
            folder.write("lang.dat", test::strfileIndexFor(collection));
        for (const double r : {0.0, 0.5, 0.99}) {
            test::QueuedRandom random;
            random.fallback = r;
            int calls = 0;
            EXPECT_EQ(drawSaying(localFiles(), file, random, [&] { return ++calls > 0; }), "kurz")
                << indexed << " " << r;
        }
    }
    // The pass asks the caller whether to go on, and stops when told.
    std::filesystem::remove(folder.path() / "lang.dat");
    test::QueuedRandom random;
    random.fallback = 0.5;
    int calls = 0;
    EXPECT_FALSE(drawSaying(localFiles(), file, random, [&] { return ++calls < 2; }));
    EXPECT_EQ(calls, 2);
}

TEST(SayingEntries, ALineOfMegabytesIsTakenOverNotCopied)
{
    std::string line(2 << 20, 'x');
    const char* bytes = line.data();
    SayingSplitter splitter;
    splitter.takeLine(std::move(line));
    ASSERT_TRUE(splitter.addLine("%"));
    EXPECT_EQ(splitter.takeEntry().data(), bytes);

    // A long line after others is appended to them.
    splitter.addLine("erste");
    splitter.takeLine(std::string(10, 'y'));
    ASSERT_TRUE(splitter.finish());
    EXPECT_EQ(splitter.entry(), "erste\n" + std::string(10, 'y'));
}

struct BeginningRow {
    const char* name;
    std::string entry;
    std::string text;
    SayingBeginning::Cut cut;
};

class SayingBeginningCut : public testing::TestWithParam<BeginningRow> {};

// At most 6 characters in at most 3 lines.
TEST_P(SayingBeginningCut, DecodesNoMoreThanIsShown)
{
    const SayingBeginning shown = decodeSayingBeginning(GetParam().entry, 6, 3);
    EXPECT_EQ(shown.text, GetParam().text);
    EXPECT_EQ(shown.cut, GetParam().cut);
}

std::string repeated(std::string_view text, int times)
{
    std::string result;
    for (int i = 0; i < times; ++i)
        result += text;
    return result;
}

using Cut = SayingBeginning::Cut;
const BeginningRow kBeginnings[] = {
    {"short, as decodeSaying", "Gr\xfc\xdf\n\t\xc3\xbc", "Grüß\n\tü", Cut::None},
    {"long line", std::string(1000, 'a'), "aaaaaa", Cut::InLine},
    {"long UTF-8 line stays UTF-8", "\xc3\xbc\xe2\x82\xac" + std::string(1000, 'u'), "ü€uuuu", Cut::InLine},
    // 28 bytes are read of it: nine characters and the first byte of the tenth.
    {"UTF-8 sequence at the cut", repeated("\xe2\x82\xac", 20), "€€€€€€", Cut::InLine},
    {"long Windows-1252 line", std::string(1000, '\xfc'), "üüüüüü", Cut::InLine},
    {"characters end in a later line", "abcd\nefgh", "abcd\nef", Cut::InLine},
    {"characters end with a line", "abcdef\nx", "abcdef\n", Cut::InLine},
    {"empty lines count as lines", "\n\n\n\n", "\n\n", Cut::AfterLine},
    {"too many lines", "a\nb\nc\nd", "a\nb\nc", Cut::AfterLine},
    {"exactly the limits", "ab\ncd\nef", "ab\ncd\nef", Cut::None},
};
INSTANTIATE_TEST_SUITE_P(SayingEntries, SayingBeginningCut, testing::ValuesIn(kBeginnings), test::RowName{});

} // namespace
} // namespace velunor
