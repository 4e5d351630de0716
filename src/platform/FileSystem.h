#pragma once
// Looking at files and folders, on paths as UTF-8 text.

#include "paths/FileNamePatterns.h"
#include "paths/PathText.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velunor {

// True only for an existing regular file (a folder, an empty text or any text
// that names nothing gives false).
bool fileExists(std::string_view path);

std::optional<std::uint64_t> fileLength(std::string_view path);

// The name of the first regular file in the folder that matches the pattern,
// in name order; empty when none does.
std::string firstMatchingFile(std::string_view folder, std::string_view pattern);

// Everything in the folder but its subfolders, by name in byte order.
std::vector<std::string> namesInFolder(std::string_view folder);

} // namespace velunor
