#include "platform/PathIdentity.h"

#include "platform/FileSystem.h"

#include <sys/stat.h>

namespace velunor {

std::optional<PathIdentity> identifyPath(std::string_view path)
{
    struct stat info {};
    if (::stat(toPath(path).c_str(), &info) != 0)
        return std::nullopt;
    return PathIdentity{static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
                        static_cast<std::uint64_t>(info.st_size),
                        static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 +
                            info.st_mtim.tv_nsec};
}

} // namespace velunor
