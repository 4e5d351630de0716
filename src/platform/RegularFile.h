#pragma once
// Reads a file only when it is a regular one. A folder, FIFO, device or socket
// is refused before it is opened (a FIFO would block the open, a device might
// never end), the open itself never waits, and nothing is thrown.

#include "platform/FileFault.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace velunor {

// What tells one version of a file from the next without reading it.
struct FileStamp {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::int64_t size = 0;
    std::int64_t modifiedNs = 0;
    friend bool operator==(const FileStamp&, const FileStamp&) = default;
};

struct RegularFileRead {
    enum class Status { Read, Unchanged, Missing, Failed };
    Status status = Status::Missing;
    std::string content; // when Read
    FileStamp stamp;     // when Read or Unchanged
    FileFault fault;     // when Failed
};

// A file that still carries the stamp `known` is not read again (Unchanged).
// A path that names nothing, a dangling link included, is Missing. A file
// larger than `maxSize` fails with EFBIG rather than exhausting the memory.
RegularFileRead readRegularFile(const std::filesystem::path& file, const std::optional<FileStamp>& known = {},
                                std::size_t maxSize = std::size_t{1} << 30);

// The stamp of the regular file the path names now; nothing for anything else.
std::optional<FileStamp> stampOf(const std::filesystem::path& file);

} // namespace velunor
