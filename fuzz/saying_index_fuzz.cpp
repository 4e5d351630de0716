// libFuzzer target for this program's own index of saying collections. The
// full read, whatever the size of its pieces, must find exactly the entries
// a reader of the lines finds; an index that was damaged, cut short or made for another state
// of the collection must be rejected or give way, never crash and never yield
// a fragment; and any bytes at all handed to the reader as an index are read
// without harm.
//
// The first byte chooses: bit 0 flips a byte of the index, bit 1 cuts it
// short, bit 2 makes it stale; bits 4-5 choose the size of the full read's pieces.

#include "platform/LocalFiles.h"
#include "sayings/SayingDraw.h"
#include "sayings/SayingEntries.h"
#include "sayings/SayingIndex.h"
#include "sayings/SayingIndexing.h"
#include "support/SayingsByLine.h"
#include "support/TestRandoms.h"

#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

class MemoryFile final : public velunor::InputFile {
public:
    explicit MemoryFile(std::string bytes) : bytes_(std::move(bytes)) {}
    std::uint64_t size() const override { return bytes_.size(); }
    velunor::ReadResult readAt(std::uint64_t offset, std::span<char> buffer) override
    {
        if (offset >= bytes_.size())
            return {};
        const std::size_t n = std::min<std::size_t>(buffer.size(), bytes_.size() - offset);
        std::memcpy(buffer.data(), bytes_.data() + offset, n);
        return {n, 0};
    }
    std::optional<velunor::FileIdentity> identity() const override { return std::nullopt; }

private:
    std::string bytes_;
};

const std::filesystem::path& scratchFile()
{
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("velunor-index-fuzz-" + std::to_string(::getpid()));
    return file;
}

std::uint64_t wordAt(std::string_view bytes, std::size_t at)
{
    std::uint64_t value = 0;
    std::memcpy(&value, bytes.data() + at, 8);
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size == 0)
        return 0;
    const std::uint8_t mode = data[0];
    const std::string collection(reinterpret_cast<const char*>(data + 1), size - 1);

    // The input itself as an index, with the identity it names, so that only
    // the checksums and the table stand in the way.
    if (collection.size() >= 48) {
        const velunor::FileIdentity named{wordAt(collection, 16), wordAt(collection, 24),
                                          wordAt(collection, 32),
                                          static_cast<std::int64_t>(wordAt(collection, 40))};
        if (auto index = velunor::SayingIndex::open(std::make_unique<MemoryFile>(collection), named)) {
            index->verify();
            for (std::uint64_t k = 0; k < std::min<std::uint64_t>(index->count(), 600); k += 7)
                (void)index->span(k);
        }
    }

    const auto& file = scratchFile();
    {
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(collection.data(), static_cast<std::streamsize>(collection.size()));
    }
    const std::vector<std::string> entries =
        velunor::test::sayingsByLine(file.string()).value_or(std::vector<std::string>{});

    // Small pieces try the edges between them; no more than a few hundred, so that large inputs stay quick.
    constexpr std::size_t kPieces[] = {velunor::LineScanner::kPieceBytes, 1, 3, 64};
    const std::size_t piece = std::max(kPieces[(mode >> 4) & 3], collection.size() / 256);
    const velunor::IndexedFile read = velunor::indexSayings(
        velunor::localFiles(), file.native(), [](std::size_t) { return true; }, piece);
    if (!read.entries || read.error != 0 || read.entries->size() != entries.size())
        std::abort();
    for (std::int64_t k = 1; k <= std::int64_t(entries.size()); ++k) {
        if (read.entries->at(k) != entries[std::size_t(k - 1)])
            std::abort();
    }

    velunor::FileIdentity identity{1, 2, collection.size(), 3};
    std::string index = velunor::SayingIndex::write(identity, entries.size(), [&](std::uint64_t k) {
        return velunor::SayingSpan{read.entries->begin(std::int64_t(k + 1)),
                                   read.entries->end(std::int64_t(k + 1))};
    });
    const bool damaged = (mode & 7) != 0;
    const std::size_t at = (collection.size() * 2654435761u + mode) % index.size();
    if (mode & 1)
        index[at] = static_cast<char>(index[at] ^ (1 + (mode >> 6)));
    if (mode & 2)
        index.resize(at);
    if (mode & 4)
        ++identity.modifiedNs;
    const velunor::CachedIndexLookup lookup = [&] {
        return velunor::SayingIndex::open(std::make_unique<MemoryFile>(index), identity);
    };

    // A sound index draws entry k for the k-th number; any index draws only whole entries.
    const std::set<std::string> known(entries.begin(), entries.end());
    const std::uint64_t draws = std::min<std::uint64_t>(entries.size(), 32);
    velunor::test::EvenSteps random(entries.size());
    for (std::uint64_t k = 0; k < draws; ++k) {
        const auto entry = velunor::drawSaying(velunor::localFiles(), file, random, {}, lookup);
        if (entry && !known.contains(*entry))
            std::abort();
        const bool drawable = entries[k].size() <= (1 << 19);
        if (!damaged && drawable && entry != entries[k])
            std::abort();
    }
    return 0;
}
