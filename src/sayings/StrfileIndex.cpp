#include "sayings/StrfileIndex.h"

#include <array>

namespace velunor {
namespace {

constexpr std::uint64_t kHeaderSize = 24;
// Entries kept in file order, nothing rotated, no comment lines: the only
// layout that a draw by offset can read as it stands.
constexpr std::uint32_t kPlainFlags = 0;

std::uint32_t bigEndian(const unsigned char* bytes)
{
    return std::uint32_t(bytes[0]) << 24 | std::uint32_t(bytes[1]) << 16 | std::uint32_t(bytes[2]) << 8 |
        std::uint32_t(bytes[3]);
}

bool readAt(std::ifstream& stream, std::uint64_t position, unsigned char* out, std::size_t size)
{
    stream.clear();
    stream.seekg(static_cast<std::streamoff>(position));
    stream.read(reinterpret_cast<char*>(out), static_cast<std::streamsize>(size));
    return static_cast<std::size_t>(stream.gcount()) == size;
}

bool fitsCollection(const StrfileHeader& header, std::uint64_t collectionLength)
{
    return (header.version == 1 || header.version == 2) && header.count >= 1 && header.shortest >= 1 &&
        header.shortest <= header.longest && header.longest <= collectionLength &&
        header.flags == kPlainFlags && header.delimiter == '%';
}

} // namespace

std::filesystem::path StrfileIndex::besides(const std::filesystem::path& collection)
{
    std::filesystem::path index = collection;
    index += ".dat";
    return index;
}

std::optional<StrfileIndex> StrfileIndex::open(const std::filesystem::path& indexFile,
                                               std::uint64_t collectionLength)
{
    std::error_code error;
    if (!std::filesystem::is_regular_file(indexFile, error))
        return std::nullopt;
    const std::uint64_t indexLength = std::filesystem::file_size(indexFile, error);
    if (error)
        return std::nullopt;

    StrfileIndex index;
    index.stream_.open(indexFile, std::ios::binary);
    std::array<unsigned char, kHeaderSize> bytes{};
    if (!index.stream_ || !readAt(index.stream_, 0, bytes.data(), bytes.size()))
        return std::nullopt;
    StrfileHeader& header = index.header_;
    header.version = bigEndian(&bytes[0]);
    header.count = bigEndian(&bytes[4]);
    header.longest = bigEndian(&bytes[8]);
    header.shortest = bigEndian(&bytes[12]);
    header.flags = bigEndian(&bytes[16]);
    header.delimiter = static_cast<char>(bytes[20]);
    index.collectionLength_ = collectionLength;

    if (!fitsCollection(header, collectionLength) ||
        indexLength != kHeaderSize + 4 * (std::uint64_t(header.count) + 1))
        return std::nullopt;
    // The first entry starts the file and the last offset ends it: a
    // collection that grew or shrank since the index was written fails here.
    if (index.offset(0) != 0u || index.offset(header.count) != collectionLength)
        return std::nullopt;
    return index;
}

std::optional<std::uint32_t> StrfileIndex::offset(std::uint32_t k)
{
    std::array<unsigned char, 4> bytes{};
    if (!readAt(stream_, kHeaderSize + 4 * std::uint64_t(k), bytes.data(), bytes.size()))
        return std::nullopt;
    return bigEndian(bytes.data());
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
