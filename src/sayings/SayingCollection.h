#pragma once
// Whether a file is a saying collection (the fortune format): it is no RTF
// document, and it has a line holding only '%' in its first 64 KiB or a
// strfile index beside it that fits it.

#include "services/FileReading.h"

#include <filesystem>

namespace velunor {

bool isSayingCollection(FileReading& files, const std::filesystem::path& file);

// The index ("name.dat") or the UTF-8 alias ("name.u8") that lies beside a
// collection "name": no choice of its own in a list of files.
bool isCollectionCompanion(FileReading& files, const std::filesystem::path& file);

} // namespace velunor
