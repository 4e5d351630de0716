#include "sayings/SayingIndexCache.h"

#include "paths/PathHash.h"
#include "paths/PathText.h"
#include "sayings/StrfileIndex.h"

#include <cstdio>

namespace velunor {

std::filesystem::path cachedIndexFile(std::string_view cacheFolder, const std::filesystem::path& collection)
{
    char name[40];
    std::snprintf(name, sizeof name, "spruchindex-%016llx",
                  static_cast<unsigned long long>(pathHash(collection)));
    return toPath(joinPath(cacheFolder, name));
}

namespace {

// An index is made again from its collection, so a crash may cost it: it is not flushed to the disk.
bool storeIndexBytes(FileSystem& files, std::string_view cacheFolder, const std::filesystem::path& collection,
                     std::string_view bytes)
{
    if (cacheFolder.empty() || !files.createFolders(cacheFolder))
        return false;
    return static_cast<bool>(files.replaceAtomically(pathText(cachedIndexFile(cacheFolder, collection)),
                                                     bytes, Durability::Unflushed));
}

} // namespace

std::optional<SayingIndex> openCachedIndex(FileReading& files, std::string_view cacheFolder,
                                           const std::filesystem::path& collection)
{
    if (cacheFolder.empty())
        return std::nullopt;
    const std::optional<FileIdentity> identity = files.identify(pathText(collection));
    if (!identity)
        return std::nullopt;
    return SayingIndex::open(files.open(pathText(cachedIndexFile(cacheFolder, collection))).file, *identity);
}

bool storeCachedIndex(FileSystem& files, std::string_view cacheFolder,
                      const std::filesystem::path& collection, const FileIdentity& identity,
                      std::span<const SayingSpan> entries)
{
    return storeIndexBytes(files, cacheFolder, collection, SayingIndex::write(identity, entries));
}

void keepCachedIndex(FileSystem& files, std::string_view cacheFolder, const std::filesystem::path& collection,
                     const FileEntries& entries)
{
    const std::optional<FileIdentity>& read = entries.identity();
    if (cacheFolder.empty() || !read)
        return;
    // A collection that changed since it was read is indexed at its next read.
    const OpenedFile opened = files.open(pathText(collection));
    if (!opened.file || opened.file->identity() != read)
        return;
    if (StrfileIndex::open(files, StrfileIndex::besides(collection), *opened.file))
        return;
    if (auto kept = openCachedIndex(files, cacheFolder, collection);
        kept && kept->count() == entries.size() && kept->verify())
        return;
    (void)storeIndexBytes(files, cacheFolder, collection,
                          SayingIndex::write(*read, entries.size(), [&](std::uint64_t k) {
                              const auto index = static_cast<std::int64_t>(k + 1);
                              return SayingSpan{entries.begin(index), entries.end(index)};
                          }));
}

} // namespace velunor
