#pragma once
// Why a file could not be read or written: an errno value, or a path that
// names something other than a regular file. Every system's side of the
// file system speaks errno values, so that one table of texts serves all.

namespace velunor {

enum class FileType { Regular, Directory, Fifo, Device, Socket, Other };

struct FileFault {
    int error = 0;                     // errno; 0 when `type` says what is wrong
    FileType type = FileType::Regular; // what the path names instead of a regular file
};

} // namespace velunor
