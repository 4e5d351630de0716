#include "platform/AtomicFile.h"

#include "faults/FaultTexts.h"

#include <cerrno>
#include <csignal>
#include <cstdio>
#include <system_error>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velunor {

namespace {

constexpr int kMaxLinks = 40;
constexpr std::string_view kTemporaryInfix = ".tmp.";

// The file a chain of symbolic links ends at; ELOOP for a chain without end.
std::optional<std::filesystem::path> linkTarget(std::filesystem::path file)
{
    for (int hops = 0; hops < kMaxLinks; ++hops) {
        std::error_code error;
        if (!std::filesystem::is_symlink(std::filesystem::symlink_status(file, error)))
            return file;
        const std::filesystem::path target = std::filesystem::read_symlink(file, error);
        if (error)
            return file;
        file = target.is_absolute() ? target : file.parent_path() / target;
    }
    return std::nullopt;
}

bool processRuns(pid_t pid)
{
    return ::kill(pid, 0) == 0 || errno == EPERM;
}

// A killed writer leaves its "<name>.tmp.<pid>" behind; a running one is still writing.
void removeAbandonedTemporaries(const std::filesystem::path& file)
{
    const std::string prefix = file.filename().string() + std::string(kTemporaryInfix);
    std::error_code error;
    for (std::filesystem::directory_iterator it(file.parent_path(), error), end; !error && it != end;
         it.increment(error)) {
        const std::string name = it->path().filename().string();
        if (!name.starts_with(prefix) || name.size() == prefix.size() || name.size() - prefix.size() > 9)
            continue;
        const std::string_view digits = std::string_view(name).substr(prefix.size());
        if (digits.find_first_not_of("0123456789") != std::string_view::npos)
            continue;
        const pid_t pid = static_cast<pid_t>(std::stol(std::string(digits)));
        std::error_code ignored;
        if (pid > 0 && pid != ::getpid() && !processRuns(pid))
            std::filesystem::remove(it->path(), ignored);
    }
}

FileWrite failure(int error, FileType type = FileType::Regular)
{
    return {{error, type}, false};
}

// Writes everything, flushes it to the disk and closes; the errno of the first failure.
int writeAndClose(int fd, std::string_view content, Durability durability)
{
    int error = 0;
    for (std::size_t written = 0; error == 0 && written < content.size();) {
        const ssize_t n = ::write(fd, content.data() + written, content.size() - written);
        if (n > 0)
            written += static_cast<std::size_t>(n);
        else if (n == 0)
            error = EIO;
        else if (errno != EINTR)
            error = errno;
    }
    if (error == 0 && durability == Durability::Flushed && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    return error;
}

FileWrite replace(const std::filesystem::path& link, std::string_view content, Durability durability)
{
    const std::optional<std::filesystem::path> target = linkTarget(link);
    if (!target)
        return failure(ELOOP);
    const std::filesystem::path& file = *target;

    mode_t mode = 0600;
    struct stat info {};
    if (::stat(file.c_str(), &info) == 0) {
        if (const FileType type = fileTypeOf(info.st_mode); type != FileType::Regular)
            return failure(0, type);
        mode = info.st_mode & 07777;
    } else if (errno != ENOENT) {
        return failure(errno);
    }
    removeAbandonedTemporaries(file);

    std::filesystem::path temporary = file;
    temporary += std::string(kTemporaryInfix) + std::to_string(::getpid());
    const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd < 0)
        return failure(errno);
    int error = 0;
    if (::fchmod(fd, mode) != 0) {
        error = errno;
        ::close(fd);
    } else {
        error = writeAndClose(fd, content, durability);
    }
    if (error == 0 && ::rename(temporary.c_str(), file.c_str()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.c_str());
        return failure(error);
    }
    return {{}, true};
}

} // namespace

FileWrite replaceFileAtomically(const std::filesystem::path& file, std::string_view content, Log& log,
                                Durability durability)
{
    FileWrite written = replace(file, content, durability);
    if (!written)
        log.failure("Cannot write " + file.string() + ": " + faultLogText(written.fault));
    return written;
}

FileLock::FileLock(const std::filesystem::path& lockFile)
{
    fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd_ < 0) {
        error_ = errno;
        return;
    }
    int result;
    while ((result = ::flock(fd_, LOCK_EX)) != 0 && errno == EINTR) {}
    if (result != 0) {
        error_ = errno;
        ::close(fd_);
        fd_ = -1;
    }
}

FileLock::~FileLock()
{
    if (fd_ >= 0)
        ::close(fd_); // closing releases the lock
}

} // namespace velunor
