#pragma once
// The files of a source together as one file's identity, by which its round
// and its word of the day know a folder: device and inode are mixed from the
// files' own, so they stay while the same files make up the source (and
// after the folder is renamed); size and time of change follow an edit of
// any file. A file added, left out or replaced makes another source.

#include "core/SourceFiles.h"
#include "services/FileReading.h"

#include <optional>
#include <vector>

namespace velunor {

// None for no files or when a file cannot be told.
std::optional<FileIdentity> combinedIdentity(FileReading& files, const std::vector<SourceFile>& sourceFiles);

} // namespace velunor
