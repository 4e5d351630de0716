#include "sayings/StrfileIndex.h"

#include "paths/PathText.h"
#include "reading/FileContent.h"

#include <string>
#include <string_view>

namespace velunor {
namespace {

constexpr std::uint64_t kHeaderSize = 24;
// Entries kept in file order, nothing rotated, no comment lines: the only
// layout that a draw by offset can read as it stands.
constexpr std::uint32_t kPlainFlags = 0;
// strfile starts the first entry after the '%' lines that begin a collection.
// An index is only believed when those bytes are '%' lines, and no more of
// them are read than this.
constexpr std::uint32_t kLongestLeadingDelimiters = 4 << 10;

std::uint32_t bigEndian(std::string_view bytes, std::size_t at)
{
    const auto byte = [&](std::size_t i) { return std::uint32_t(static_cast<unsigned char>(bytes[at + i])); };
    return byte(0) << 24 | byte(1) << 16 | byte(2) << 8 | byte(3);
}

// Exactly `size` bytes from `position`: an index cut short is as bad as one that cannot be read.
std::optional<std::string> readExactly(InputFile& file, std::uint64_t position, std::size_t size)
{
    std::optional<std::string> bytes = readFileRange(file, position, size);
    if (!bytes || bytes->size() != size)
        return std::nullopt;
    return bytes;
}

bool fitsCollection(const StrfileHeader& header, std::uint64_t collectionLength)
{
    return (header.version == 1 || header.version == 2) && header.count >= 1 && header.shortest >= 1 &&
        header.shortest <= header.longest && header.longest <= collectionLength &&
        header.flags == kPlainFlags && header.delimiter == '%';
}

// Only "%\n" lines, as strfile skips them before the first entry.
bool onlyDelimiterLines(InputFile& collection, std::uint32_t length)
{
    if (length % 2 != 0 || length > kLongestLeadingDelimiters)
        return false;
    const std::optional<std::string> bytes = readExactly(collection, 0, length);
    if (!bytes)
        return false;
    for (std::size_t at = 0; at < bytes->size(); at += 2) {
        if (bytes->compare(at, 2, "%\n") != 0)
            return false;
    }
    return true;
}

} // namespace

std::filesystem::path StrfileIndex::besides(const std::filesystem::path& collection)
{
    std::filesystem::path index = collection;
    index += ".dat";
    return index;
}

std::optional<StrfileIndex> StrfileIndex::open(FileReading& files, const std::filesystem::path& indexFile,
                                               InputFile& collection)
{
    const std::uint64_t collectionLength = collection.size();
    StrfileIndex index;
    index.file_ = files.open(pathText(indexFile)).file;
    if (!index.file_)
        return std::nullopt;
    const std::uint64_t indexLength = index.file_->size();
    const std::optional<std::string> bytes = readExactly(*index.file_, 0, kHeaderSize);
    if (!bytes)
        return std::nullopt;
    StrfileHeader& header = index.header_;
    header.version = bigEndian(*bytes, 0);
    header.count = bigEndian(*bytes, 4);
    header.longest = bigEndian(*bytes, 8);
    header.shortest = bigEndian(*bytes, 12);
    header.flags = bigEndian(*bytes, 16);
    header.delimiter = (*bytes)[20];
    index.collectionLength_ = collectionLength;

    if (!fitsCollection(header, collectionLength) ||
        indexLength != kHeaderSize + 4 * (std::uint64_t(header.count) + 1))
        return std::nullopt;
    // The first entry starts the file (after its leading '%' lines) and the
    // last offset ends it: a collection that grew or shrank since the index
    // was written fails here.
    const std::optional<std::uint32_t> first = index.offset(0);
    if (!first || index.offset(header.count) != collectionLength || *first >= collectionLength)
        return std::nullopt;
    if (*first != 0 && !onlyDelimiterLines(collection, *first))
        return std::nullopt;
    return index;
}

std::optional<std::uint32_t> StrfileIndex::offset(std::uint32_t k)
{
    const std::optional<std::string> bytes = readExactly(*file_, kHeaderSize + 4 * std::uint64_t(k), 4);
    if (!bytes)
        return std::nullopt;
    return bigEndian(*bytes, 0);
}

std::optional<StrfileSpan> StrfileIndex::span(std::uint32_t k)
{
    if (k >= header_.count)
        return std::nullopt;
    const auto begin = offset(k);
    const auto end = offset(k + 1);
    if (!begin || !end || *begin >= *end || *end > collectionLength_)
        return std::nullopt;
    return StrfileSpan{*begin, *end};
}

} // namespace velunor
