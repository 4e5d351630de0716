#include "sayings/SayingIndex.h"

#include "reading/FileContent.h"

#include <cstring>
#include <string_view>

namespace velunor {
namespace {

constexpr std::string_view kMagic = "VLSayIdx";
constexpr std::uint64_t kVersion = 1;
constexpr std::size_t kHeaderWords = 8; // magic, version, 4 of identity, count, checksum
constexpr std::uint64_t kHeaderSize = kHeaderWords * 8;
constexpr std::uint64_t kEntrySize = 16;
constexpr std::uint64_t kSumSize = 8;

void appendWord(std::string& out, std::uint64_t value)
{
    for (int shift = 0; shift < 64; shift += 8)
        out += static_cast<char>((value >> shift) & 0xFF);
}

void storeWord(std::string& out, std::size_t at, std::uint64_t value)
{
    for (std::size_t i = 0; i < 8; ++i, value >>= 8)
        out[at + i] = static_cast<char>(value & 0xFF);
}

std::uint64_t wordAt(std::string_view bytes, std::size_t at)
{
    std::uint64_t value = 0;
    for (int i = 7; i >= 0; --i)
        value = value << 8 | static_cast<unsigned char>(bytes[at + static_cast<std::size_t>(i)]);
    return value;
}

// A checksum over whole words, fast enough to check a table of a hundred
// megabytes in a blink; it guards against damage, not against forgery.
std::uint64_t checksum(std::uint64_t seed, std::string_view words)
{
    std::uint64_t sum = seed ^ 0x6A09E667F3BCC909ULL;
    for (std::size_t at = 0; at + 8 <= words.size(); at += 8) {
        sum ^= wordAt(words, at);
        sum *= 0x9E3779B97F4A7C15ULL;
        sum ^= sum >> 29;
    }
    sum ^= words.size();
    sum *= 0xBF58476D1CE4E5B9ULL;
    return sum ^ (sum >> 31);
}

std::uint64_t blockSeed(std::uint64_t headerSum, std::uint64_t number)
{
    return headerSum + (number + 1) * 0xD6E8FEB86659FD93ULL;
}

std::uint64_t blockCount(std::uint64_t entries)
{
    return (entries + SayingIndex::kEntriesPerBlock - 1) / SayingIndex::kEntriesPerBlock;
}

std::string headerWords(const FileIdentity& collection, std::uint64_t count)
{
    std::string header(kMagic);
    appendWord(header, kVersion);
    appendWord(header, collection.device);
    appendWord(header, collection.inode);
    appendWord(header, collection.size);
    appendWord(header, static_cast<std::uint64_t>(collection.modifiedNs));
    appendWord(header, count);
    return header;
}

} // namespace

std::string SayingIndex::write(const FileIdentity& collection, std::uint64_t count,
                               const std::function<SayingSpan(std::uint64_t k)>& entry)
{
    std::string out = headerWords(collection, count);
    const std::uint64_t headerSum = checksum(0, out);
    appendWord(out, headerSum);
    // Filled in place: a table of millions of entries is written in a blink.
    out.resize(kHeaderSize + count * kEntrySize + blockCount(count) * kSumSize);
    std::size_t at = kHeaderSize;
    for (std::uint64_t number = 0; number * kEntriesPerBlock < count; ++number) {
        const std::size_t blockStart = at;
        const std::uint64_t first = number * kEntriesPerBlock;
        for (std::uint64_t k = first; k < std::min(count, first + kEntriesPerBlock); ++k) {
            const SayingSpan span = entry(k);
            storeWord(out, at, span.begin);
            storeWord(out, at + 8, span.end);
            at += kEntrySize;
        }
        const std::string_view block = std::string_view(out).substr(blockStart, at - blockStart);
        storeWord(out, at, checksum(blockSeed(headerSum, number), block));
        at += kSumSize;
    }
    return out;
}

std::optional<SayingIndex> SayingIndex::open(std::unique_ptr<InputFile> indexFile,
                                             const FileIdentity& collection)
{
    if (!indexFile)
        return std::nullopt;
    const std::optional<std::string> header = readFileRange(*indexFile, 0, kHeaderSize);
    if (!header || header->size() != kHeaderSize || !header->starts_with(kMagic))
        return std::nullopt;
    const std::uint64_t count = wordAt(*header, 48);
    const std::string expected = headerWords(collection, count);
    if (header->compare(0, expected.size(), expected) != 0)
        return std::nullopt;
    const std::uint64_t headerSum = checksum(0, expected);
    if (wordAt(*header, 56) != headerSum)
        return std::nullopt;
    // No entry is shorter than a byte of the collection or than 16 bytes of
    // the index: a count beyond either is damage, and would overflow the sum.
    if (count > collection.size || count > indexFile->size() / kEntrySize ||
        indexFile->size() != kHeaderSize + count * kEntrySize + blockCount(count) * kSumSize)
        return std::nullopt;

    SayingIndex index;
    index.file_ = std::move(indexFile);
    index.collection_ = collection;
    index.count_ = count;
    index.headerSum_ = headerSum;
    return index;
}

std::optional<std::vector<SayingSpan>> SayingIndex::block(std::uint64_t number)
{
    const std::uint64_t first = number * kEntriesPerBlock;
    const std::uint64_t entries = std::min(kEntriesPerBlock, count_ - first);
    const std::uint64_t position = kHeaderSize + first * kEntrySize + number * kSumSize;
    const auto size = static_cast<std::size_t>(entries * kEntrySize + kSumSize);
    const std::optional<std::string> bytes = readFileRange(*file_, position, size);
    if (!bytes || bytes->size() != size)
        return std::nullopt;
    const std::string_view table = std::string_view(*bytes).substr(0, size - kSumSize);
    if (wordAt(*bytes, size - kSumSize) != checksum(blockSeed(headerSum_, number), table))
        return std::nullopt;

    std::vector<SayingSpan> spans;
    spans.reserve(static_cast<std::size_t>(entries));
    std::uint64_t previousEnd = 0;
    for (std::size_t at = 0; at < table.size(); at += kEntrySize) {
        const SayingSpan entry{wordAt(table, at), wordAt(table, at + 8)};
        // Entries in file order, none empty, none past the collection's end.
        if (entry.begin >= entry.end || entry.end > collection_.size || entry.begin < previousEnd)
            return std::nullopt;
        previousEnd = entry.end;
        spans.push_back(entry);
    }
    return spans;
}

std::optional<SayingSpan> SayingIndex::span(std::uint64_t k)
{
    if (k >= count_)
        return std::nullopt;
    const std::uint64_t number = k / kEntriesPerBlock;
    if (number != cachedBlock_) {
        auto spans = block(number);
        if (!spans)
            return std::nullopt;
        cached_ = std::move(*spans);
        cachedBlock_ = number;
    }
    return cached_[static_cast<std::size_t>(k % kEntriesPerBlock)];
}

bool SayingIndex::verify()
{
    std::uint64_t previousEnd = 0;
    for (std::uint64_t number = 0; number < blockCount(count_); ++number) {
        const auto spans = block(number);
        if (!spans || spans->front().begin < previousEnd)
            return false;
        previousEnd = spans->back().end;
    }
    return true;
}

} // namespace velunor
