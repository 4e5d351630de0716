#include "core/Options.h"
#include "core/UnshownRounds.h"
#include "rtf/RtfReader.h"
#include "support/FormFixture.h"
#include "support/NamedRows.h"

#include <filesystem>
#include <random>
#include <set>

namespace velunor::test {
namespace {

// The program's own kind of random source: a start seeds it from the clock.
class SeededRandom final : public RandomSource {
public:
    double next() override { return std::generate_canonical<double, 53>(engine) * 0.999999; }
    void reseed(std::uint64_t seed) override { engine.seed(seed); }

    std::mt19937_64 engine;
};

std::string numberedFile(std::string_view kind)
{
    std::string text =
        kind == "rtf" ? "{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Arial;}}\n" : "";
    for (int i = 1; i <= 300; ++i) {
        const std::string number = std::to_string(i);
        if (kind == "rtf")
            text += "\\pard Absatz " + number + "\\par\n";
        else if (kind == "sayings")
            text += "Spruch " + number + "\n\t-- Autor " + number + "\n%\n";
        else
            text += "Zeile " + number + "\n";
    }
    return kind == "rtf" ? text + "}\n" : text;
}

struct KindRow {
    const char* name;
    const char* fileName;
};

// A folder holds one file of each kind (the row's name ends in '/').
const KindRow kKinds[] = {
    {"plain text", "Zeilen.txt"}, {"sayings", "sprueche"}, {"RTF", "Absaetze.rtf"}, {"folder", "Ordner/"}};

class WordOfTheDay : public FormFixture, public testing::WithParamInterface<KindRow> {
protected:
    WordOfTheDay()
    {
        const std::string name = GetParam().fileName;
        if (isFolder()) {
            file = (folder.path() / "Ordner").string();
            std::filesystem::create_directory(file);
            folder.write("Ordner/Zeilen.txt", numberedFile("text"));
            folder.write("Ordner/sprueche", numberedFile("sayings"));
            folder.write("Ordner/Absaetze.rtf", numberedFile("rtf"));
        } else {
            file = folder.write(name,
                                numberedFile(name.ends_with(".rtf")       ? "rtf"
                                                 : name.ends_with(".txt") ? "text"
                                                                          : "sayings"));
        }
        presetOption(settings, option::kEinWortProTag, "1");
    }

    // A start of the program at another moment of `date`: a random source
    // seeded otherwise and a clock that seeds otherwise.
    std::unique_ptr<TipWindow> startOn(LocalTime date, std::uint64_t seed)
    {
        clock.time = date;
        clock.seedValue = seed;
        presetOption(settings, option::kLetzteDatei, file);
        if (!isFolder())
            presetOption(settings, file.ends_with(".rtf") ? option::kDatei2 : option::kDatei1, file);
        auto random = std::make_unique<SeededRandom>();
        random->reseed(seed * 7919);
        Services services{settings, clock,           *random,   events,  locale, dialogs, shell,
                          files,    folder.string(), clipboard, printer, {},     folders, log};
        auto window = std::make_unique<TipWindow>(services);
        randoms.push_back(std::move(random));
        window->Form_Load({1920 * 15, 1080 * 15});
        window->Timer1_Timer();
        return window;
    }
    std::string greeting(LocalTime date, std::uint64_t seed)
    {
        return startOn(date, seed)->model().Text1.text();
    }

    static LocalTime day(int dayOfMonth, int hour = 8) { return {2026, 12, dayOfMonth, 1, hour, 0, 0}; }
    static bool isFolder() { return std::string_view(GetParam().fileName).ends_with('/'); }

    std::string file;
    std::vector<std::unique_ptr<SeededRandom>> randoms;
};

TEST_P(WordOfTheDay, TheSameEntryAllDayInEveryStartAndRunningCopy)
{
    const auto first = startOn(day(14, 7), 1);
    const auto second = startOn(day(14, 22), 2); // running beside the first
    ASSERT_FALSE(first->model().Text1.text().empty());
    EXPECT_EQ(second->model().Text1.text(), first->model().Text1.text());
    EXPECT_EQ(greeting(day(14, 12), 3), first->model().Text1.text());
}

TEST_P(WordOfTheDay, AnotherDayMostlyAnotherEntry)
{
    std::set<std::string> words;
    for (int date = 1; date <= 12; ++date)
        words.insert(greeting(day(date), 1));
    // The RTF quick start shows the file's first paragraph at every other draw.
    EXPECT_GE(words.size(), 5u);
}

TEST_P(WordOfTheDay, ARenamedFileKeepsItsWord)
{
    const std::string word = greeting(day(14), 1);
    const std::string renamed =
        (folder.path() / ("neu_" + std::filesystem::path(file).filename().string())).string();
    std::filesystem::rename(file, renamed);
    file = renamed;
    EXPECT_EQ(greeting(day(14), 2), word);
}

TEST_P(WordOfTheDay, TippDrawsFreelyAfterTheGreeting)
{
    // Two starts greet alike, then their "Tipp" draws part: the day's seed lasts the greeting only.
    const auto first = startOn(day(14), 1);
    const auto second = startOn(day(14), 2);
    std::string firstTipps, secondTipps;
    for (int i = 0; i < 4; ++i) {
        clock.seedValue = 100 + i;
        first->cmdNextTip_Click();
        clock.seedValue = 200 + i;
        second->cmdNextTip_Click();
        firstTipps += first->model().Text1.text() + "|";
        secondTipps += second->model().Text1.text() + "|";
    }
    EXPECT_NE(firstTipps, secondTipps);
}

TEST_P(WordOfTheDay, SwitchedOffEveryStartDrawsAnew)
{
    presetOption(settings, option::kEinWortProTag, "0");
    std::set<std::string> words;
    for (std::uint64_t seed = 1; seed <= 6; ++seed)
        words.insert(greeting(day(14), seed));
    EXPECT_GE(words.size(), 2u);
}

TEST_P(WordOfTheDay, TickingShowsTheDaysWordAtOnceUntickingKeepsTheShownEntry)
{
    presetOption(settings, option::kEinWortProTag, "0");
    const auto window = startOn(day(14), 1);
    // The user looks through the whole file before ticking.
    FormScene::loadMode(*window, LoadMode::WholeFile);
    window->einlesen();
    for (int i = 0; i < 3; ++i)
        window->cmdNextTip_Click();

    window->menuClicked(MenuId::mnuEinWortProTag);
    ASSERT_TRUE(window->model().menu(MenuId::mnuEinWortProTag).checked);
    const std::string word = window->model().Text1.text();
    EXPECT_EQ(word, greeting(day(14, 20), 9)) << "the entry every start greets with today";
    EXPECT_EQ(window->loadMode(), isFolder() ? LoadMode::WholeFile : LoadMode::QuickStart)
        << "read as a start reads it";

    window->menuClicked(MenuId::mnuEinWortProTag);
    EXPECT_FALSE(window->model().menu(MenuId::mnuEinWortProTag).checked);
    EXPECT_EQ(window->model().Text1.text(), word);
}

INSTANTIATE_TEST_SUITE_P(DailyDraw, WordOfTheDay, testing::ValuesIn(kKinds), RowName{});

// "Ohne Wiederholung" in the window: draws over a whole file go through the file's round.
class RoundsInTheWindow : public FormFixture {
protected:
    RoundsInTheWindow()
    {
        file = folder.write("Sieben.txt", "a\nb\nc\nd\ne\nf\ng\n");
        presetOption(settings, option::kOhneWiederholung, "1");
        presetOption(settings, option::kDatei1, file);
    }
    // A start that reads the whole file, as after the arrows were used.
    void open(TipWindow& window)
    {
        FormScene::loadMode(window, LoadMode::WholeFile);
        window.openFile(file);
    }
    static std::string shown(const TipWindow& window) { return window.model().Text1.text(); }

    std::string file;
};

TEST_F(RoundsInTheWindow, EveryEntryOnceARoundAcrossARestart)
{
    std::multiset<std::string> round;
    open(*form);
    round.insert(shown(*form));
    for (int i = 0; i < 2; ++i) {
        form->cmdNextTip_Click();
        round.insert(shown(*form));
    }
    form = std::make_unique<TipWindow>(services()); // a restart mid-round
    open(*form);
    round.insert(shown(*form));
    for (int i = 0; i < 3; ++i) {
        form->cmdNextTip_Click();
        round.insert(shown(*form));
    }
    EXPECT_EQ(round, (std::multiset<std::string>{"a", "b", "c", "d", "e", "f", "g"}));
}

TEST_F(RoundsInTheWindow, AQuickStartDrawsFromTheBytesAsBefore)
{
    random.queue = {0.5, 0.0};
    FormScene::loadMode(*form, LoadMode::QuickStart);
    form->openFile(file);
    EXPECT_EQ(shown(*form), "e") << "the line after byte 8 of 14";
    EXPECT_FALSE(std::filesystem::exists(scratchFile("Runden"))) << "no round without the count";
}

TEST_F(RoundsInTheWindow, WithTheWordOfTheDayTheDayStepLastsTheDay)
{
    presetOption(settings, option::kEinWortProTag, "1");
    open(*form);
    const std::string today = shown(*form);
    form->cmdNextTip_Click(); // a step of the round within the day
    const std::string tipp = shown(*form);
    open(*form);
    EXPECT_EQ(shown(*form), today);
    clock.time.day += 1;
    open(*form);
    const std::string tomorrow = shown(*form);
    EXPECT_NE(tomorrow, today);
    EXPECT_NE(tomorrow, tipp) << "the day's step is a step of the same round";
}

// At a quick start a saying collection's index counts the entries, so the
// greeting goes through the same round as the draws over the whole file.
class RoundsAtTheQuickStart : public RoundsInTheWindow {
protected:
    RoundsAtTheQuickStart()
    {
        file = folder.write("sprueche", "eins\n%\nzwei\n%\ndrei\n%\nvier\n%\nfuenf\n");
        presetOption(settings, option::kDatei1, file);
    }
    std::string quickStart()
    {
        form = std::make_unique<TipWindow>(services());
        FormScene::loadMode(*form, LoadMode::QuickStart);
        form->openFile(file);
        return shown(*form);
    }
};

TEST_F(RoundsAtTheQuickStart, GreetingsAndFullReadsShareOneRound)
{
    open(*form); // the full read keeps the index for later quick starts
    std::multiset<std::string> round{shown(*form)};
    for (int start = 0; start < 3; ++start)
        round.insert(quickStart());
    open(*form);
    round.insert(shown(*form));
    EXPECT_EQ(round, (std::multiset<std::string>{"eins", "zwei", "drei", "vier", "fuenf"}));
}

TEST_F(RoundsAtTheQuickStart, WithoutAnIndexTheBytesAreDrawnAndNoRoundIsKept)
{
    random.queue = {0.5};
    EXPECT_EQ(quickStart(), "drei") << "the entry around byte 16 of 33";
    EXPECT_FALSE(std::filesystem::exists(scratchFile("Runden")));
}

TEST_F(RoundsAtTheQuickStart, TheDayStepIsTheSameForAQuickStartAndAFullRead)
{
    presetOption(settings, option::kEinWortProTag, "1");
    open(*form);
    const std::string today = shown(*form);
    EXPECT_EQ(quickStart(), today);
    EXPECT_EQ(quickStart(), today);
    clock.time.day += 1;
    const std::string tomorrow = quickStart();
    EXPECT_NE(tomorrow, today);
    open(*form);
    EXPECT_EQ(shown(*form), tomorrow);
}

} // namespace
} // namespace velunor::test
