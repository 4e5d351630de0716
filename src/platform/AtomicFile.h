#pragma once
// Crash-safe whole-file replacement under an advisory lock.

#include "platform/FileFault.h"
#include "services/FileSystem.h"
#include "services/Log.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velunor {

// Writes a temporary file beside the target, flushes it to disk and renames it
// over the target: readers see the old or the new content, never a mix. A
// symbolic link is followed, so the file it points to is replaced and the
// link stays; the file keeps its permissions. Anything but a regular file is
// left alone. Temporary files of earlier writers that no longer run are
// removed. A failure is logged with the path and its reason.
[[nodiscard]] FileWrite replaceFileAtomically(const std::filesystem::path& file, std::string_view content,
                                              Log& log = noLog(),
                                              Durability durability = Durability::Flushed);

// Holds an exclusive advisory lock on a lock file for its lifetime.
class FileLock {
public:
    explicit FileLock(const std::filesystem::path& lockFile);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool locked() const { return fd_ >= 0; }
    int error() const { return error_; } // errno when not locked

private:
    int fd_ = -1;
    int error_ = 0;
};

} // namespace velunor
