#include "platform/FileSystem.h"

#include "platform/windows/WideText.h"

#include <windows.h>

#include <algorithm>

namespace velunor {
namespace {

// What the path names, following a link to its file; nothing when it names nothing.
bool attributesOf(std::string_view path, WIN32_FILE_ATTRIBUTE_DATA& data)
{
    return !path.empty() && ::GetFileAttributesExW(widePath(path).c_str(), GetFileExInfoStandard, &data);
}

bool isRegular(DWORD attributes)
{
    return !(attributes & (FILE_ATTRIBUTE_DIRECTORY | FILE_ATTRIBUTE_DEVICE));
}

} // namespace

bool fileExists(std::string_view path)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    // A device name ("NUL", "COM1") is no file, though Windows finds it in every folder.
    return attributesOf(path, data) && isRegular(data.dwFileAttributes) &&
        !widePath(path).starts_with(LR"(\\.\)");
}

std::optional<std::uint64_t> fileLength(std::string_view path)
{
    WIN32_FILE_ATTRIBUTE_DATA data{};
    if (!attributesOf(path, data))
        return std::nullopt;
    return (std::uint64_t{data.nFileSizeHigh} << 32) | data.nFileSizeLow;
}

std::string firstMatchingFile(std::string_view folder, std::string_view pattern)
{
    std::string best;
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileExW((widePath(folder) + L"\\*").c_str(), FindExInfoBasic, &found,
                                             FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (search == INVALID_HANDLE_VALUE)
        return best;
    do {
        if (!isRegular(found.dwFileAttributes))
            continue;
        // Matched by the program's own rule: Windows' wildcards also match the short 8.3 names.
        const std::string name = utf8Text(found.cFileName);
        if (matchesWildcard(name, pattern) && (best.empty() || name < best))
            best = name;
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    return best;
}

std::vector<std::string> namesInFolder(std::string_view folder)
{
    std::vector<std::string> names;
    WIN32_FIND_DATAW found{};
    const HANDLE search = ::FindFirstFileExW((widePath(folder) + L"\\*").c_str(), FindExInfoBasic, &found,
                                             FindExSearchNameMatch, nullptr, FIND_FIRST_EX_LARGE_FETCH);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            names.push_back(utf8Text(found.cFileName));
    } while (::FindNextFileW(search, &found));
    ::FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace velunor
