#pragma once
// An open file of the Windows file system, and what the program asks of one.

#include "services/FileFault.h"
#include "services/FileReading.h"

#include <chrono>
#include <cstdint>
#include <optional>
#include <string_view>

#include <windows.h>

namespace velunor {

// Closes the handle with the object.
class FileHandle {
public:
    FileHandle() = default;
    explicit FileHandle(HANDLE handle) : handle_(handle) {}
    ~FileHandle();
    FileHandle(FileHandle&& other) noexcept : handle_(other.release()) {}
    FileHandle& operator=(FileHandle&& other) noexcept;

    HANDLE get() const { return handle_; }
    explicit operator bool() const { return handle_ != INVALID_HANDLE_VALUE; }
    HANDLE release();

private:
    HANDLE handle_ = INVALID_HANDLE_VALUE;
};

// Others may read, write, rename and remove a file while the program holds it
// open, as on Linux: our reading never makes another program's save fail.
inline constexpr DWORD kShareAll = FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE;

struct OpenedHandle {
    FileHandle handle; // none when the open failed or the path names no regular file
    FileFault fault{};
};

// Opens the regular file a path names with `access`, following links and
// never creating it. A folder, a device or a pipe is refused with its type;
// the open never waits for a writer.
OpenedHandle openRegularFile(std::string_view path, DWORD access);

// The volume's serial number as the device, the file index as the inode.
std::optional<FileIdentity> identityOf(HANDLE file);

std::int64_t nanosecondsSinceEpoch(const FILETIME& time);
std::chrono::system_clock::time_point timePointOf(const FILETIME& time);

} // namespace velunor
