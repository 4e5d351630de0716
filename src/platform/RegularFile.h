#pragma once
// Reads a file only when it is a regular one. A folder, FIFO, device or socket
// is refused before it is opened (a FIFO would block the open, a device might
// never end), the open itself never waits, and nothing is thrown.

#include "platform/FileFault.h"
#include "services/FileReading.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include <sys/stat.h>

namespace velunor {

// What tells one version of a file from the next without reading it, from
// what stat or fstat said of it.
FileIdentity identityFrom(const struct stat& info);

struct RegularFileRead {
    enum class Status { Read, Unchanged, Missing, Failed };
    Status status = Status::Missing;
    std::string content; // when Read
    FileIdentity stamp;  // when Read or Unchanged
    FileFault fault;     // when Failed
};

// A file that still carries the stamp `known` is not read again (Unchanged).
// A path that names nothing, a dangling link included, is Missing. A file
// larger than `maxSize` fails with EFBIG rather than exhausting the memory.
RegularFileRead readRegularFile(const std::filesystem::path& file,
                                const std::optional<FileIdentity>& known = {},
                                std::size_t maxSize = std::size_t{1} << 30);

// The stamp of the regular file the path names now; nothing for anything else.
std::optional<FileIdentity> stampOf(const std::filesystem::path& file);

} // namespace velunor
