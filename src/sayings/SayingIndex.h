#pragma once
// This program's own index of a saying collection, kept in its cache folder
// for collections that have no strfile index: where each entry that is not
// blank begins and ends, in 64-bit offsets, so that any size can be indexed.
//
// Layout, all numbers little-endian:
//   header  magic "VLSayIdx", version, the collection's identity (device,
//           inode, size, modification time in ns), the entry count, and a
//           checksum of the header;
//   table   the entries in file order, 16 bytes each (begin, end), in blocks
//           of kEntriesPerBlock, each block followed by its checksum.
// A block's checksum is seeded with the header's and its own number, so a
// block from another index or another place does not pass. A draw reads the
// header and one block, whatever the size of the collection.

#include "services/FileReading.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace velunor {

// One entry: from the first byte of its first line up to the first byte of
// the '%' line that closes it, or the end of the file.
struct SayingSpan {
    std::uint64_t begin = 0;
    std::uint64_t end = 0;
    friend bool operator==(const SayingSpan&, const SayingSpan&) = default;
};

class SayingIndex {
public:
    static constexpr std::uint64_t kEntriesPerBlock = 256;

    // The index file's bytes for `count` entries, entry k (0-based) asked of
    // `entry` in order: a full read hands its offsets on without a copy.
    static std::string write(const FileIdentity& collection, std::uint64_t count,
                             const std::function<SayingSpan(std::uint64_t k)>& entry);
    static std::string write(const FileIdentity& collection, std::span<const SayingSpan> entries)
    {
        return write(collection, entries.size(), [&](std::uint64_t k) { return entries[std::size_t(k)]; });
    }

    // The index when its header is sound, it was made for `collection` as it
    // is now, and its length fits the count; nothing otherwise.
    static std::optional<SayingIndex> open(std::unique_ptr<InputFile> indexFile,
                                           const FileIdentity& collection);

    std::uint64_t count() const { return count_; }
    const FileIdentity& collection() const { return collection_; }

    // Entry k (0-based); nothing when its block is corrupt or cannot be read.
    std::optional<SayingSpan> span(std::uint64_t k);

    // Checks every block: true when the whole table is sound.
    bool verify();

private:
    std::optional<std::vector<SayingSpan>> block(std::uint64_t number);

    std::unique_ptr<InputFile> file_;
    FileIdentity collection_;
    std::uint64_t count_ = 0;
    std::uint64_t headerSum_ = 0;
    // The last block read: a walk through neighbouring entries reads it once.
    std::uint64_t cachedBlock_ = UINT64_MAX;
    std::vector<SayingSpan> cached_;
};

} // namespace velunor
