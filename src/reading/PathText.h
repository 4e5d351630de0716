#pragma once
// A path as the UTF-8 text that the file-reading service opens. Its native()
// would do on Linux only: on Windows a path holds UTF-16.

#include <filesystem>
#include <string>

namespace velunor {

inline std::string pathText(const std::filesystem::path& path)
{
    const std::u8string text = path.u8string();
    return {text.begin(), text.end()};
}

} // namespace velunor
