#pragma once
// The index that strfile writes beside a saying collection ("name.dat"): a
// header of six big-endian 32-bit words (version, count, longest, shortest,
// flags, delimiter in the first byte of the last word), then count + 1
// big-endian 32-bit offsets: where each entry starts, and the end of the file.
// A collection that begins with '%' lines has its first entry after them.
// An index is only believed when every field fits the collection; it is read
// piecewise, so a draw costs the same on any size.

#include "services/FileReading.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

namespace velunor {

struct StrfileHeader {
    std::uint32_t version = 0;
    std::uint32_t count = 0;
    std::uint32_t longest = 0;
    std::uint32_t shortest = 0;
    std::uint32_t flags = 0;
    char delimiter = 0;
};

// Where entry k lies: from its first byte up to the first byte of the next
// one (or the end of the file), the closing '%' line(s) included.
struct StrfileSpan {
    std::uint64_t begin = 0;
    std::uint64_t end = 0;
};

class StrfileIndex {
public:
    static std::filesystem::path besides(const std::filesystem::path& collection);

    // The index when its header and its first and last offsets fit the
    // collection; nothing otherwise.
    static std::optional<StrfileIndex> open(FileReading& files, const std::filesystem::path& indexFile,
                                            InputFile& collection);

    const StrfileHeader& header() const { return header_; }
    std::uint32_t count() const { return header_.count; }

    // Entry k (0-based); nothing when the offsets are out of order or the read fails.
    std::optional<StrfileSpan> span(std::uint32_t k);

private:
    std::optional<std::uint32_t> offset(std::uint32_t k);

    std::unique_ptr<InputFile> file_;
    StrfileHeader header_;
    std::uint64_t collectionLength_ = 0;
};

} // namespace velunor
