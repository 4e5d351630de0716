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

// The file as large as it was at the open, from `from` on, read in pieces of
// kReadPieceBytes for a caller that handles each piece before it asks for the
// next; bytes a writer appends meanwhile wait for the next read, and a file
// that shrinks ends where it ends.
class PieceReader {
public:
    explicit PieceReader(InputFile& file, std::uint64_t from = 0)
        : file_(file), size_(file.size()), from_(from), next_(from)
    {}

    // Appends the next piece to `buffer`; false once the file is read to its
    // end or a read failed (what came before the failure is appended).
    bool appendNext(std::string& buffer);

    int error() const { return error_; } // the errno of a failed read
    std::uint64_t bytesRead() const { return next_ - from_; }

private:
    InputFile& file_;
    std::uint64_t size_;
    std::uint64_t from_;
    std::uint64_t next_; // where the next piece begins
    int error_ = 0;
};

// Up to `length` bytes from `offset` on, fewer where the file ends first;
// nothing when a read fails.
std::optional<std::string> readFileRange(InputFile& file, std::uint64_t offset, std::size_t length);

} // namespace velunor
