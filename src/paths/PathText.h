#pragma once
// The parts of a path, as UTF-8 text, whatever the locale of the process.

#include <filesystem>
#include <string>
#include <string_view>

namespace velunor {

// The path of a UTF-8 text.
std::filesystem::path toPath(std::string_view path);

// The UTF-8 text of a path, as the file-system service takes it.
std::string pathText(const std::filesystem::path& path);

// The last extension without its dot; empty when the file name has none.
std::string extensionName(std::string_view path);

// The last component of the path; a text without a separator comes back as it is.
std::string fileName(std::string_view path);

std::string toLower(std::string_view text);

// The separator the system writes between a folder and a name, and every
// character it reads as one.
#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
inline constexpr std::string_view kPathSeparators = "\\/";
#else
inline constexpr char kPathSeparator = '/';
inline constexpr std::string_view kPathSeparators = "/";
#endif

// The folder and a name joined with the system's separator.
std::string joinPath(std::string_view folder, std::string_view name);

} // namespace velunor
