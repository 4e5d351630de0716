#pragma once
// Whole-file and ranged reads, and crash-safe whole-file replacement.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace velunor {

std::optional<std::string> readWholeFile(const std::filesystem::path& file);

// Up to `length` bytes from `offset` on; fewer where the file ends first.
std::optional<std::string> readFileRange(const std::filesystem::path& file, std::uint64_t offset, std::size_t length);

// Writes a temporary file beside the target, flushes it to disk and renames it
// over the target: readers see the old or the new content, never a mix.
bool replaceFileAtomically(const std::filesystem::path& file, std::string_view content);

// Holds an exclusive advisory lock on a lock file for its lifetime.
class FileLock {
public:
    explicit FileLock(const std::filesystem::path& lockFile);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool locked() const { return fd_ >= 0; }

private:
    int fd_ = -1;
};

} // namespace velunor
