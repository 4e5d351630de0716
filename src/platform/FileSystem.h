#pragma once
// The file operations the program needs, on paths as UTF-8 text.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velunor {

// The path of a UTF-8 text, whatever the locale of the process.
std::filesystem::path toPath(std::string_view path);

// True only for an existing regular file (a folder, an empty text or any text
// that names nothing gives false).
bool fileExists(std::string_view path);

// The last extension without its dot; empty when the file name has none.
std::string extensionName(std::string_view path);

// The last component of the path; a text without a separator comes back as it is.
std::string fileName(std::string_view path);

std::string toLower(std::string_view text);

// The folder and a name joined with the system's separator.
std::string joinPath(std::string_view folder, std::string_view name);

std::optional<std::uint64_t> fileLength(std::string_view path);

} // namespace velunor

namespace velunor {

// Whether a file name matches a pattern of '*' and '?' wildcards, ignoring the
// case of ASCII letters as the desktop's file search does.
bool matchesWildcard(std::string_view name, std::string_view pattern);

// Whether a file name matches one of the ';'-separated patterns of a file
// filter, each taken whole (a blank is part of its pattern). As on Windows,
// "*.*" stands for every name, also one without a dot, and "*." for the names
// without a dot.
bool matchesFilterPatterns(std::string_view name, std::string_view patterns);

// The name of the first regular file in the folder that matches the pattern,
// in name order; empty when none does.
std::string firstMatchingFile(std::string_view folder, std::string_view pattern);

} // namespace velunor
