#include "core/SourceIdentity.h"

#include "core/KeyedPermutation.h"

namespace velunor {

std::optional<FileIdentity> combinedIdentity(FileReading& files, const std::vector<SourceFile>& sourceFiles)
{
    if (sourceFiles.empty())
        return std::nullopt;
    FileIdentity whole;
    std::uint64_t modified = 0;
    for (const SourceFile& file : sourceFiles) {
        const std::optional<FileIdentity> part = files.identify(file.path);
        if (!part)
            return std::nullopt;
        // Mixed in order: the same files in another order are another source.
        whole.device = mixBits(whole.device ^ part->device);
        whole.inode = mixBits(whole.inode ^ mixBits(part->device ^ mixBits(part->inode)));
        whole.size += part->size;
        modified = mixBits(modified ^ static_cast<std::uint64_t>(part->modifiedNs));
    }
    whole.modifiedNs = static_cast<std::int64_t>(modified);
    return whole;
}

} // namespace velunor
