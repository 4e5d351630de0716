#include "paths/PathHash.h"
#include "paths/PathText.h"

#include <system_error>

namespace velunor {

// FNV-1a over the UTF-8 text: the name must stay the same from one run and
// build to the next, which std::hash does not promise; on Windows the native
// text is UTF-16, whose units a byte cannot hold.
std::uint64_t pathHash(const std::filesystem::path& file)
{
    std::error_code ignored;
    const std::filesystem::path absolute = std::filesystem::absolute(file, ignored).lexically_normal();
    std::uint64_t hash = 0xCBF29CE484222325ULL;
    for (const char c : pathText(absolute)) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001B3ULL;
    }
    return hash;
}

} // namespace velunor
