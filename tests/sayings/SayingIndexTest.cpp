#include "sayings/SayingIndex.h"
#include "platform/LocalFiles.h"
#include "sayings/SayingDraw.h"
#include "sayings/SayingEntries.h"
#include "sayings/SayingIndexing.h"
#include "support/NamedRows.h"
#include "support/SayingsByLine.h"
#include "support/TempFolder.h"
#include "testing/QueuedRandom.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <vector>

namespace velunor {
namespace {

using Entries = std::vector<std::string>;
using test::sayingsByLine;

class MemoryFile final : public InputFile {
public:
    explicit MemoryFile(std::string bytes) : bytes_(std::move(bytes)) {}
    std::uint64_t size() const override { return bytes_.size(); }
    std::optional<FileIdentity> identity() const override { return std::nullopt; }
    ReadResult readAt(std::uint64_t offset, std::span<char> buffer) override
    {
        if (offset >= bytes_.size())
            return {};
        const std::size_t n = std::min<std::size_t>(buffer.size(), bytes_.size() - offset);
        std::memcpy(buffer.data(), bytes_.data() + offset, n);
        return {n, 0};
    }

private:
    std::string bytes_;
};

FileIdentity identityOfSize(std::uint64_t size)
{
    return {2049, 131077, size, 1'700'000'000'123'456'789};
}

// Opens the index from its bytes each time the draw asks for it, as the cache would.
CachedIndexLookup indexFrom(std::string bytes, FileIdentity identity)
{
    return [bytes = std::move(bytes), identity] {
        return SayingIndex::open(std::make_unique<MemoryFile>(bytes), identity);
    };
}

// The spans a full read of the collection found, as its index keeps them.
std::vector<SayingSpan> fullReadSpans(FileReading& files, const std::string& file, std::size_t pieceBytes)
{
    const IndexedFile read = indexSayings(
        files, file, [](std::size_t) { return true; }, pieceBytes);
    EXPECT_TRUE(read.entries && read.error == 0 && !read.stopped);
    std::vector<SayingSpan> spans;
    for (std::int64_t k = 1; read.entries && k <= std::int64_t(read.entries->size()); ++k)
        spans.push_back({read.entries->begin(k), read.entries->end(k)});
    return spans;
}

struct ScanRow {
    const char* name;
    std::string bytes;
};

class FullReadIndex : public ::testing::TestWithParam<ScanRow> {};

// Whatever the size of the pieces read, the full read finds the same spans,
// and the draw through the index written from them reads entry k as the full
// read has it.
TEST_P(FullReadIndex, DrawsEachEntryAsTheFullReadHasIt)
{
    test::TempFolder folder;
    const std::string file = folder.write("sprueche", GetParam().bytes);
    const Entries expected = sayingsByLine(file).value();
    const std::vector<SayingSpan> spans = fullReadSpans(localFiles(), file, LineScanner::kPieceBytes);
    ASSERT_EQ(spans.size(), expected.size());
    for (const std::size_t piece : {1, 2, 3, 7})
        EXPECT_EQ(fullReadSpans(localFiles(), file, piece), spans) << "pieces of " << piece;

    const FileIdentity identity = identityOfSize(GetParam().bytes.size());
    const CachedIndexLookup lookup = indexFrom(SayingIndex::write(identity, spans), identity);
    test::QueuedRandom random;
    for (std::size_t k = 0; k < expected.size(); ++k) {
        random.queue = {(static_cast<double>(k) + 0.5) / static_cast<double>(expected.size())};
        EXPECT_EQ(drawSaying(localFiles(), file, random, {}, lookup), expected[k]) << "entry " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Collections, FullReadIndex,
    ::testing::Values(ScanRow{"lf", "eins\n\t-- A\n%\nzwei\n%\n"},
                      ScanRow{"crlf", "eins\r\n%\r\nzwei\r\n\t-- B\r\n%\r\n"},
                      ScanRow{"lone_cr", "eins\r%\rzwei\rdrei\r%\r"},
                      ScanRow{"mixed_breaks", "eins\r\n%\nzwei\r%\r\ndrei\n\r%\n"},
                      ScanRow{"byte_order_mark", "\xef\xbb\xbfmit BOM\n%\nzwei"},
                      ScanRow{"byte_order_mark_then_percent", "\xef\xbb\xbf%\r\nerster\n%\nzweiter"},
                      ScanRow{"leading_percent_lines", "%\n%\r\n%\neins\n%\n"},
                      ScanRow{"blank_entries", "eins\n%\n \t\n\n%\n%\n\r\n%\nzwei\n%\n  \n"},
                      ScanRow{"leading_empty_lines_kept", "\n\n  eingerueckt\n%\n"},
                      ScanRow{"no_final_line_break", "eins\n%\nzuletzt"},
                      ScanRow{"percent_in_text", "50% mehr\n%%\n% \n %\n%x\n%\nzwei\n"},
                      ScanRow{"percent_is_the_last_byte", "eins\n%"},
                      ScanRow{"percent_cr_ends_file", "eins\r\n%\r"},
                      ScanRow{"percent_between_cr_and_lf", "eins\r%\n\r\nzwei"}, ScanRow{"empty", ""},
                      ScanRow{"only_blanks", " \n\t\r\n"}, ScanRow{"only_percent", "%"}),
    test::RowName{});

TEST(SayingIndex, KeepsOffsetsBeyondFourGiBAcrossBlocks)
{
    std::vector<SayingSpan> spans;
    std::uint64_t at = (std::uint64_t(1) << 32) - 1000;
    for (int k = 0; k < 600; ++k, at += 10)
        spans.push_back({at, at + 7});
    const FileIdentity identity = identityOfSize(at);
    auto index =
        SayingIndex::open(std::make_unique<MemoryFile>(SayingIndex::write(identity, spans)), identity);
    ASSERT_TRUE(index);
    ASSERT_EQ(index->count(), spans.size());
    EXPECT_TRUE(index->verify());
    for (const std::uint64_t k : {0, 99, 255, 256, 511, 512, 599})
        EXPECT_EQ(index->span(k), spans[k]) << k;
    EXPECT_FALSE(index->span(600));
}

struct DamageRow {
    const char* name;
    std::function<void(std::string& bytes, FileIdentity& now)> damage;
    bool opens; // the header is sound: the damage shows in a block
};

class SayingIndexDamage : public ::testing::TestWithParam<DamageRow> {};

// Three blocks of entries; header fields sit at 8-byte words 0..7.
TEST_P(SayingIndexDamage, IsRejectedWithoutACrash)
{
    std::vector<SayingSpan> spans;
    for (std::uint64_t k = 0; k < 600; ++k)
        spans.push_back({10 * k, 10 * k + 7});
    FileIdentity identity = identityOfSize(6000);
    std::string bytes = SayingIndex::write(identity, spans);
    GetParam().damage(bytes, identity);
    auto index = SayingIndex::open(std::make_unique<MemoryFile>(bytes), identity);
    ASSERT_EQ(index.has_value(), GetParam().opens);
    if (!index)
        return;
    EXPECT_FALSE(index->verify());
    bool someBlockFails = false;
    for (std::uint64_t k = 0; k < index->count(); ++k) {
        const auto span = index->span(k);
        someBlockFails |= !span;
        if (span) {
            EXPECT_EQ(*span, spans[k]) << k; // the sound blocks still read right
        }
    }
    EXPECT_TRUE(someBlockFails);
}

void flip(std::string& bytes, std::size_t at)
{
    bytes[at] = static_cast<char>(bytes[at] ^ 0x10);
}

INSTANTIATE_TEST_SUITE_P(
    Damage, SayingIndexDamage,
    ::testing::Values(
        DamageRow{"magic", [](std::string& b, FileIdentity&) { flip(b, 2); }, false},
        DamageRow{"version", [](std::string& b, FileIdentity&) { flip(b, 8); }, false},
        DamageRow{"count", [](std::string& b, FileIdentity&) { flip(b, 48); }, false},
        DamageRow{"header_checksum", [](std::string& b, FileIdentity&) { flip(b, 60); }, false},
        DamageRow{"collection_on_another_device", [](std::string&, FileIdentity& c) { ++c.device; }, false},
        DamageRow{"collection_replaced", [](std::string&, FileIdentity& c) { ++c.inode; }, false},
        DamageRow{"collection_grew", [](std::string&, FileIdentity& c) { ++c.size; }, false},
        DamageRow{"collection_touched", [](std::string&, FileIdentity& c) { ++c.modifiedNs; }, false},
        DamageRow{"cut_short", [](std::string& b, FileIdentity&) { b.pop_back(); }, false},
        DamageRow{"longer", [](std::string& b, FileIdentity&) { b += '\0'; }, false},
        DamageRow{"header_only", [](std::string& b, FileIdentity&) { b.resize(64); }, false},
        DamageRow{"half_a_header", [](std::string& b, FileIdentity&) { b.resize(32); }, false},
        DamageRow{"empty", [](std::string& b, FileIdentity&) { b.clear(); }, false},
        DamageRow{"offset_in_second_block", [](std::string& b, FileIdentity&) { flip(b, 64 + 4200); }, true},
        DamageRow{"block_checksum", [](std::string& b, FileIdentity&) { flip(b, 64 + 256 * 16 + 3); }, true},
        DamageRow{"blocks_swapped",
                  [](std::string& b, FileIdentity&) {
                      const std::size_t block = 256 * 16 + 8;
                      const std::string first = b.substr(64, block);
                      b.replace(64, block, b.substr(64 + block, block));
                      b.replace(64 + block, block, first);
                  },
                  true}),
    test::RowName{});

// A collection of 4.5 GiB that is made up as it is read: 'x' everywhere but
// for a few short entries, the last two beyond 3 and 4 GiB.
class GeneratedCollection final : public InputFile {
public:
    static constexpr std::uint64_t kSize = (std::uint64_t(9) << 30) / 2;
    static constexpr std::uint64_t kMiddle = std::uint64_t(3) << 30;

    std::uint64_t size() const override { return kSize; }
    std::optional<FileIdentity> identity() const override { return std::nullopt; }
    ReadResult readAt(std::uint64_t offset, std::span<char> buffer) override
    {
        const std::size_t n =
            static_cast<std::size_t>(std::min<std::uint64_t>(buffer.size(), kSize - offset));
        std::memset(buffer.data(), 'x', n);
        for (const auto& [at, text] : kInserts) {
            for (std::size_t i = 0; i < text.size(); ++i) {
                if (at + i >= offset && at + i < offset + n)
                    buffer[static_cast<std::size_t>(at + i - offset)] = text[i];
            }
        }
        return {n, 0};
    }

    inline static const std::map<std::uint64_t, std::string> kInserts = {
        {0, "erster\n%\n"}, {kMiddle, "\n%\nmitte\n%\n"}, {kSize - 11, "\n%\nletzter\n"}};
};

class GeneratedFiles final : public FileReading {
public:
    OpenedFile open(std::string_view path) override
    {
        if (path == "gross")
            return {std::make_unique<GeneratedCollection>(), 0};
        return {nullptr, ENOENT};
    }
};

// Spans beyond 4 GiB, written where a full read finds them (a full read of
// 4.5 GiB takes minutes in a checked build; the offsets' store is tested
// beyond 4 GiB on its own).
TEST(FullReadIndex, KeepsACollectionBeyondFourGiBAndTheDrawReachesItsEnd)
{
    using G = GeneratedCollection;
    GeneratedFiles files;
    const std::vector<SayingSpan> spans = {{0, 7},
                                           {9, G::kMiddle + 1},
                                           {G::kMiddle + 3, G::kMiddle + 9},
                                           {G::kMiddle + 11, G::kSize - 10},
                                           {G::kSize - 8, G::kSize}};

    const FileIdentity identity = identityOfSize(G::kSize);
    const CachedIndexLookup lookup = indexFrom(SayingIndex::write(identity, spans), identity);
    test::QueuedRandom random;
    // Entry 1 is too long for a draw, which then takes the next number: entry 0.
    random.queue = {0.5, 0.9, 0.3, 0.0};
    EXPECT_EQ(drawSaying(files, "gross", random, {}, lookup), "mitte");
    EXPECT_EQ(drawSaying(files, "gross", random, {}, lookup), "letzter");
    EXPECT_EQ(drawSaying(files, "gross", random, {}, lookup), "erster");
}

// A table that the header vouches for but that places entries where the
// collection has none (written for other bytes of the same identity) never
// yields a fragment: the draw falls back to the byte draw.
TEST(SayingDraw, ACachedIndexThatDoesNotFitTheBytesGivesWayToTheByteDraw)
{
    test::TempFolder folder;
    const std::string bytes = "eins\n%\nzwei zwei\n%\ndrei drei drei\n";
    const std::string file = folder.write("sprueche", bytes);
    const Entries expected = sayingsByLine(file).value();
    const FileIdentity identity = identityOfSize(bytes.size());
    const std::vector<std::vector<SayingSpan>> wrongTables = {
        {{1, 4}}, {{0, 6}}, {{7, 13}}, {{7, 18}}, {{7, 19}}, {{0, 17}}, {{8, 16}}, {{18, 34}}, {{19, 33}}};
    for (const auto& table : wrongTables) {
        test::QueuedRandom random;
        random.queue = {0.0, 0.7};
        const auto entry = drawSaying(localFiles(), file, random, {},
                                      indexFrom(SayingIndex::write(identity, table), identity));
        ASSERT_TRUE(entry);
        EXPECT_EQ(*entry, expected[2]) << table[0].begin << ".." << table[0].end;
    }
}

} // namespace
} // namespace velunor
