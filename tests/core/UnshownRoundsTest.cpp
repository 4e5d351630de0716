#include "core/UnshownRounds.h"
#include "core/KeyedPermutation.h"
#include "platform/LocalFileSystem.h"
#include "support/NamedRows.h"
#include "support/TempFolder.h"
#include "testing/Fakes.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <filesystem>
#include <vector>

namespace velunor::test {
namespace {

struct CountRow {
    const char* name;
    std::uint64_t count;
};

// A permutation alone, up to a prime count over a million.
class PermutationCount : public testing::TestWithParam<CountRow> {};

TEST_P(PermutationCount, EveryValueComesExactlyOnce)
{
    const std::uint64_t count = GetParam().count;
    // Small domains are where a walk could go astray: they try several keys.
    const std::vector<std::uint64_t> keys = count > 100'000
        ? std::vector<std::uint64_t>{7}
        : std::vector<std::uint64_t>{0, 1, 0x9e3779b97f4a7c15ULL};
    for (const std::uint64_t key : keys) {
        const KeyedPermutation permutation(key, count);
        std::vector<bool> seen(count);
        for (std::uint64_t position = 0; position < count; ++position) {
            const std::uint64_t value = permutation.at(position);
            ASSERT_LT(value, count);
            ASSERT_FALSE(seen[value]) << "value " << value << " came twice, key " << key;
            seen[value] = true;
        }
    }
}

const CountRow kPermutationCounts[] = {
    {"one", 1}, {"two", 2}, {"three", 3}, {"thousand", 1000}, {"prime_over_a_million", 1'000'003}};
INSTANTIATE_TEST_SUITE_P(UnshownRounds, PermutationCount, testing::ValuesIn(kPermutationCounts), RowName{});

TEST(UnshownRounds, KeysGiveDifferentOrders)
{
    const KeyedPermutation a(1, 1000);
    const KeyedPermutation b(2, 1000);
    int same = 0;
    for (std::uint64_t position = 0; position < 1000; ++position)
        same += a.at(position) == b.at(position);
    EXPECT_LT(same, 20);
}

// Rounds of a real file, kept in a temporary cache folder.
class Rounds : public testing::TestWithParam<CountRow> {
protected:
    FileIdentity identity() { return files.identify(file).value(); }
    UnshownRounds rounds() { return UnshownRounds(files, (cache.path() / "Runden").string()); }
    // `steps` entries of the round, each by a new UnshownRounds as a new start would make.
    std::vector<std::uint64_t> steps(std::uint64_t steps, std::uint64_t key = 5)
    {
        std::vector<std::uint64_t> entries;
        for (std::uint64_t i = 0; i < steps; ++i)
            entries.push_back(rounds().nextUnshown(file, identity(), GetParam().count, key).value());
        return entries;
    }
    static void expectEachOnce(const std::vector<std::uint64_t>& entries, std::uint64_t count)
    {
        std::vector<int> seen(count);
        for (const std::uint64_t entry : entries) {
            ASSERT_LT(entry, count);
            ++seen[entry];
        }
        for (std::uint64_t entry = 0; entry < count; ++entry)
            EXPECT_EQ(seen[entry], 1) << "entry " << entry;
    }

    TempFolder folder;
    TempFolder cache;
    std::string file = folder.write("Tipps.txt", "eins\nzwei\n");
    RecordingLog log;
    LocalFileSystem files{log};
};

TEST_P(Rounds, EachEntryOnceARoundAlsoAcrossRestarts)
{
    const std::uint64_t count = GetParam().count;
    const std::vector<std::uint64_t> first = steps(count);
    expectEachOnce(first, count);
    // The next round begins where the first one ended, in an order of its own key.
    expectEachOnce(steps(count, 6), count);
    EXPECT_TRUE(log.failures.empty());
}

// The first key from `key` on whose order begins (or not, with `equal` false) with `entry`.
std::uint64_t keyBeginningWith(std::uint64_t entry, std::uint64_t count, std::uint64_t key, bool equal = true)
{
    while ((KeyedPermutation(key, count).at(0) == entry) != equal)
        ++key;
    return key;
}

TEST_P(Rounds, NoEntryComesTwiceInARowAlsoWhereARoundEnds)
{
    const std::uint64_t count = GetParam().count;
    if (count < 2)
        GTEST_SKIP() << "a single entry can only come again";
    std::vector<std::uint64_t> shown;
    std::uint64_t key = 5;
    for (int round = 0; round < 3; ++round) {
        // Each later round gets a key whose order begins with the entry the round before ended with.
        if (!shown.empty())
            key = keyBeginningWith(shown.back(), count, key);
        const std::vector<std::uint64_t> entries = steps(count, key++);
        expectEachOnce(entries, count);
        shown.insert(shown.end(), entries.begin(), entries.end());
    }
    for (std::size_t i = 1; i < shown.size(); ++i)
        ASSERT_NE(shown[i], shown[i - 1]) << "step " << i;
}

TEST_P(Rounds, AChangedFileBeginsANewRound)
{
    const std::uint64_t count = GetParam().count;
    if (count < 2)
        GTEST_SKIP() << "every round of a single entry looks the same";
    (void)steps(1, 5);
    folder.write("Tipps.txt", "eins\nzwei\ndrei\n"); // another size: changed whatever the clock's grain
    // A kept round would go on with the second entry of key 5's order.
    const std::uint64_t key = keyBeginningWith(KeyedPermutation(5, count).at(1), count, 6, false);
    const std::vector<std::uint64_t> after = steps(count, key);
    for (std::uint64_t position = 0; position < count; ++position)
        ASSERT_EQ(after[position], KeyedPermutation(key, count).at(position)) << "position " << position;
}

const CountRow kRoundCounts[] = {{"one", 1}, {"two", 2}, {"three", 3}, {"five", 5}, {"thousand", 1000}};
INSTANTIATE_TEST_SUITE_P(UnshownRounds, Rounds, testing::ValuesIn(kRoundCounts), RowName{});

class DayRounds : public Rounds {};

TEST_P(DayRounds, TheDayStepLastsTheDayAndTheNextDayTakesTheNextStep)
{
    const std::uint64_t count = GetParam().count;
    std::vector<std::uint64_t> days;
    for (std::int64_t day = 20261213; day < 20261213 + std::int64_t(count); ++day) {
        const std::uint64_t entry = rounds().dayStep(file, identity(), count, day, 9).value();
        EXPECT_EQ(rounds().dayStep(file, identity(), count, day, 9), entry) << "a second start the same day";
        days.push_back(entry);
    }
    expectEachOnce(days, count);
}

INSTANTIATE_TEST_SUITE_P(UnshownRounds, DayRounds, testing::ValuesIn(kRoundCounts), RowName{});

TEST(UnshownRounds, StateTextReadsBackAndDamageIsRefused)
{
    const RoundState state{~0ULL, 1'000'003, 17, 1, 2049, ~0ULL, 123456789012, -5, 20261213, 999};
    EXPECT_EQ(parseRoundState(roundStateText(state)), state);
    for (const std::string& damaged :
         {std::string(), std::string("Runde2 1 2"), std::string("Runde2 1 0 0 0 0 0 0 0 0 0\n"),
          std::string("Runde2 1 3 4 0 0 0 0 0 0 0\n"), std::string("Runde2 1 3 0 3 0 0 0 0 0 0\n"),
          std::string("Runde2 1 3 0 0 0 0 0 0 0 3\n"), std::string("Runde1 1 3 0 0 0 0 0\n"),
          roundStateText(state) + "x"})
        EXPECT_FALSE(parseRoundState(damaged)) << damaged;
}

TEST(UnshownRounds, AHugeStateIsNotReadAndItsRoundBeginsAnew)
{
    TempFolder folder;
    TempFolder cache;
    FaultyFileSystem files;
    const std::string roundsFolder = (cache.path() / "Runden").string();
    const std::string path = folder.write("a.txt", "a\nb\nc\n");
    const FileIdentity file = files.identify(path).value();
    ASSERT_TRUE(UnshownRounds(files, roundsFolder).nextUnshown(path, file, 3, 1));
    // Whichever file keeps the state grows to 200 MiB that take no room on the disk.
    int states = 0;
    for (const auto& item : std::filesystem::directory_iterator(roundsFolder))
        if (item.path().filename() != "Runden.lock") {
            std::filesystem::resize_file(item.path(), 200u << 20);
            ++states;
        }
    ASSERT_EQ(states, 1);
    files.bytesRead = 0;
    const std::optional<std::uint64_t> entry =
        UnshownRounds(files, roundsFolder).nextUnshown(path, file, 3, 1);
    ASSERT_TRUE(entry);
    EXPECT_LT(*entry, 3u);
    EXPECT_LT(files.bytesRead, 4096u);
    for (const auto& item : std::filesystem::directory_iterator(roundsFolder))
        EXPECT_LT(std::filesystem::file_size(item.path()), 4096u) << item.path();
}

// An editor that saves through a new file: same path, size and time, another inode.
TEST(UnshownRounds, AFileSavedThroughANewOneBeginsANewRoundInTheSameState)
{
    TempFolder folder;
    TempFolder cache;
    RecordingLog log;
    LocalFileSystem files(log);
    const std::string file = folder.write("Tipps.txt", "eins\nzwei\n");
    const std::string runden = (cache.path() / "Runden").string();
    const std::uint64_t count = 1000;
    const auto step = [&](std::string_view path, std::uint64_t key) {
        return UnshownRounds(files, runden)
            .nextUnshown(path, files.identify(file).value(), count, key)
            .value();
    };
    std::uint64_t key = 5;
    (void)step(file, key);
    for (int save = 0; save < 3; ++save) {
        const auto time = std::filesystem::last_write_time(file);
        const std::string saved = folder.write("Tipps.txt~", "eins\nzwei\n");
        std::filesystem::last_write_time(saved, time);
        std::filesystem::rename(saved, file);
        // A kept round would go on with the second entry of the old key's order.
        key = keyBeginningWith(KeyedPermutation(key, count).at(1), count, key + 1, false);
        // Named the long way round, the path still finds the same state.
        EXPECT_EQ(step((folder.path() / "neu" / ".." / "Tipps.txt").string(), key),
                  KeyedPermutation(key, count).at(0));
    }
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(runden), {}), 2) << "one state and the lock";
    EXPECT_TRUE(log.failures.empty());
}

// A start that cannot keep its step shows the step again at the next start,
// and the round, once the disk has room, still shows every entry once.
TEST(UnshownRounds, AFullDiskRepeatsTheStepItCouldNotKeepAndLosesNoEntry)
{
    TempFolder folder;
    TempFolder cache;
    RecordingLog log;
    FaultyFileSystem files(log);
    const std::string path = folder.write("Tipps.txt", "eins\nzwei\n");
    const FileIdentity file = files.identify(path).value();
    const std::string runden = (cache.path() / "Runden").string();
    const std::uint64_t count = 5;
    const auto step = [&] { return UnshownRounds(files, runden).nextUnshown(path, file, count, 7).value(); };

    std::vector<std::uint64_t> round{step()};
    files.replaceError = ENOSPC;
    const std::uint64_t unkept = step();
    EXPECT_EQ(step(), unkept);
    ASSERT_EQ(log.failures.size(), 2u);
    EXPECT_EQ(log.failures[0],
              "Cannot write " + UnshownRounds(files, runden).statePath(path) + ": No space left on device");

    files.replaceError = 0;
    while (round.size() < count)
        round.push_back(step());
    EXPECT_EQ(round[1], unkept);
    std::sort(round.begin(), round.end());
    EXPECT_EQ(round, (std::vector<std::uint64_t>{0, 1, 2, 3, 4}));
}

TEST(UnshownRounds, NothingIsDrawnWithoutAFolderOrEntries)
{
    TempFolder folder;
    LocalFileSystem files;
    const std::string path = folder.write("a.txt", "a");
    const FileIdentity file = files.identify(path).value();
    EXPECT_FALSE(UnshownRounds(files, "").nextUnshown(path, file, 3, 1));
    EXPECT_FALSE(UnshownRounds(files, folder.string()).nextUnshown(path, file, 0, 1));
}

TEST(UnshownRounds, AFolderThatCannotBeMadeDrawsNothing)
{
    TempFolder folder;
    RecordingLog log;
    LocalFileSystem files(log);
    const std::string blocker = folder.write("Datei", "");
    const FileIdentity file = files.identify(blocker).value();
    EXPECT_FALSE(UnshownRounds(files, blocker + "/Runden").nextUnshown(blocker, file, 3, 1))
        << "a folder below a file cannot be made";
    EXPECT_FALSE(log.failures.empty());
}

} // namespace
} // namespace velunor::test
