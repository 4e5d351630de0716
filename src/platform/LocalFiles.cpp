// Files of the local file system, read with positional reads on a descriptor.

#include "platform/LocalFiles.h"

#include "platform/RegularFile.h"

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velunor {
namespace {

class LocalFile final : public InputFile {
public:
    LocalFile(int fd, std::uint64_t size) : fd_(fd), size_(size) {}
    ~LocalFile() override { ::close(fd_); }
    LocalFile(const LocalFile&) = delete;
    LocalFile& operator=(const LocalFile&) = delete;

    std::uint64_t size() const override { return size_; }

    ReadResult readAt(std::uint64_t offset, std::span<char> buffer) override
    {
        ReadResult result;
        while (result.bytes < buffer.size()) {
            const ssize_t n = ::pread(fd_, buffer.data() + result.bytes, buffer.size() - result.bytes,
                                      static_cast<off_t>(offset + result.bytes));
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                result.error = errno;
                break;
            }
            if (n == 0)
                break;
            result.bytes += static_cast<std::size_t>(n);
        }
        return result;
    }

    std::optional<FileIdentity> identity() const override
    {
        struct stat status {};
        if (::fstat(fd_, &status) != 0)
            return std::nullopt;
        return identityFrom(status);
    }

private:
    int fd_;
    std::uint64_t size_;
};

class LocalFiles final : public FileReading {
public:
    OpenedFile open(std::string_view path) override
    {
        const std::string name(path);
        // Non-blocking, so that opening a FIFO without a writer returns at once.
        const int fd = ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
        if (fd < 0)
            return {nullptr, errno};
        struct stat status {};
        if (::fstat(fd, &status) != 0) {
            const int error = errno;
            ::close(fd);
            return {nullptr, error};
        }
        if (!S_ISREG(status.st_mode)) {
            const int error = S_ISDIR(status.st_mode) ? EISDIR : EINVAL;
            ::close(fd);
            return {nullptr, error};
        }
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        return {std::make_unique<LocalFile>(fd, static_cast<std::uint64_t>(status.st_size)), 0};
    }
};

} // namespace

FileReading& localFiles()
{
    static LocalFiles files;
    return files;
}

} // namespace velunor
