#pragma once
// What tells a file apart from every other one, and a changed file from the
// one it was: its device and inode, with its size and time of change. A
// renamed file keeps it; a file written anew in place of another one does not.

#include <cstdint>
#include <optional>
#include <string_view>

namespace velunor {

struct PathIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;
    friend bool operator==(const PathIdentity&, const PathIdentity&) = default;
};

// The identity of the file a path names (links followed); none when it cannot be asked.
std::optional<PathIdentity> identifyPath(std::string_view path);

} // namespace velunor
