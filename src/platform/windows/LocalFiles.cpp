// Files of the local file system, read at offsets through a shared handle.

#include "platform/LocalFiles.h"

#include "platform/windows/FileHandle.h"
#include "platform/windows/SystemError.h"

#include <algorithm>
#include <cerrno>

namespace velunor {
namespace {

class LocalFile final : public InputFile {
public:
    LocalFile(FileHandle handle, std::uint64_t size) : handle_(std::move(handle)), size_(size) {}

    std::uint64_t size() const override { return size_; }

    ReadResult readAt(std::uint64_t offset, std::span<char> buffer) override
    {
        ReadResult result;
        while (result.bytes < buffer.size()) {
            const std::uint64_t at = offset + result.bytes;
            // The offset goes with each read, so no file pointer is shared between reads.
            OVERLAPPED position{};
            position.Offset = static_cast<DWORD>(at);
            position.OffsetHigh = static_cast<DWORD>(at >> 32);
            const DWORD wanted =
                static_cast<DWORD>(std::min<std::size_t>(buffer.size() - result.bytes, 1u << 30));
            DWORD read = 0;
            if (!::ReadFile(handle_.get(), buffer.data() + result.bytes, wanted, &read, &position)) {
                if (const DWORD error = ::GetLastError(); error != ERROR_HANDLE_EOF)
                    result.error = errnoFromWindows(error);
                break;
            }
            if (read == 0)
                break;
            result.bytes += read;
        }
        return result;
    }

    std::optional<FileIdentity> identity() const override { return identityOf(handle_.get()); }

private:
    FileHandle handle_;
    std::uint64_t size_;
};

class LocalFiles final : public FileReading {
public:
    OpenedFile open(std::string_view path) override
    {
        OpenedHandle opened = openRegularFile(path, GENERIC_READ);
        if (!opened.handle) {
            if (opened.fault.error != 0)
                return {nullptr, opened.fault.error};
            return {nullptr, opened.fault.type == FileType::Directory ? EISDIR : EINVAL};
        }
        LARGE_INTEGER size{};
        if (!::GetFileSizeEx(opened.handle.get(), &size))
            return {nullptr, lastErrno()};
        return {
            std::make_unique<LocalFile>(std::move(opened.handle), static_cast<std::uint64_t>(size.QuadPart)),
            0};
    }
};

} // namespace

FileReading& localFiles()
{
    static LocalFiles files;
    return files;
}

} // namespace velunor
