#pragma once
// Which files of a folder make up a source: the tip files of every kind, in
// name order, without the indexes beside saying collections, the program's
// own scratch, backup and help files, and without what cannot be read.

#include "core/TipKind.h"
#include "services/FileSystem.h"
#include "services/Log.h"

#include <string>
#include <string_view>
#include <vector>

namespace velunor {

struct SourceFile {
    std::string path;
    TipKind kind = TipKind::None;
};

// The tip files of `folder`. What cannot be read (a FIFO, a broken link, a
// file the system will not open) is named in the log, once per call.
std::vector<SourceFile> sourceFiles(FileSystem& files, Log& log, std::string_view folder);

// Whether `folder` is a folder with a tip file in it: only such a folder is a source.
bool holdsTipFiles(FileSystem& files, std::string_view folder);

} // namespace velunor
