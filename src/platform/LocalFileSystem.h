#pragma once
// The file-system service on the disks of the system the program runs on.

#include "services/FileSystem.h"
#include "services/Log.h"

namespace velunor {

// Hands each request to the system's own functions; its changes log their
// failures, with the path and the system's reason.
class LocalFileSystem final : public FileSystem {
public:
    explicit LocalFileSystem(Log& log = noLog()) : log_(log) {}

    OpenedFile open(std::string_view path) override;
    std::optional<FileIdentity> identify(std::string_view path) override;

    Kind kind(std::string_view path) const override;
    std::optional<std::uint64_t> size(std::string_view path) const override;
    std::optional<std::chrono::system_clock::time_point> lastModified(std::string_view path) const override;
    bool folderIsEmpty(std::string_view path) const override;
    std::string firstMatchingFile(std::string_view folder, std::string_view pattern) const override;

    bool createFolders(std::string_view path) override;
    bool createFolder(std::string_view path) override;
    bool copyFile(std::string_view from, std::string_view to) override;
    bool copyFilesOfFolder(std::string_view source, std::string_view destination) override;
    bool removeFile(std::string_view path) override;
    bool removeEmptyFolder(std::string_view path) override;
    bool makeExecutable(std::string_view path) override;

    FileWrite replaceAtomically(std::string_view path, std::string_view content,
                                Durability durability = Durability::Flushed) override;
    OpenedForUpdate openForUpdate(std::string_view path) override;
    std::unique_ptr<FileLockHold> lock(std::string_view lockFile) override;

private:
    Log& log_;
};

// The one instance; its changes log their failures to `log`, the first log
// it is given.
FileSystem& localFileSystem(Log& log = noLog());

} // namespace velunor
