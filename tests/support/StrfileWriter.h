#pragma once
// Writes the index strfile would write for a saying collection: entries end
// at lines "%\n", empty entries get no offset, all words big-endian.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

namespace velunor::test {

inline void appendBigEndian(std::string& out, std::uint32_t value)
{
    for (int shift = 24; shift >= 0; shift -= 8)
        out += static_cast<char>((value >> shift) & 0xFF);
}

inline std::string strfileIndexFor(std::string_view collection)
{
    std::vector<std::uint32_t> offsets{0};
    std::uint32_t longest = 0;
    std::uint32_t shortest = std::numeric_limits<std::uint32_t>::max();
    std::size_t entryStart = 0;
    auto closeEntry = [&](std::size_t entryEnd, std::size_t next) {
        if (entryEnd > entryStart) {
            const auto length = static_cast<std::uint32_t>(entryEnd - entryStart);
            longest = std::max(longest, length);
            shortest = std::min(shortest, length);
            offsets.push_back(static_cast<std::uint32_t>(next));
        } else {
            offsets.back() = static_cast<std::uint32_t>(next);
        }
        entryStart = next;
    };
    for (std::size_t position = 0; position < collection.size();) {
        const std::size_t lf = collection.find('\n', position);
        const std::size_t next = lf == std::string_view::npos ? collection.size() : lf + 1;
        if (collection.substr(position, next - position) == "%\n")
            closeEntry(position, next);
        position = next;
    }
    closeEntry(collection.size(), collection.size());

    std::string index;
    appendBigEndian(index, 2);
    appendBigEndian(index, static_cast<std::uint32_t>(offsets.size() - 1));
    appendBigEndian(index, longest);
    appendBigEndian(index, offsets.size() > 1 ? shortest : 0);
    appendBigEndian(index, 0);
    index += std::string("%\0\0\0", 4);
    for (const std::uint32_t offset : offsets)
        appendBigEndian(index, offset);
    return index;
}

} // namespace velunor::test
