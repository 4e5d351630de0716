#include "sayings/SayingIndexCache.h"
#include "paths/PathText.h"
#include "platform/LocalFileSystem.h"
#include "platform/LocalFiles.h"
#include "sayings/SayingDraw.h"
#include "sayings/SayingIndexing.h"
#include "sayings/StrfileIndex.h"
#include "support/NamedRows.h"
#include "support/StrfileWriter.h"
#include "support/TempFolder.h"
#include "testing/FaultyFileSystem.h"
#include "testing/QueuedRandom.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <set>
#include <vector>

namespace velunor {
namespace {

namespace fs = std::filesystem;

const std::string kCollection =
    "Kurz.\n%\nEin langer Spruch,\nder zwei Zeilen hat.\n\t-- Niemand\n%\n%\nZuletzt.\n";
const std::set<std::string> kEntries = {"Kurz.", "Ein langer Spruch,\nder zwei Zeilen hat.\n\t-- Niemand",
                                        "Zuletzt."};

void rewrite(const fs::path& file, std::string_view bytes)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << bytes;
}

// What a full read of the collection leaves in the cache.
void keepAfterFullRead(const std::string& cacheFolder, const fs::path& collection)
{
    const IndexedFile read =
        indexSayings(localFiles(), pathText(collection), [](std::size_t) { return true; });
    ASSERT_TRUE(read.entries);
    keepCachedIndex(localFileSystem(), cacheFolder, collection, *read.entries);
}

std::vector<std::string> namesIn(const fs::path& folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (const auto& item : fs::directory_iterator(folder, error))
        names.push_back(pathText(item.path().filename()));
    std::sort(names.begin(), names.end());
    return names;
}

class SayingIndexCache : public ::testing::Test {
protected:
    std::string cacheFolder() const { return pathText(cache.path() / "Velunor_LE"); }
    std::optional<SayingIndex> kept() { return openCachedIndex(localFiles(), cacheFolder(), collection); }
    void keep() { keepAfterFullRead(cacheFolder(), collection); }

    test::TempFolder folder;
    test::TempFolder cache;
    std::string collection = folder.write("sprueche", kCollection);
};

TEST_F(SayingIndexCache, IsKeptInTheCacheFolderForACollectionWithoutAFittingStrfileIndex)
{
    EXPECT_FALSE(kept());
    keep();
    auto index = kept();
    ASSERT_TRUE(index);
    EXPECT_EQ(index->count(), 3u);
    EXPECT_TRUE(index->verify());
    EXPECT_EQ(namesIn(cache.path() / "Velunor_LE").size(), 1u);
    EXPECT_EQ(namesIn(folder.path()), std::vector<std::string>{"sprueche"}); // nothing beside it
    EXPECT_EQ(cachedIndexFile(cacheFolder(), folder.path() / "neu" / ".." / "sprueche"),
              cachedIndexFile(cacheFolder(), collection));

    // A strfile index that fits makes ours unneeded; one that does not fit leaves it needed.
    const fs::path other = folder.write("andere", kCollection);
    folder.write("andere.dat", test::strfileIndexFor(kCollection));
    keepAfterFullRead(cacheFolder(), other);
    EXPECT_FALSE(openCachedIndex(localFiles(), cacheFolder(), other));
    folder.write("andere.dat", test::strfileIndexFor(kCollection + "Neu.\n"));
    keepAfterFullRead(cacheFolder(), other);
    EXPECT_TRUE(openCachedIndex(localFiles(), cacheFolder(), other));
}

// Offsets of an earlier state of the collection are never kept as its index.
TEST_F(SayingIndexCache, ACollectionChangedSinceItsFullReadGetsNoIndex)
{
    const IndexedFile read = indexSayings(localFiles(), collection, [](std::size_t) { return true; });
    ASSERT_TRUE(read.entries);
    rewrite(collection, "Anders.\n%\n" + kCollection);
    keepCachedIndex(localFileSystem(), cacheFolder(), collection, *read.entries);
    EXPECT_FALSE(kept());
    EXPECT_TRUE(namesIn(cacheFolder()).empty());
}

struct ChangeRow {
    const char* name;
    std::function<void(const fs::path& collection)> change;
    std::size_t entriesAfter;
};

class SayingIndexCacheChange : public SayingIndexCache, public ::testing::WithParamInterface<ChangeRow> {};

TEST_P(SayingIndexCacheChange, IsStaleAndMadeAgain)
{
    keep();
    ASSERT_TRUE(kept());
    GetParam().change(collection);
    EXPECT_FALSE(kept());
    keep();
    auto index = kept();
    ASSERT_TRUE(index);
    EXPECT_EQ(index->count(), GetParam().entriesAfter);
    EXPECT_TRUE(index->verify());
    EXPECT_EQ(namesIn(cacheFolder()).size(), 1u) << "the new index replaces the old one";
}

INSTANTIATE_TEST_SUITE_P(
    Changes, SayingIndexCacheChange,
    ::testing::Values(
        ChangeRow{"appended", [](const fs::path& f) { rewrite(f, kCollection + "%\nNoch einer.\n"); }, 4},
        ChangeRow{"cut_short", [](const fs::path& f) { rewrite(f, kCollection.substr(0, 8)); }, 1},
        // Same size; only the time of the change tells.
        ChangeRow{"edited_in_place",
                  [](const fs::path& f) {
                      const auto before = fs::last_write_time(f);
                      std::string edited = kCollection;
                      edited[27] = '%'; // "der" becomes "%\nr": the long entry splits in two
                      edited[28] = '\n';
                      rewrite(f, edited);
                      fs::last_write_time(f, before + std::chrono::seconds(1));
                  },
                  4},
        ChangeRow{"replaced_by_rename",
                  [](const fs::path& f) {
                      const fs::path fresh = f.parent_path() / "neu";
                      rewrite(fresh, "Nur einer.\n");
                      fs::rename(fresh, f);
                  },
                  1}),
    test::RowName{});

struct DamageRow {
    const char* name;
    std::function<void(std::string& bytes)> damage;
};

class SayingIndexCacheDamage : public SayingIndexCache, public ::testing::WithParamInterface<DamageRow> {};

TEST_P(SayingIndexCacheDamage, IsIgnoredByTheDrawAndMadeAgain)
{
    keep();
    const fs::path file = cache.path() / "Velunor_LE" / namesIn(cache.path() / "Velunor_LE").at(0);
    std::string bytes = test::readFile(file);
    GetParam().damage(bytes);
    rewrite(file, bytes);

    auto index = kept();
    EXPECT_FALSE(index && index->verify());
    test::QueuedRandom random;
    for (const double r : {0.0, 0.5, 0.99}) {
        random.queue = {r, r, r};
        const auto entry = drawSaying(localFiles(), collection, random, {}, [&] { return kept(); });
        ASSERT_TRUE(entry);
        EXPECT_TRUE(kEntries.contains(*entry)) << *entry;
    }
    keep();
    index = kept();
    ASSERT_TRUE(index);
    EXPECT_TRUE(index->verify());
}

INSTANTIATE_TEST_SUITE_P(
    Damage, SayingIndexCacheDamage,
    ::testing::Values(DamageRow{"header", [](std::string& b) { b[20] ^= 1; }},
                      DamageRow{"table", [](std::string& b) { b[64 + 17] ^= 1; }},
                      DamageRow{"cut_short", [](std::string& b) { b.resize(b.size() - 8); }},
                      DamageRow{"emptied", [](std::string& b) { b.clear(); }},
                      DamageRow{"other_bytes", [](std::string& b) { b.assign(b.size(), 'x'); }}),
    test::RowName{});

TEST_F(SayingIndexCache, AnIndexLargerThanItsCountIsNotReadAndIsMadeAgain)
{
    keep();
    const fs::path file = cache.path() / "Velunor_LE" / namesIn(cache.path() / "Velunor_LE").at(0);
    // Its header intact, then 200 MiB that take no room on the disk.
    fs::resize_file(file, 200u << 20);
    test::FaultyFileSystem files;
    EXPECT_FALSE(openCachedIndex(files, cacheFolder(), collection));
    EXPECT_LT(files.bytesRead, 4096u);
    const IndexedFile read = indexSayings(localFiles(), collection, [](std::size_t) { return true; });
    ASSERT_TRUE(read.entries);
    keepCachedIndex(files, cacheFolder(), collection, *read.entries);
    EXPECT_LT(fs::file_size(file), 4096u);
    const auto index = kept();
    ASSERT_TRUE(index);
    EXPECT_EQ(index->count(), 3u);
}

TEST_F(SayingIndexCache, AFolderThatCannotBeWrittenCostsOnlySpeed)
{
    // Below a regular file nothing can be made, not even by root.
    const std::string blocked = pathText(toPath(folder.write("datei", "")) / "Velunor_LE");
    keepAfterFullRead(blocked, collection);
    EXPECT_FALSE(
        storeCachedIndex(localFileSystem(), blocked, collection, *localFiles().identify(collection), {}));
    EXPECT_FALSE(openCachedIndex(localFiles(), blocked, collection));
    EXPECT_EQ(namesIn(folder.path()), (std::vector<std::string>{"datei", "sprueche"}));

    test::QueuedRandom random;
    random.queue = {0.5};
    const auto entry = drawSaying(localFiles(), collection, random, {},
                                  [&] { return openCachedIndex(localFiles(), blocked, collection); });
    ASSERT_TRUE(entry);
    EXPECT_TRUE(kEntries.contains(*entry));
}

} // namespace
} // namespace velunor
