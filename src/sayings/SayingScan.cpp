#include "sayings/SayingScan.h"

#include <cstring>
#include <string_view>

namespace velunor {
namespace {

constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

bool isBlankByte(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

} // namespace

std::optional<std::vector<SayingSpan>> scanSayings(InputFile& file, const std::function<bool()>& keepGoing,
                                                   std::size_t pieceSize)
{
    const std::uint64_t length = file.size();
    std::vector<SayingSpan> entries;
    // Room for entries of 64 bytes on average, up to 64 MiB: growing the
    // list copies it, and fresh pages cost more than the scan itself.
    entries.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(length / 64, std::uint64_t(4) << 20)));
    // Each piece is read with the byte before it, which tells whether its
    // first byte begins a line, and the two after it, which end a '%' line
    // that begins in it.
    std::vector<char> buffer(static_cast<std::size_t>(std::min<std::uint64_t>(length, pieceSize + 3)));
    std::uint64_t firstLine = 0;
    std::uint64_t entryBegin = 0;
    std::uint64_t checkedTo = 0; // the bytes of the entry before it are blank
    bool nonBlank = false;
    const auto closeEntry = [&](std::uint64_t entryEnd, std::uint64_t next) {
        if (nonBlank)
            entries.push_back({entryBegin, entryEnd});
        entryBegin = next;
        checkedTo = next;
        nonBlank = false;
    };

    for (std::uint64_t q = 0; q < length;) {
        if (q > 0 && keepGoing && !keepGoing())
            return std::nullopt;
        const std::uint64_t begin = q > 0 ? q - 1 : 0;
        const std::uint64_t end = std::min(length, q + pieceSize + 2);
        const std::uint64_t stop = std::min(length, q + pieceSize);
        const auto size = static_cast<std::size_t>(end - begin);
        const ReadResult read = file.readAt(begin, std::span(buffer.data(), size));
        if (read.error != 0 || read.bytes != size)
            return std::nullopt;
        const char* bytes = buffer.data();
        const auto at = [&](std::uint64_t position) { return bytes[position - begin]; };
        if (q == 0 && std::string_view(bytes, size).starts_with(kByteOrderMark))
            firstLine = checkedTo = kByteOrderMark.size();
        // Whether the entry so far holds more than blanks, looked at once per byte.
        const auto lookAtEntry = [&](std::uint64_t upTo) {
            for (; !nonBlank && checkedTo < upTo; ++checkedTo)
                nonBlank = !isBlankByte(at(checkedTo));
            checkedTo = std::max(checkedTo, upTo);
        };

        for (std::uint64_t x = q; x < stop;) {
            const void* hit = std::memchr(bytes + (x - begin), '%', static_cast<std::size_t>(stop - x));
            if (hit == nullptr)
                break;
            x = begin + static_cast<std::uint64_t>(static_cast<const char*>(hit) - bytes);
            const bool startsLine = x == firstLine || (x > 0 && (at(x - 1) == '\n' || at(x - 1) == '\r'));
            std::uint64_t next = 0; // after the '%' line's break; 0: no '%' line
            if (!startsLine) {
                next = 0;
            } else if (x + 1 == length) {
                next = length;
            } else if (at(x + 1) == '\n') {
                next = x + 2;
            } else if (at(x + 1) == '\r') {
                next = x + 2 < length && at(x + 2) == '\n' ? x + 3 : x + 2;
            }
            if (next == 0) {
                ++x;
                continue;
            }
            lookAtEntry(x);
            closeEntry(x, next);
            x = next;
        }
        lookAtEntry(stop);
        q = std::max(stop, checkedTo);
    }
    // The last piece looked at the entry up to the end of the file.
    if (nonBlank)
        entries.push_back({entryBegin, length});
    return entries;
}

} // namespace velunor
