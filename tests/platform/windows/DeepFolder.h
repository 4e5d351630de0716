#pragma once
// A folder whose path is longer than the old limit of 260 characters,
// removed with everything in it; std::filesystem can reach neither.

#include "platform/windows/WideText.h"

#include <string>
#include <string_view>

#include <windows.h>

namespace velunor::test {

class DeepFolder {
public:
    // Below `base`, `part` after `part` until the path is long enough.
    DeepFolder(std::string base, std::string_view part) : top_(base + '\\' + std::string(part)), path_(top_)
    {
        ::CreateDirectoryW(widePath(path_).c_str(), nullptr);
        while (path_.size() <= 300) {
            path_ += '\\' + std::string(part);
            ::CreateDirectoryW(widePath(path_).c_str(), nullptr);
        }
    }
    ~DeepFolder() { removeTree(widePath(top_)); }
    DeepFolder(const DeepFolder&) = delete;
    DeepFolder& operator=(const DeepFolder&) = delete;

    const std::string& path() const { return path_; }

private:
    static void removeTree(const std::wstring& folder)
    {
        WIN32_FIND_DATAW found{};
        const HANDLE search = ::FindFirstFileW((folder + L"\\*").c_str(), &found);
        if (search != INVALID_HANDLE_VALUE) {
            do {
                const std::wstring name = found.cFileName;
                if (name == L"." || name == L"..")
                    continue;
                if (found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY)
                    removeTree(folder + L'\\' + name);
                else
                    ::DeleteFileW((folder + L'\\' + name).c_str());
            } while (::FindNextFileW(search, &found));
            ::FindClose(search);
        }
        ::RemoveDirectoryW(folder.c_str());
    }

    std::string top_;
    std::string path_;
};

} // namespace velunor::test
