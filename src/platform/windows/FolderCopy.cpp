#include "platform/FolderCopy.h"

#include "platform/windows/SystemError.h"
#include "platform/windows/WideText.h"

#include <string>

#include <windows.h>

namespace velunor {

bool createFolder(std::string_view path)
{
    return !path.empty() && ::CreateDirectoryW(widePath(path).c_str(), nullptr);
}

bool copyFilesOfFolder(std::string_view source, std::string_view destination, Log& log)
{
    const std::wstring from = widePath(source) + L'\\';
    const std::wstring to = widePath(destination) + L'\\';
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileW((from + L'*').c_str(), &found);
    if (search == INVALID_HANDLE_VALUE) {
        log.failure("Cannot list " + std::string(source) + ": " + errnoLogText(lastErrno()));
        return false;
    }
    bool allCopied = true;
    do {
        if (found.dwFileAttributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE))
            continue;
        if (!::CopyFileW((from + found.cFileName).c_str(), (to + found.cFileName).c_str(), FALSE)) {
            log.failure("Cannot copy " + std::string(source) + '\\' + utf8Text(found.cFileName) + " to " +
                        std::string(destination) + ": " + errnoLogText(lastErrno()));
            allCopied = false;
        }
    } while (::FindNextFileW(search, &found));
    const DWORD error = ::GetLastError();
    ::FindClose(search);
    if (error != ERROR_NO_MORE_FILES) {
        log.failure("Cannot list " + std::string(source) + ": " + errnoLogText(errnoFromWindows(error)));
        return false;
    }
    return allCopied;
}

} // namespace velunor
