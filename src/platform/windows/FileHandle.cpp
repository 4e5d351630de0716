#include "platform/windows/FileHandle.h"

#include "platform/windows/SystemError.h"
#include "platform/windows/WideText.h"

#include <cerrno>

namespace velunor {

FileHandle::~FileHandle()
{
    if (handle_ != INVALID_HANDLE_VALUE)
        ::CloseHandle(handle_);
}

FileHandle& FileHandle::operator=(FileHandle&& other) noexcept
{
    if (this != &other) {
        FileHandle closing(handle_);
        handle_ = other.release();
    }
    return *this;
}

HANDLE FileHandle::release()
{
    const HANDLE handle = handle_;
    handle_ = INVALID_HANDLE_VALUE;
    return handle;
}

namespace {

FileType typeOf(HANDLE file)
{
    switch (::GetFileType(file)) {
    case FILE_TYPE_DISK: {
        BY_HANDLE_FILE_INFORMATION info{};
        if (::GetFileInformationByHandle(file, &info) && (info.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            return FileType::Directory;
        return FileType::Regular;
    }
    case FILE_TYPE_CHAR:
        return FileType::Device;
    case FILE_TYPE_PIPE:
        return FileType::Fifo;
    default:
        return FileType::Other;
    }
}

// Whether a part of the path is longer than any name the file system keeps.
// Windows calls such a name invalid, which would read as a file that is not there.
bool hasOverlongName(const std::wstring& path)
{
    constexpr std::size_t kLongestName = 255;
    std::size_t length = 0;
    for (const wchar_t c : path) {
        length = c == L'\\' || c == L'/' ? 0 : length + 1;
        if (length > kLongestName)
            return true;
    }
    return false;
}

} // namespace

OpenedHandle openRegularFile(std::string_view path, DWORD access)
{
    const std::wstring name = widePath(path);
    // Backup semantics open folders too, so that they can be told apart.
    FileHandle file(::CreateFileW(name.c_str(), access, kShareAll, nullptr, OPEN_EXISTING,
                                  FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file) {
        const DWORD error = ::GetLastError();
        // A folder that may not be read still is a folder.
        const DWORD attributes = ::GetFileAttributesW(name.c_str());
        if (error == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES &&
            (attributes & FILE_ATTRIBUTE_DIRECTORY))
            return {{}, {0, FileType::Directory}};
        const int fault = errnoFromWindows(error);
        return {{}, {fault == ENOENT && hasOverlongName(name) ? ENAMETOOLONG : fault}};
    }
    if (const FileType type = typeOf(file.get()); type != FileType::Regular)
        return {{}, {0, type}};
    return {std::move(file), {}};
}

std::int64_t nanosecondsSinceEpoch(const FILETIME& time)
{
    // FILETIME counts 100 ns from 1601; the Unix epoch is 11644473600 s later.
    constexpr std::int64_t kEpochDifference = 116'444'736'000'000'000;
    const std::int64_t ticks =
        static_cast<std::int64_t>((std::uint64_t{time.dwHighDateTime} << 32) | time.dwLowDateTime);
    return (ticks - kEpochDifference) * 100;
}

std::chrono::system_clock::time_point timePointOf(const FILETIME& time)
{
    return std::chrono::system_clock::time_point(
        std::chrono::duration_cast<std::chrono::system_clock::duration>(
            std::chrono::nanoseconds(nanosecondsSinceEpoch(time))));
}

std::optional<FileIdentity> identityOf(HANDLE file)
{
    BY_HANDLE_FILE_INFORMATION info{};
    if (!::GetFileInformationByHandle(file, &info))
        return std::nullopt;
    return FileIdentity{info.dwVolumeSerialNumber,
                        (std::uint64_t{info.nFileIndexHigh} << 32) | info.nFileIndexLow,
                        (std::uint64_t{info.nFileSizeHigh} << 32) | info.nFileSizeLow,
                        nanosecondsSinceEpoch(info.ftLastWriteTime)};
}

} // namespace velunor
