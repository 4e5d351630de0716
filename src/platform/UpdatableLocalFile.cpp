#include "platform/UpdatableLocalFile.h"

#include "platform/FileFault.h"
#include "platform/RegularFile.h"

#include <cerrno>
#include <string>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velunor {
namespace {

class UpdatableLocalFile final : public UpdatableFile {
public:
    explicit UpdatableLocalFile(int fd) : fd_(fd) {}
    ~UpdatableLocalFile() override { ::close(fd_); }
    UpdatableLocalFile(const UpdatableLocalFile&) = delete;
    UpdatableLocalFile& operator=(const UpdatableLocalFile&) = delete;

    std::optional<FileIdentity> identity() const override
    {
        struct stat info {};
        if (::fstat(fd_, &info) != 0)
            return std::nullopt;
        return identityFrom(info);
    }

    int writeAt(std::uint64_t offset, std::string_view bytes) override
    {
        while (!bytes.empty()) {
            const ssize_t n = ::pwrite(fd_, bytes.data(), bytes.size(), static_cast<off_t>(offset));
            if (n < 0 && errno == EINTR)
                continue;
            if (n <= 0)
                return n == 0 ? EIO : errno;
            bytes.remove_prefix(static_cast<std::size_t>(n));
            offset += static_cast<std::uint64_t>(n);
        }
        return 0;
    }

    int truncate(std::uint64_t size) override
    {
        return ::ftruncate(fd_, static_cast<off_t>(size)) == 0 ? 0 : errno;
    }

    int flush() override { return ::fsync(fd_) == 0 ? 0 : errno; }

private:
    int fd_;
};

} // namespace

OpenedForUpdate openLocalFileForUpdate(std::string_view path)
{
    // Non-blocking, so that a FIFO in the file's place cannot hold the open.
    const int fd = ::open(std::string(path).c_str(), O_WRONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0)
        return {nullptr, {errno}};
    struct stat info {};
    if (::fstat(fd, &info) != 0) {
        const int error = errno;
        ::close(fd);
        return {nullptr, {error}};
    }
    if (const FileType type = fileTypeOf(info.st_mode); type != FileType::Regular) {
        ::close(fd);
        return {nullptr, {0, type}};
    }
    return {std::make_unique<UpdatableLocalFile>(fd), {}};
}

} // namespace velunor
