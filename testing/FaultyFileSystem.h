#pragma once
// The local file system with faults put in: reads that fail part-way, opens
// that fail, a writer busy with the file between reads, a full disk, a lock
// or a cut that is refused.

#include "platform/LocalFileSystem.h"
#include "services/FileSystem.h"

#include <cerrno>
#include <cstdint>
#include <functional>

namespace velunor::test {

// The local file system with the faults a test asks for. A read that reaches
// byte `failAt` of any file fails there with `error`, as a bad sector would;
// every open fails with `openError` when it is set. Each change below fails
// with the errno it is given, 0 leaving it to the disk.
class FaultyFileSystem final : public FileSystem {
public:
    // The changes log their failures to `log`, the injected ones too.
    explicit FaultyFileSystem(Log& log = noLog()) : local_(log), log_(log) {}

    OpenedFile open(std::string_view path) override;

    Kind kind(std::string_view path) const override { return local_.kind(path); }
    std::optional<std::uint64_t> size(std::string_view path) const override { return local_.size(path); }
    std::optional<std::chrono::system_clock::time_point> lastModified(std::string_view path) const override
    {
        return local_.lastModified(path);
    }
    bool folderIsEmpty(std::string_view path) const override { return local_.folderIsEmpty(path); }
    std::string firstMatchingFile(std::string_view folder, std::string_view pattern) const override
    {
        return local_.firstMatchingFile(folder, pattern);
    }

    bool createFolders(std::string_view path) override { return local_.createFolders(path); }
    bool createFolder(std::string_view path) override { return local_.createFolder(path); }
    bool copyFile(std::string_view from, std::string_view to) override { return local_.copyFile(from, to); }
    bool copyFilesOfFolder(std::string_view source, std::string_view destination) override
    {
        return local_.copyFilesOfFolder(source, destination);
    }
    bool removeFile(std::string_view path) override { return local_.removeFile(path); }
    bool removeEmptyFolder(std::string_view path) override { return local_.removeEmptyFolder(path); }
    bool makeExecutable(std::string_view path) override { return local_.makeExecutable(path); }

    FileWrite replaceAtomically(std::string_view path, std::string_view content,
                                Durability durability = Durability::Flushed) override;
    OpenedForUpdate openForUpdate(std::string_view path) override;
    std::unique_ptr<FileLockHold> lock(std::string_view lockFile) override;

    std::uint64_t failAt = UINT64_MAX;
    int error = EIO;
    int openError = 0;
    // Runs before each read, as a writer busy with the file meanwhile would.
    std::function<void()> beforeRead;
    mutable std::uint64_t bytesRead = 0; // by every file opened through this
    mutable std::size_t largestRead = 0; // the largest buffer a read was handed

    int replaceError = 0; // every whole-file write, the file left as it was: ENOSPC for a full disk
    int lockError = 0;    // every lock
    int openForUpdateError = 0;
    // Writes in place put this many bytes in all on the disk, then fail with
    // `writeError`, the write that reaches the limit half done: a disk that
    // fills up. Cutting a file gives its room back.
    std::uint64_t writableBytes = UINT64_MAX;
    int writeError = ENOSPC;
    int truncateError = 0; // every cut, so that a torn end stays

private:
    LocalFileSystem local_;
    Log& log_;
};

} // namespace velunor::test
