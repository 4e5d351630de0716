#pragma once
// Copying, removing and marking files, folder tests and when a file last
// changed; paths are UTF-8 text and every failure is returned, never thrown.
// The changes log what failed, with the path and the system's reason.

#include "services/Log.h"

#include <chrono>
#include <optional>
#include <string_view>

namespace velunor {

// Makes `to` a copy of `from`, replacing an earlier copy.
[[nodiscard]] bool copyFile(std::string_view from, std::string_view to, Log& log = noLog());

// Removes a file; false when there was none to remove or it could not be removed.
[[nodiscard]] bool removeFile(std::string_view path, Log& log = noLog());

// Removes a folder that holds nothing; false when it is no such folder or
// could not be removed.
[[nodiscard]] bool removeEmptyFolder(std::string_view path, Log& log = noLog());

bool folderExists(std::string_view path);

// A folder that exists and holds nothing.
bool folderIsEmpty(std::string_view path);

// Creates the folder and any missing folders above it; true when it exists afterwards.
[[nodiscard]] bool createFolders(std::string_view path, Log& log = noLog());

// Adds the execute permission wherever the file may be read, as a file
// manager does for a launcher it should run.
[[nodiscard]] bool makeExecutable(std::string_view path, Log& log = noLog());

std::optional<std::chrono::system_clock::time_point> lastModified(std::string_view path);

} // namespace velunor
