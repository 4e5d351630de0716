#pragma once
// Files in the cache folder that belong to a user's file are named after its
// path, not its device and inode: editors save by writing a new file, and
// each save would otherwise leave the old one behind.

#include <cstdint>
#include <filesystem>

namespace velunor {

// A number for the file's absolute, normalised path ("a/../b" and "b" give
// the same), the same from one run and build to the next.
std::uint64_t pathHash(const std::filesystem::path& file);

} // namespace velunor
