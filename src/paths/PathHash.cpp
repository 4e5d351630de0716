#include "paths/PathHash.h"

#include <system_error>

namespace velunor {

// FNV-1a: the name must stay the same from one run and build to the next,
// which std::hash does not promise.
std::uint64_t pathHash(const std::filesystem::path& file)
{
    std::error_code ignored;
    const std::filesystem::path absolute = std::filesystem::absolute(file, ignored).lexically_normal();
    std::uint64_t hash = 0xCBF29CE484222325ULL;
    for (const char c : absolute.native()) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001B3ULL;
    }
    return hash;
}

} // namespace velunor
