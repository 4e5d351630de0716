#pragma once
// The file-reading service on the local file system: positional reads on a
// descriptor, regular files only.

#include "services/FileReading.h"

namespace velunor {

FileReading& localFiles();

} // namespace velunor
