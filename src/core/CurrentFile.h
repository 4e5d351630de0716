#pragma once
// The tip file the window reads, with its kind settled once when it is opened:
// showing an entry, zooming and stepping ask the kind, not the disk.

#include "core/TipKind.h"

#include <string>

namespace velunor {

struct CurrentFile {
    std::string path;
    TipKind kind = TipKind::None;
    // Something is there, but no file the window can read (a folder, a FIFO,
    // a file without read permission): it is not remembered as the last file.
    bool unreadable = false;
    // The path names a folder whose tip files are read as one source.
    bool folder = false;
};

} // namespace velunor
