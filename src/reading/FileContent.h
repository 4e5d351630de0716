#pragma once
// Reading a whole file into memory, with the failure kept beside what was read.

#include "services/FileReading.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

namespace velunor {

struct FileContent {
    std::string bytes; // on a failure: what was read before it
    int error = 0;     // the errno of a failed open or read
};

FileContent readFileContent(FileReading& files, std::string_view path);

inline constexpr std::size_t kReadPieceBytes = 1 << 20;

// The file as large as it was at the open, read in pieces of kReadPieceBytes
// into one buffer of that size; bytes a writer appends meanwhile wait for the
// next read, and a file that shrinks ends where it ends. `keepReading` runs
// between two pieces; nothing when it returns false.
std::optional<FileContent> readInPieces(InputFile& file, const std::function<bool()>& keepReading);

// Up to `length` bytes from `offset` on, fewer where the file ends first;
// nothing when a read fails.
std::optional<std::string> readFileRange(InputFile& file, std::uint64_t offset, std::size_t length);

} // namespace velunor
