#include "core/Options.h"
#include "core/ShownExcerpt.h"
#include "platform/LocalFiles.h"
#include "sayings/SayingDraw.h"
#include "sayings/SayingEntries.h"
#include "sayings/SayingIndexCache.h"
#include "sayings/StrfileIndex.h"
#include "support/FormFixture.h"
#include "support/NamedRows.h"
#include "support/StrfileWriter.h"
#include "support/TestRandoms.h"

#include <filesystem>
#include <map>
#include <set>

namespace velunor::test {
namespace {

// Entries of one and of several lines, an attribution line with a tab, a
// line in Windows-1252 and one in UTF-8, a last entry without '%'.
const std::string kCollection = "Kurz und gut.\n"
                                "%\n"
                                "Man mu\xdf wissen, da\xdf Stoff und Form\n"
                                "immer verbunden sind.\n"
                                "\t\t-- Ab\xc3\xa9lard\n"
                                "%\n"
                                "Zuletzt.";

class SayingLoading : public FormFixture {
protected:
    SayingLoading()
    {
        collection = folder.write("zitate", kCollection);
        folder.write("zitate.dat", strfileIndexFor(kCollection));
    }
    void load(LoadMode mode)
    {
        FormScene::loadMode(*form, mode);
        form->openFile(collection);
    }
    std::vector<std::string> entries() const
    {
        std::vector<std::string> list;
        const EntrySource& stored = form->lines();
        for (std::size_t i = 1; i <= stored.size(); ++i)
            list.push_back(decodeSaying(stored.at(static_cast<std::int64_t>(i))));
        return list;
    }
    std::string collection;
};

TEST_F(SayingLoading, QuickStartShowsOneWholeEntryAsSprueche)
{
    random.queue = {0.5, 0.0}; // the index's entry 2 of 3, then the draw among what was read
    load(LoadMode::QuickStart);
    // The view holds one paragraph per line.
    EXPECT_EQ(form->model().Text1.text(),
              "Man muß wissen, daß Stoff und Form\r\nimmer verbunden sind.\r\n\t\t-- Abélard");
    EXPECT_EQ(form->model().panel1.text, "zitate    Sprüche  Zoom:10");
    EXPECT_EQ(form->model().panel2.text, "QuickTipp");
    EXPECT_EQ(form->model().checkBoxValue, CheckState::Unchecked);
    EXPECT_EQ(form->model().Text1.fontName(), "Arial");
    EXPECT_FALSE(form->model().busy);
}

TEST_F(SayingLoading, FullReadTakesEveryEntryInOrder)
{
    random.fallback = 0.0;
    load(LoadMode::WholeFile);
    EXPECT_EQ(entries(),
              (std::vector<std::string>{
                  "Kurz und gut.",
                  "Man muß wissen, daß Stoff und Form\nimmer verbunden sind.\n\t\t-- Abélard", "Zuletzt."}));
    EXPECT_EQ(form->model().panel2.text, "1/3");
    EXPECT_EQ(form->model().Text1.text(), "Kurz und gut.");
}

TEST_F(SayingLoading, FullReadLetsTheWindowAnswerOncePerMebibyteAndEscCancels)
{
    std::string text;
    int count = 0;
    while (text.size() < (5 << 20) / 2)
        text += "Spruch " + std::to_string(++count) + "\n\t-- Autor\n%\n";
    collection = folder.write("viele", text);
    std::vector<std::size_t> progress;
    events.onYield = [&] { progress.push_back(std::stoul(form->model().panel2.text)); };
    load(LoadMode::WholeFile);
    // A saying is taken once the line break after its '%' is read.
    const auto closedWithin = [&](std::size_t bytes) {
        std::size_t closed = 0;
        for (std::size_t at = text.find("\n%\n"); at + 2 < bytes; at = text.find("\n%\n", at + 1))
            ++closed;
        return closed;
    };
    EXPECT_EQ(progress, (std::vector<std::size_t>{closedWithin(1 << 20), closedWithin(2 << 20)}));
    EXPECT_EQ(form->lines().size(), std::size_t(count));
    EXPECT_EQ(form->lines().at(count), "Spruch " + std::to_string(count) + "\n\t-- Autor");

    form->model().Text1.setText("vorher");
    events.onYield = [&] { form->Form_KeyUp(Key::Escape, NoShift); };
    load(LoadMode::WholeFile);
    EXPECT_EQ(form->model().panel1.text, "Abgebrochen...");
    EXPECT_EQ(form->lines().size(), progress[0]);
    EXPECT_EQ(form->model().Text1.text(), "vorher");
    EXPECT_FALSE(form->model().busy);
}

TEST_F(SayingLoading, PlainTextZoomApplies)
{
    random.fallback = 0.0;
    load(LoadMode::WholeFile);
    form->menuClicked(MenuId::mnuTextgroesser);
    EXPECT_EQ(form->model().Text1.fontSize(), 11);
    EXPECT_EQ(option(option::kNurTextSchriftgroesse), "11");
    EXPECT_EQ(form->model().panel1.text, "zitate    Sprüche  Zoom:11");
}

TEST_F(SayingLoading, TheKindIsSettledWhenTheFileIsOpened)
{
    random.fallback = 0.0;
    load(LoadMode::WholeFile);
    // Told by its content, which is gone now: stepping still shows sayings, without asking the disk.
    std::filesystem::remove(collection);
    form->CommandVor_Click();
    EXPECT_EQ(form->model().panel1.text, "zitate    Sprüche  Zoom:10");
    EXPECT_EQ(form->model().Text1.text(),
              "Man muß wissen, daß Stoff und Form\r\nimmer verbunden sind.\r\n\t\t-- Abélard");
}

TEST_F(SayingLoading, OpeningACollectionStoresItAsThePlainTextFile)
{
    const std::string rtf = folder.write("Verse.rtf", "{\\rtf1 Vers\\par}");
    dialogs.files = {rtf};
    form->menuClicked(MenuId::mnuOeffnen);
    ASSERT_EQ(form->model().checkBoxValue, CheckState::Greyed);

    random.fallback = 0.0;
    dialogs.files = {collection};
    form->menuClicked(MenuId::mnuOeffnen);
    EXPECT_EQ(form->currentFile().path, collection);
    EXPECT_EQ(option(option::kDatei1), collection);
    EXPECT_EQ(option(option::kDatei2), rtf);
    EXPECT_EQ(settings.get(section::kMerkListe, "Recent2", ""), collection);
    EXPECT_EQ(form->model().checkBoxValue, CheckState::Unchecked);
    EXPECT_EQ(form->model().Text1.text(), "Kurz und gut.");

    dialogs.files = {collection};
    form->menuClicked(MenuId::mnuStartdateiwaehlen);
    EXPECT_EQ(option(option::kStartdatei), collection);
    EXPECT_EQ(form->currentFile().path, collection);
}

TEST_F(SayingLoading, AStaleIndexNeverShowsAFragment)
{
    // The collection was edited after its index was written: same length, other offsets.
    const std::string edited = "Neu.\n%\n" + kCollection.substr(0, kCollection.size() - 7);
    collection = folder.write("zitate", edited);
    for (double r : {0.0, 0.2, 0.4, 0.6, 0.8, 0.99}) {
        random.queue = {r, r, r, r, r, r, r, r, r};
        load(LoadMode::QuickStart);
        const std::string shown = form->model().Text1.text();
        const std::set<std::string> whole = {
            "Neu.", "Kurz und gut.",
            "Man muß wissen, daß Stoff und Form\r\nimmer verbunden sind.\r\n\t\t-- Abélard", "Z"};
        EXPECT_TRUE(whole.contains(shown)) << shown;
    }
}

// A saying of 100 MiB: one line without a break, or a verse of a million lines.
constexpr std::size_t kHuge = std::size_t(100) << 20;

std::string hugeSaying(bool manyLines)
{
    if (!manyLines)
        return std::string(kHuge, 'x');
    const std::string line = std::string(79, 'v') + '\n';
    std::string text;
    text.reserve(kHuge);
    while (text.size() + line.size() < kHuge)
        text += line;
    return text + "Ende";
}

struct CollectionRow {
    const char* name;
    std::string (*bytes)();
    bool index;
    bool indexBelieved;
    std::set<std::string> shown; // what the quick start may show; none: no entry at all
    std::size_t entries;         // of the full read
};

class QuickStartOnOddCollections : public SayingLoading, public testing::WithParamInterface<CollectionRow> {};

// Whatever the random numbers, the quick start shows a short saying when
// there is one, and no entry at all when there is none.
TEST_P(QuickStartOnOddCollections, NeverComesBackEmptyWhileThereIsAShortSaying)
{
    const CollectionRow& row = GetParam();
    {
        const std::string bytes = row.bytes();
        collection = folder.write("sammlung", bytes);
        if (row.index)
            folder.write("sammlung.dat", strfileIndexFor(bytes));
    }
    {
        const OpenedFile opened = localFiles().open(collection);
        ASSERT_TRUE(opened.file);
        EXPECT_EQ(
            StrfileIndex::open(localFiles(), StrfileIndex::besides(collection), *opened.file).has_value(),
            row.indexBelieved);
    }
    for (const double r : {0.0, 0.25, 0.5, 0.75, 0.999}) {
        random.queue.clear();
        random.fallback = r;
        load(LoadMode::QuickStart);
        if (row.shown.empty()) {
            EXPECT_EQ(form->lines().size(), 0u) << r;
        } else {
            EXPECT_EQ(form->lines().size(), 1u) << r;
            EXPECT_TRUE(row.shown.contains(form->model().Text1.text()))
                << r << ": " << form->model().Text1.text();
        }
    }
    load(LoadMode::WholeFile);
    EXPECT_EQ(form->lines().size(), row.entries);
}

std::string hugeBetweenShortOnes()
{
    return "Kurz.\n%\n" + hugeSaying(false) + "\n%\nAuch kurz.\n";
}
// The '%' line first makes it a collection without an index, too.
std::string hugeFirst()
{
    return "%\n" + hugeSaying(false) + "\n%\n%\nKurz.\n";
}
std::string leadingPercent()
{
    return "%\n%\nEins\n%\nZwei\n\t-- B\n%\n";
}
std::string onlyPercent()
{
    return "%\n%\n%\n";
}
std::string onlyPercentAndBlanks()
{
    return "%\n \n%\n\t\n\n%\n%";
}

const CollectionRow kOddCollections[] = {
    {"huge between short ones", hugeBetweenShortOnes, false, false, {"Kurz.", "Auch kurz."}, 3},
    {"huge between short ones, indexed", hugeBetweenShortOnes, true, true, {"Kurz.", "Auch kurz."}, 3},
    {"huge saying first", hugeFirst, false, false, {"Kurz."}, 2},
    {"huge saying first, indexed", hugeFirst, true, true, {"Kurz."}, 2},
    {"leading percent", leadingPercent, false, false, {"Eins", "Zwei\r\n\t-- B"}, 2},
    {"leading percent, indexed", leadingPercent, true, true, {"Eins", "Zwei\r\n\t-- B"}, 2},
    // strfile writes no entry for them, and the index is not believed.
    {"only percent", onlyPercent, false, false, {}, 0},
    {"only percent, indexed", onlyPercent, true, false, {}, 0},
    {"only percent and blanks", onlyPercentAndBlanks, false, false, {}, 0},
};
INSTANTIATE_TEST_SUITE_P(SayingLoading, QuickStartOnOddCollections, testing::ValuesIn(kOddCollections),
                         RowName{});

TEST_F(SayingLoading, AQuickStartThatWalksThroughAHugeSayingLetsTheWindowAnswerAndEscStopsIt)
{
    collection = folder.write("riesig", "Kurz.\n%\n" + hugeSaying(false) + "\n%\nAuch kurz.\n");
    random.fallback = 0.5;
    events.yields = 0;
    load(LoadMode::QuickStart);
    EXPECT_GT(events.yields, 10);
    const std::set<std::string> shortOnes = {"Kurz.", "Auch kurz."};
    EXPECT_TRUE(shortOnes.contains(form->model().Text1.text())) << form->model().Text1.text();

    events.onYield = [&] { form->Form_KeyUp(Key::Escape, NoShift); };
    load(LoadMode::QuickStart);
    EXPECT_EQ(form->model().panel1.text, "Abgebrochen...");
    EXPECT_EQ(form->lines().size(), 0u);
    EXPECT_FALSE(form->model().busy);
}

// Nearly every random byte lands in the huge saying, and the draw that
// follows must not always find the same short one.
TEST_F(SayingLoading, WithoutAnIndexTheGreetingVariesAlsoWhenOneSayingIsTooLongToShow)
{
    collection = folder.write(
        "riesig", "Eins\n%\nZwei\n%\n" + std::string(1 << 20, 'x') + "\n%\nDrei\n%\nVier\n%\nFünf\n");
    std::set<std::string> shown;
    for (std::uint64_t seed = 1; seed <= 20; ++seed) {
        LcgSeries series(seed);
        random.queue.clear();
        for (int i = 0; i < 64; ++i)
            random.queue.push_back(series.next());
        load(LoadMode::QuickStart);
        ASSERT_EQ(form->lines().size(), 1u) << seed;
        shown.insert(form->model().Text1.text());
    }
    ASSERT_FALSE(std::filesystem::exists(cachedIndexFile(folders.cache, collection)))
        << "drawn without an index";
    EXPECT_GE(shown.size(), 4u) << *shown.begin();
}

struct HugeRow {
    const char* name;
    bool manyLines;
};

class HugeSaying : public SayingLoading, public testing::WithParamInterface<HugeRow> {};

TEST_P(HugeSaying, TheFullReadLetsTheWindowAnswerWhileReadingItAndEscCancels)
{
    std::size_t hugeSize = 0;
    {
        const std::string huge = hugeSaying(GetParam().manyLines);
        hugeSize = huge.size();
        collection = folder.write("riesig", "Kurz.\n%\n" + huge + "\n%\nAuch kurz.\n");
    }
    // The window answers about once per MiB of the saying, counting the sayings read so far.
    std::vector<std::size_t> entriesAtYield;
    events.onYield = [&] { entriesAtYield.push_back(std::stoul(form->model().panel2.text)); };
    load(LoadMode::WholeFile);
    EXPECT_EQ(form->lines().size(), 3u);
    EXPECT_GE(std::count(entriesAtYield.begin(), entriesAtYield.end(), 1u), 90);
    EXPECT_EQ(form->lines().at(2).size(), hugeSize);

    int yields = 0;
    events.onYield = [&] {
        if (++yields == 20)
            form->Form_KeyUp(Key::Escape, NoShift);
    };
    load(LoadMode::WholeFile);
    EXPECT_EQ(yields, 20);
    EXPECT_EQ(form->model().panel1.text, "Abgebrochen...");
    EXPECT_EQ(form->lines().size(), 1u);
    EXPECT_FALSE(form->model().busy);
}

// Stepping onto it shows the beginning the view can lay out, cut as the view cuts.
TEST_P(HugeSaying, SteppingOntoItShowsABoundedBeginning)
{
    const bool manyLines = GetParam().manyLines;
    collection = folder.write("riesig", "Kurz.\n%\n" + hugeSaying(manyLines) + "\n%\n");
    random.fallback = 0.0;
    load(LoadMode::WholeFile);
    ASSERT_EQ(form->model().Text1.text(), "Kurz.");
    form->CommandVor_Click();
    const std::string shown = form->model().Text1.text();
    const char letter = manyLines ? 'v' : 'x';
    EXPECT_EQ(std::count(shown.begin(), shown.end(), letter), std::ptrdiff_t(kMaximumShownCharacters));
    EXPECT_TRUE(shown.ends_with(std::string(1, letter) + std::string(kCutMark))) << shown.substr(0, 100);
    // How the lines are laid out is the layout's business; the beginning is the saying's.
    EXPECT_TRUE(shown.starts_with(std::string(79, letter))) << shown.substr(0, 100);
}

const HugeRow kHugeSayings[] = {{"one line", false}, {"many lines", true}};
INSTANTIATE_TEST_SUITE_P(SayingLoading, HugeSaying, testing::ValuesIn(kHugeSayings), RowName{});

// Twelve entries from a line to 121 lines: a draw by byte would favour the long ones.
std::string unevenCollection()
{
    std::string text;
    for (int i = 0; i < 12; ++i) {
        text += "Spruch " + std::to_string(i) + "\n";
        for (int line = 0; line < i * i; ++line)
            text += std::string(59, 'a') + "\n";
        text += "%\n";
    }
    return text;
}

TEST_F(SayingLoading, WithoutStrfileIndexTheFullReadKeepsAnIndexAndQuickStartsDrawEachEntryEquallyOften)
{
    collection = folder.write("ungleich", unevenCollection());
    random.queue = {0.05}; // a byte in "Spruch 4", or entry 0 of 12
    load(LoadMode::QuickStart);
    EXPECT_TRUE(form->model().Text1.text().starts_with("Spruch 4")) << form->model().Text1.text();

    const std::uint64_t before = files.bytesRead;
    load(LoadMode::WholeFile);
    EXPECT_EQ(form->lines().size(), 12u);
    // The index is written from the full read's offsets: the collection is
    // read by the full read and by the probe of its kind (which takes all of
    // a file this small), not by a third scan; the entry shown reads a few KiB.
    EXPECT_LT(files.bytesRead - before, 2 * unevenCollection().size() + 8192);
    random.queue = {0.05};
    load(LoadMode::QuickStart);
    EXPECT_EQ(form->model().Text1.text(), "Spruch 0");

    // Chi-square over 12 entries (11 degrees of freedom): 31.3 is exceeded by chance once in a thousand.
    LcgSeries seeded(20021202);
    std::map<std::string, int> counts;
    constexpr int kDraws = 2400;
    for (int i = 0; i < kDraws; ++i) {
        const auto entry = drawSaying(localFiles(), collection, seeded, {}, [&] {
            return openCachedIndex(localFiles(), folders.cache, collection);
        });
        ASSERT_TRUE(entry);
        ++counts[entry->substr(0, entry->find('\n'))];
    }
    ASSERT_EQ(counts.size(), 12u);
    const double expected = kDraws / 12.0;
    double chiSquare = 0;
    for (const auto& [entry, count] : counts)
        chiSquare += (count - expected) * (count - expected) / expected;
    EXPECT_LT(chiSquare, 31.3);
}

TEST_F(SayingLoading, ACacheFolderThatCannotBeWrittenCostsNothingButSpeed)
{
    folders.cache = (std::filesystem::path(folder.write("datei", "")) / "Velunor_LE").string();
    form = std::make_unique<TipWindow>(services());
    collection = folder.write("ungleich", unevenCollection());
    load(LoadMode::WholeFile);
    EXPECT_EQ(form->lines().size(), 12u);
    EXPECT_EQ(form->model().panel2.text, "1/12");
    random.queue = {0.05};
    load(LoadMode::QuickStart);
    EXPECT_TRUE(form->model().Text1.text().starts_with("Spruch 4"));
    EXPECT_TRUE(dialogs.messages.empty()) << "nothing the user could act on";
    // The log names the cache folder, and nothing else.
    ASSERT_FALSE(log.failures.empty());
    for (const std::string& line : log.failures)
        EXPECT_NE(line.find(folders.cache), std::string::npos) << line;
}

} // namespace
} // namespace velunor::test
