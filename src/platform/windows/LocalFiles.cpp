// Files of the local file system, read at offsets through a shared handle.

#include "platform/LocalFiles.h"

#include "platform/windows/FileHandle.h"
#include "platform/windows/SystemError.h"

#include <algorithm>
#include <cerrno>
#include <string>
#include <vector>

namespace velunor {
namespace {

// Where the file lies on its volume now, as the file system tells it for the
// handle; empty when it does not tell.
std::wstring currentName(HANDLE file)
{
    alignas(FILE_NAME_INFO) char small[sizeof(FILE_NAME_INFO) + MAX_PATH * sizeof(wchar_t)];
    std::vector<char> large;
    char* buffer = small;
    DWORD size = sizeof small;
    while (!::GetFileInformationByHandleEx(file, FileNameInfo, buffer, size)) {
        if (::GetLastError() != ERROR_MORE_DATA || buffer != small)
            return {};
        const auto* info = reinterpret_cast<const FILE_NAME_INFO*>(small);
        large.resize(sizeof(FILE_NAME_INFO) + info->FileNameLength);
        buffer = large.data();
        size = static_cast<DWORD>(large.size());
    }
    const auto* info = reinterpret_cast<const FILE_NAME_INFO*>(buffer);
    return std::wstring(info->FileName, info->FileNameLength / sizeof(wchar_t));
}

// How many names the file has; 0 for one deleted, or about to be when the last handle closes.
DWORD namesOf(HANDLE file)
{
    FILE_STANDARD_INFO standard{};
    if (!::GetFileInformationByHandleEx(file, FileStandardInfo, &standard, sizeof standard) ||
        standard.DeletePending)
        return 0;
    return standard.NumberOfLinks;
}

class LocalFile final : public InputFile {
public:
    LocalFile(FileHandle handle, std::uint64_t size)
        : handle_(std::move(handle)),
          size_(size),
          name_(currentName(handle_.get())),
          names_(namesOf(handle_.get()))
    {}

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

    // Whether the path it was opened by still names it: a file that was
    // neither deleted, renamed nor replaced by a rename has its name and its
    // names as at the open. Asking the handle spares opening the path again.
    bool keepsItsName() const
    {
        return !name_.empty() && names_ != 0 && namesOf(handle_.get()) == names_ &&
            currentName(handle_.get()) == name_;
    }

private:
    FileHandle handle_;
    std::uint64_t size_;
    std::wstring name_;
    DWORD names_;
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

    std::optional<FileIdentity> identifyOpened(std::string_view path, const InputFile& openedThere) override
    {
        if (const auto* local = dynamic_cast<const LocalFile*>(&openedThere); local && local->keepsItsName())
            return local->identity();
        return identify(path);
    }
};

} // namespace

FileReading& localFiles()
{
    static LocalFiles files;
    return files;
}

} // namespace velunor
