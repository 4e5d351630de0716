#include "platform/AtomicFile.h"

#include "faults/FaultTexts.h"
#include "paths/PathText.h"
#include "platform/windows/FileHandle.h"
#include "platform/windows/SystemError.h"
#include "platform/windows/WideText.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include <fcntl.h>
#include <io.h>

namespace velunor {

namespace {

// "<name>.tmp.<process id>" holds the new content until it takes the name,
// "<name>.alt.<process id>" the old one while others still read it.
constexpr std::wstring_view kTemporaryInfix = L".tmp.";
constexpr std::wstring_view kAsideInfix = L".alt.";

// A program that holds the target open without sharing its removal (a virus
// scanner, an indexer) mostly lets go within moments: a second is waited for.
constexpr int kAttempts = 20;
constexpr auto kPause = std::chrono::milliseconds(50);

// The attributes a replaced file keeps.
constexpr DWORD kKeptAttributes = FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE |
    FILE_ATTRIBUTE_NOT_CONTENT_INDEXED;

FileWrite failure(int error, FileType type = FileType::Regular)
{
    return {{error, type}, false};
}

// The file a symbolic link points to, so that the link stays; any other path as it is.
std::wstring linkTarget(const std::wstring& path)
{
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES || !(attributes & FILE_ATTRIBUTE_REPARSE_POINT))
        return path;
    const FileHandle file(::CreateFileW(path.c_str(), 0, kShareAll, nullptr, OPEN_EXISTING,
                                        FILE_FLAG_BACKUP_SEMANTICS, nullptr));
    if (!file)
        return path;
    std::wstring target(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length =
            ::GetFinalPathNameByHandleW(file.get(), target.data(), static_cast<DWORD>(target.size()),
                                        FILE_NAME_NORMALIZED | VOLUME_NAME_DOS);
        if (length == 0)
            return path;
        if (length < target.size()) {
            target.resize(length);
            return target;
        }
        target.resize(length);
    }
}

// Windows refuses to make a file where a folder of its name is, as if it
// were not allowed: EISDIR says what is in the way.
int creationErrno(const std::wstring& path)
{
    const DWORD error = ::GetLastError();
    const DWORD attributes = ::GetFileAttributesW(path.c_str());
    if (error == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES &&
        (attributes & FILE_ATTRIBUTE_DIRECTORY))
        return EISDIR;
    return errnoFromWindows(error);
}

bool processRuns(DWORD id)
{
    const HANDLE process = ::OpenProcess(SYNCHRONIZE, FALSE, id);
    if (!process)
        return ::GetLastError() == ERROR_ACCESS_DENIED; // another user's
    const bool running = ::WaitForSingleObject(process, 0) == WAIT_TIMEOUT;
    ::CloseHandle(process);
    return running;
}

// A killed writer leaves its files behind; a running one is still writing.
void removeAbandoned(const std::wstring& file, std::wstring_view infix)
{
    const std::wstring::size_type separator = file.rfind(L'\\');
    const std::wstring folder = file.substr(0, separator + 1);
    const std::wstring prefix = file.substr(separator + 1) + std::wstring(infix);
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW((folder + prefix + L'*').c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return;
    do {
        const std::wstring_view name = found.cFileName;
        if (!name.starts_with(prefix) || name.size() == prefix.size() || name.size() - prefix.size() > 10)
            continue;
        const std::wstring_view digits = name.substr(prefix.size());
        if (!std::all_of(digits.begin(), digits.end(), [](wchar_t c) { return c >= L'0' && c <= L'9'; }))
            continue;
        const unsigned long long id = std::stoull(std::wstring(digits));
        if (id != ::GetCurrentProcessId() && id <= MAXDWORD && !processRuns(static_cast<DWORD>(id)))
            ::DeleteFileW((folder + std::wstring(name)).c_str());
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
}

// Writes everything, flushes it to the disk and closes; the errno of the first failure.
int writeAndClose(FileHandle file, std::string_view content, Durability durability)
{
    while (!content.empty()) {
        const DWORD wanted = static_cast<DWORD>(std::min<std::size_t>(content.size(), 1u << 30));
        DWORD written = 0;
        if (!::WriteFile(file.get(), content.data(), wanted, &written, nullptr))
            return lastErrno();
        content.remove_prefix(written);
    }
    if (durability == Durability::Flushed && !::FlushFileBuffers(file.get()))
        return lastErrno();
    return ::CloseHandle(file.release()) ? 0 : lastErrno();
}

// A file that others hold open cannot be renamed over, but it can be
// renamed when they share its removal: the old file steps aside for the new
// one and is removed once the last of them lets go. The error, or 0.
DWORD replaceHeldFile(const std::wstring& temporary, const std::wstring& target, DWORD flags)
{
    const std::wstring aside = target + std::wstring(kAsideInfix) + std::to_wstring(::GetCurrentProcessId());
    if (!::MoveFileExW(target.c_str(), aside.c_str(), MOVEFILE_REPLACE_EXISTING))
        return ::GetLastError();
    if (!::MoveFileExW(temporary.c_str(), target.c_str(), flags)) {
        const DWORD error = ::GetLastError();
        ::MoveFileExW(aside.c_str(), target.c_str(), 0);
        return error;
    }
    ::DeleteFileW(aside.c_str());
    return ERROR_SUCCESS;
}

// Renames the temporary file over the target, in one step where nobody holds
// the target open. The errno of the last failure, else 0.
int moveIntoPlace(const std::wstring& temporary, const std::wstring& target, Durability durability)
{
    const DWORD flags =
        MOVEFILE_REPLACE_EXISTING | (durability == Durability::Flushed ? MOVEFILE_WRITE_THROUGH : 0);
    for (int attempt = 1;; ++attempt) {
        if (::MoveFileExW(temporary.c_str(), target.c_str(), flags))
            return 0;
        DWORD error = ::GetLastError();
        if (error == ERROR_ACCESS_DENIED || error == ERROR_SHARING_VIOLATION)
            error = replaceHeldFile(temporary, target, flags);
        if (error == ERROR_SUCCESS)
            return 0;
        if (errnoFromWindows(error) != EBUSY || attempt == kAttempts)
            return errnoFromWindows(error);
        std::this_thread::sleep_for(kPause);
    }
}

FileWrite replace(const std::filesystem::path& link, std::string_view content, Durability durability)
{
    const std::wstring file = linkTarget(widePath(pathText(link)));
    if (file.starts_with(LR"(\\.\)"))
        return failure(0, FileType::Device);
    DWORD attributes = ::GetFileAttributesW(file.c_str());
    if (attributes == INVALID_FILE_ATTRIBUTES) {
        if (const DWORD error = ::GetLastError(); error != ERROR_FILE_NOT_FOUND)
            return failure(errnoFromWindows(error));
        attributes = FILE_ATTRIBUTE_NORMAL;
    } else if (attributes & FILE_ATTRIBUTE_DIRECTORY) {
        return failure(0, FileType::Directory);
    } else if (attributes & FILE_ATTRIBUTE_READONLY) {
        return failure(EACCES); // as Windows itself refuses to replace it
    }
    removeAbandoned(file, kTemporaryInfix);
    removeAbandoned(file, kAsideInfix);

    const std::wstring temporary =
        file + std::wstring(kTemporaryInfix) + std::to_wstring(::GetCurrentProcessId());
    const DWORD kept = attributes & kKeptAttributes;
    FileHandle written(::CreateFileW(temporary.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_ALWAYS,
                                     kept != 0 ? kept : FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!written)
        return failure(creationErrno(temporary));
    int error = writeAndClose(std::move(written), content, durability);
    if (error == 0)
        error = moveIntoPlace(temporary, file, durability);
    if (error != 0) {
        ::DeleteFileW(temporary.c_str());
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
        log.failure("Cannot write " + pathText(file) + ": " + faultLogText(written.fault));
    return written;
}

FileLock::FileLock(const std::filesystem::path& lockFile)
{
    FileHandle file(::CreateFileW(widePath(pathText(lockFile)).c_str(), GENERIC_READ | GENERIC_WRITE,
                                  kShareAll, nullptr, OPEN_ALWAYS, FILE_ATTRIBUTE_NORMAL, nullptr));
    if (!file) {
        error_ = lastErrno();
        return;
    }
    // Waits while another holder has it.
    OVERLAPPED whole{};
    if (!::LockFileEx(file.get(), LOCKFILE_EXCLUSIVE_LOCK, 0, MAXDWORD, MAXDWORD, &whole)) {
        error_ = lastErrno();
        return;
    }
    // The lock is kept as a C runtime descriptor, as on Linux, which owns the handle from here on.
    fd_ = ::_open_osfhandle(reinterpret_cast<intptr_t>(file.get()), _O_RDWR);
    if (fd_ < 0)
        error_ = EMFILE;
    else
        file.release();
}

FileLock::~FileLock()
{
    if (fd_ < 0)
        return;
    OVERLAPPED whole{};
    ::UnlockFileEx(reinterpret_cast<HANDLE>(::_get_osfhandle(fd_)), 0, MAXDWORD, MAXDWORD, &whole);
    ::_close(fd_);
}

} // namespace velunor
