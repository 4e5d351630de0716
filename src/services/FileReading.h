#pragma once
// Reading the files a user names. Only regular files open, so a FIFO or a
// device in place of a tip file can never block the window; a failed read
// returns its errno instead of throwing through the event loop.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace velunor {

struct ReadResult {
    std::size_t bytes = 0; // 0 without an error: the end of the file
    int error = 0;         // the errno of a failed read
};

// Which file a path named and in what state: two equal identities name the
// same bytes, unless a writer kept size and time to the nanosecond.
struct FileIdentity {
    std::uint64_t device = 0;
    std::uint64_t inode = 0;
    std::uint64_t size = 0;
    std::int64_t modifiedNs = 0;
    friend bool operator==(const FileIdentity&, const FileIdentity&) = default;
};

class InputFile {
public:
    virtual ~InputFile() = default;
    // The size when the file was opened.
    virtual std::uint64_t size() const = 0;
    // Fills as much of `buffer` as the file holds from `offset` on.
    virtual ReadResult readAt(std::uint64_t offset, std::span<char> buffer) = 0;
    // The identity of the opened file as it is now; nothing when it cannot be told.
    virtual std::optional<FileIdentity> identity() const = 0;
};

// Fills `buffer` from `offset` on as far as the file holds, with as many
// reads as it takes. `bytes` is how much was filled: all of it, less where
// the file ends first, or what came before a failed read, whose errno is in `error`.
inline ReadResult readFully(InputFile& file, std::uint64_t offset, std::span<char> buffer)
{
    ReadResult total;
    while (total.bytes < buffer.size()) {
        const ReadResult read = file.readAt(offset + total.bytes, buffer.subspan(total.bytes));
        if (read.error != 0)
            return {total.bytes, read.error};
        if (read.bytes == 0)
            break;
        total.bytes += read.bytes;
    }
    return total;
}

struct OpenedFile {
    std::unique_ptr<InputFile> file; // none when the open failed
    int error = 0;                   // EISDIR for a folder, EINVAL for anything else that is no regular file
};

class FileReading {
public:
    virtual ~FileReading() = default;
    virtual OpenedFile open(std::string_view path) = 0;
    // The identity of the file the path names now; nothing when none opens there.
    virtual std::optional<FileIdentity> identify(std::string_view path)
    {
        const OpenedFile opened = open(path);
        return opened.file ? opened.file->identity() : std::nullopt;
    }
};

} // namespace velunor
