#include "platform/RegularFile.h"

#include <algorithm>
#include <cerrno>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace velunor {

FileIdentity identityFrom(const struct stat& info)
{
    return {static_cast<std::uint64_t>(info.st_dev), static_cast<std::uint64_t>(info.st_ino),
            static_cast<std::uint64_t>(info.st_size),
            static_cast<std::int64_t>(info.st_mtim.tv_sec) * 1'000'000'000 + info.st_mtim.tv_nsec};
}

namespace {

RegularFileRead failed(int error, FileType type = FileType::Regular)
{
    RegularFileRead result;
    result.status = RegularFileRead::Status::Failed;
    result.fault = {error, type};
    return result;
}

// Reads to the end, whatever the size said: the file may grow or shrink meanwhile.
bool readAll(int fd, std::size_t expected, std::size_t maxSize, std::string& content)
{
    content.resize(expected + 1);
    std::size_t filled = 0;
    for (;;) {
        if (filled > maxSize) {
            errno = EFBIG;
            return false;
        }
        if (filled == content.size())
            content.resize(std::min(content.size() * 2, maxSize + 1));
        const ssize_t n = ::read(fd, content.data() + filled, content.size() - filled);
        if (n < 0 && errno == EINTR)
            continue;
        if (n < 0)
            return false;
        if (n == 0)
            break;
        filled += static_cast<std::size_t>(n);
    }
    content.resize(filled);
    return true;
}

} // namespace

RegularFileRead readRegularFile(const std::filesystem::path& file, const std::optional<FileIdentity>& known,
                                std::size_t maxSize)
{
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0) {
        if (errno == ENOENT)
            return {};
        return failed(errno);
    }
    if (const FileType type = fileTypeOf(info.st_mode); type != FileType::Regular)
        return failed(0, type);

    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0)
        return errno == ENOENT ? RegularFileRead{} : failed(errno);
    RegularFileRead result;
    // The path may have been replaced by something else between the two looks.
    if (::fstat(fd, &info) != 0) {
        result = failed(errno);
    } else if (const FileType type = fileTypeOf(info.st_mode); type != FileType::Regular) {
        result = failed(0, type);
    } else {
        result.stamp = identityFrom(info);
        if (known && *known == result.stamp) {
            result.status = RegularFileRead::Status::Unchanged;
        } else if (static_cast<std::uint64_t>(info.st_size) > maxSize) {
            result = failed(EFBIG);
        } else if (readAll(fd, static_cast<std::size_t>(info.st_size), maxSize, result.content)) {
            result.status = RegularFileRead::Status::Read;
        } else {
            result = failed(errno);
        }
    }
    ::close(fd);
    return result;
}

std::optional<FileIdentity> stampOf(const std::filesystem::path& file)
{
    struct stat info {};
    if (::stat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode))
        return std::nullopt;
    return identityFrom(info);
}

} // namespace velunor
