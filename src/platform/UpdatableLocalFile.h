#pragma once
// A regular file of the local disks opened for changes in place.

#include "services/FileSystem.h"

#include <string_view>

namespace velunor {

// Opens an existing regular file for writing at offsets, never creating it
// and never waiting: a FIFO, device or folder is refused.
OpenedForUpdate openLocalFileForUpdate(std::string_view path);

} // namespace velunor
