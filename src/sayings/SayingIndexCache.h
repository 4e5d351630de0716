#pragma once
// This program's own indexes of saying collections that have no strfile
// index, kept in its cache folder (never beside the collection). An index is
// believed only when it was made for the file as it is now: its device,
// inode, size and time of change. The cache only ever saves time: a folder
// that cannot be written, or an index that is damaged, leaves the draw to
// read the collection without it; the user is not told, only the log names a
// failed write.
//
// An index is named after the collection's path, not its device and inode:
// editors save by writing a new file, and each save would otherwise leave
// the old index behind, 16 bytes for every saying.

#include "reading/FileEntries.h"
#include "sayings/SayingIndex.h"
#include "services/FileSystem.h"

#include <filesystem>
#include <optional>
#include <span>
#include <string_view>

namespace velunor {

// Where the index of the collection at that path is kept in the cache folder.
std::filesystem::path cachedIndexFile(std::string_view cacheFolder, const std::filesystem::path& collection);

// The kept index when it fits the collection as it is now.
std::optional<SayingIndex> openCachedIndex(FileReading& files, std::string_view cacheFolder,
                                           const std::filesystem::path& collection);

// Keeps the entries found in the collection in the state `identity`; false
// when the cache folder cannot take them.
bool storeCachedIndex(FileSystem& files, std::string_view cacheFolder,
                      const std::filesystem::path& collection, const FileIdentity& identity,
                      std::span<const SayingSpan> entries);

// After a full read of a collection without a strfile index that fits it:
// keeps the offsets the read found as its index, unless a sound one is kept
// already, or the collection changed since it was read.
void keepCachedIndex(FileSystem& files, std::string_view cacheFolder, const std::filesystem::path& collection,
                     const FileEntries& entries);

} // namespace velunor
