// The file-system service as a thin layer over the platform's file functions,
// which hold what differs from one system to the next.

#include "platform/LocalFileSystem.h"

#include "platform/AtomicFile.h"
#include "platform/FileOperations.h"
#include "platform/FileSystem.h"
#include "platform/FolderCopy.h"
#include "platform/LocalFiles.h"
#include "platform/UpdatableLocalFile.h"

#include <filesystem>
#include <system_error>

namespace velunor {
namespace {

class LocalLockHold final : public FileLockHold {
public:
    explicit LocalLockHold(std::string_view lockFile) : lock_(toPath(lockFile)) {}
    bool locked() const override { return lock_.locked(); }
    int error() const override { return lock_.error(); }

private:
    FileLock lock_;
};

} // namespace

OpenedFile LocalFileSystem::open(std::string_view path)
{
    return localFiles().open(path);
}

std::optional<FileIdentity> LocalFileSystem::identify(std::string_view path)
{
    return localFiles().identify(path);
}

FileSystem::Kind LocalFileSystem::kind(std::string_view path) const
{
    if (fileExists(path))
        return Kind::Regular;
    if (folderExists(path))
        return Kind::Folder;
    std::error_code error;
    return !path.empty() && std::filesystem::exists(toPath(path), error) ? Kind::Other : Kind::None;
}

std::optional<std::uint64_t> LocalFileSystem::size(std::string_view path) const
{
    return fileLength(path);
}

std::optional<std::chrono::system_clock::time_point> LocalFileSystem::lastModified(
    std::string_view path) const
{
    return velunor::lastModified(path);
}

bool LocalFileSystem::folderIsEmpty(std::string_view path) const
{
    return velunor::folderIsEmpty(path);
}

std::string LocalFileSystem::firstMatchingFile(std::string_view folder, std::string_view pattern) const
{
    return velunor::firstMatchingFile(folder, pattern);
}

bool LocalFileSystem::createFolders(std::string_view path)
{
    return velunor::createFolders(path, log_);
}

bool LocalFileSystem::createFolder(std::string_view path)
{
    return velunor::createFolder(path);
}

bool LocalFileSystem::copyFile(std::string_view from, std::string_view to)
{
    return velunor::copyFile(from, to, log_);
}

bool LocalFileSystem::copyFilesOfFolder(std::string_view source, std::string_view destination)
{
    return velunor::copyFilesOfFolder(source, destination, log_);
}

bool LocalFileSystem::removeFile(std::string_view path)
{
    return velunor::removeFile(path, log_);
}

bool LocalFileSystem::removeEmptyFolder(std::string_view path)
{
    return velunor::removeEmptyFolder(path, log_);
}

bool LocalFileSystem::makeExecutable(std::string_view path)
{
    return velunor::makeExecutable(path, log_);
}

FileWrite LocalFileSystem::replaceAtomically(std::string_view path, std::string_view content,
                                             Durability durability)
{
    return replaceFileAtomically(toPath(path), content, log_, durability);
}

OpenedForUpdate LocalFileSystem::openForUpdate(std::string_view path)
{
    return openLocalFileForUpdate(path);
}

std::unique_ptr<FileLockHold> LocalFileSystem::lock(std::string_view lockFile)
{
    return std::make_unique<LocalLockHold>(lockFile);
}

FileSystem& localFileSystem(Log& log)
{
    static LocalFileSystem files(log);
    return files;
}

} // namespace velunor
