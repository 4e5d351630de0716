#include "platform/SayingIndexCache.h"

#include "platform/AtomicFile.h"
#include "platform/FileOperations.h"
#include "platform/FileSystem.h"
#include "platform/PathHash.h"
#include "sayings/SayingScan.h"
#include "sayings/StrfileIndex.h"

#include <cstdio>

namespace velunor {

std::filesystem::path cachedIndexFile(std::string_view cacheFolder, const std::filesystem::path& collection)
{
    char name[40];
    std::snprintf(name, sizeof name, "spruchindex-%016llx",
                  static_cast<unsigned long long>(pathHash(collection)));
    return joinPath(cacheFolder, name);
}

std::optional<SayingIndex> openCachedIndex(FileReading& files, std::string_view cacheFolder,
                                           const std::filesystem::path& collection)
{
    if (cacheFolder.empty())
        return std::nullopt;
    const std::optional<FileIdentity> identity = files.identify(collection.native());
    if (!identity)
        return std::nullopt;
    return SayingIndex::open(files.open(cachedIndexFile(cacheFolder, collection).native()).file, *identity);
}

bool storeCachedIndex(std::string_view cacheFolder, const std::filesystem::path& collection,
                      const FileIdentity& identity, std::span<const SayingSpan> entries)
{
    if (cacheFolder.empty() || !createFolders(cacheFolder))
        return false;
    return static_cast<bool>(replaceFileAtomically(cachedIndexFile(cacheFolder, collection),
                                                   SayingIndex::write(identity, entries)));
}

void keepCachedIndex(FileReading& files, std::string_view cacheFolder,
                     const std::filesystem::path& collection, const std::function<bool()>& keepGoing)
{
    if (cacheFolder.empty())
        return;
    const std::optional<FileIdentity> before = files.identify(collection.native());
    const OpenedFile opened = files.open(collection.native());
    if (!before || !opened.file || opened.file->size() != before->size)
        return;
    if (StrfileIndex::open(files, StrfileIndex::besides(collection), *opened.file))
        return;
    if (auto kept = openCachedIndex(files, cacheFolder, collection); kept && kept->verify())
        return;
    const std::optional<std::vector<SayingSpan>> entries = scanSayings(*opened.file, keepGoing);
    // A collection that changed while it was scanned is indexed at its next read.
    if (entries && files.identify(collection.native()) == before)
        storeCachedIndex(cacheFolder, collection, *before, *entries);
}

} // namespace velunor
