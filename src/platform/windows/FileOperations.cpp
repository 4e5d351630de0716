#include "platform/FileOperations.h"

#include "platform/windows/FileHandle.h"
#include "platform/windows/FolderCreation.h"
#include "platform/windows/SystemError.h"
#include "platform/windows/WideText.h"

#include <cerrno>
#include <string>

namespace velunor {
namespace {

// False after logging what failed, when `error` holds a failure.
bool logged(int error, Log& log, std::string_view what)
{
    if (error == 0)
        return true;
    log.failure(std::string(what) + ": " + errnoLogText(error));
    return false;
}

DWORD attributesOf(std::string_view path)
{
    return path.empty() ? INVALID_FILE_ATTRIBUTES : ::GetFileAttributesW(widePath(path).c_str());
}

bool isMissing(DWORD error)
{
    return error == ERROR_FILE_NOT_FOUND || error == ERROR_PATH_NOT_FOUND;
}

// Creates the folder after the folders above it; the errno of a failure, else 0.
int createFolderChain(const std::wstring& folder)
{
    if (::CreateDirectoryW(folder.c_str(), nullptr))
        return 0;
    const DWORD error = ::GetLastError();
    if (error == ERROR_ALREADY_EXISTS) {
        const DWORD attributes = ::GetFileAttributesW(folder.c_str());
        return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) ? 0 : ENOTDIR;
    }
    const std::wstring::size_type separator = folder.rfind(L'\\');
    // Nothing above a drive or share to create.
    if (error != ERROR_PATH_NOT_FOUND || separator == std::wstring::npos || separator == 0 ||
        folder[separator - 1] == L':' || folder[separator - 1] == L'?')
        return errnoFromWindows(error);
    if (const int above = createFolderChain(folder.substr(0, separator)); above != 0)
        return above;
    return ::CreateDirectoryW(folder.c_str(), nullptr) ? 0 : lastErrno();
}

} // namespace

bool copyFile(std::string_view from, std::string_view to, Log& log)
{
    if (::CopyFileW(widePath(from).c_str(), widePath(to).c_str(), FALSE))
        return true;
    return logged(lastErrno(), log, "Cannot copy " + std::string(from) + " to " + std::string(to));
}

bool removeFile(std::string_view path, Log& log)
{
    if (::DeleteFileW(widePath(path).c_str()))
        return true;
    const DWORD error = ::GetLastError();
    return !isMissing(error) && logged(errnoFromWindows(error), log, "Cannot remove " + std::string(path));
}

bool removeEmptyFolder(std::string_view path, Log& log)
{
    // Something put there meanwhile keeps the folder: that is no failure.
    if (!folderIsEmpty(path))
        return false;
    return ::RemoveDirectoryW(widePath(path).c_str()) ||
        logged(lastErrno(), log, "Cannot remove the folder " + std::string(path));
}

bool folderExists(std::string_view path)
{
    const DWORD attributes = attributesOf(path);
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY);
}

bool folderIsEmpty(std::string_view path)
{
    if (!folderExists(path))
        return false;
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW((widePath(path) + L"\\*").c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return ::GetLastError() == ERROR_FILE_NOT_FOUND;
    bool empty = true;
    do {
        const std::wstring_view name = found.cFileName;
        empty = name == L"." || name == L"..";
    } while (empty && ::FindNextFileW(search, &found));
    ::FindClose(search);
    return empty;
}

int createFolderAndParents(std::string_view path)
{
    return path.empty() ? ENOENT : createFolderChain(widePath(path));
}

bool createFolders(std::string_view path, Log& log)
{
    return logged(createFolderAndParents(path), log, "Cannot create the folder " + std::string(path)) &&
        folderExists(path);
}

// Windows runs a file by its extension: there is nothing to mark, only to find.
bool makeExecutable(std::string_view path, Log& log)
{
    const int error = attributesOf(path) == INVALID_FILE_ATTRIBUTES ? lastErrno() : 0;
    return logged(path.empty() ? ENOENT : error, log, "Cannot mark " + std::string(path) + " executable");
}

std::optional<std::chrono::system_clock::time_point> lastModified(std::string_view path)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (path.empty() || !::GetFileAttributesExW(widePath(path).c_str(), GetFileExInfoStandard, &data))
        return std::nullopt;
    return timePointOf(data.ftLastWriteTime);
}

} // namespace velunor
