#pragma once
// Creating a folder with the folders above it, on Windows.

#include <string_view>

namespace velunor {

// The errno of the failure, or 0 when the folder exists afterwards.
int createFolderAndParents(std::string_view path);

} // namespace velunor
