#pragma once
// Copying, removing and marking files, folder tests and when a file last
// changed; paths are UTF-8 text and every failure is returned, never thrown.

#include <chrono>
#include <optional>
#include <string_view>

namespace velunor {

// Makes `to` a copy of `from`, replacing an earlier copy.
bool copyFile(std::string_view from, std::string_view to);

// Removes a file; false when there was none to remove or it could not be removed.
bool removeFile(std::string_view path);

bool folderExists(std::string_view path);

// Creates the folder and any missing folders above it; true when it exists afterwards.
bool createFolders(std::string_view path);

// Adds the execute permission wherever the file may be read, as a file
// manager does for a launcher it should run.
bool makeExecutable(std::string_view path);

std::optional<std::chrono::system_clock::time_point> lastModified(std::string_view path);

} // namespace velunor
