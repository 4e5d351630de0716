#include "platform/FileSystem.h"

#include <algorithm>
#include <filesystem>
#include <system_error>

namespace velunor {

bool fileExists(std::string_view path)
{
    if (path.empty())
        return false;
    std::error_code error;
    return std::filesystem::is_regular_file(toPath(path), error);
}

std::optional<std::uint64_t> fileLength(std::string_view path)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(toPath(path), error);
    if (error)
        return std::nullopt;
    return size;
}

std::string firstMatchingFile(std::string_view folder, std::string_view pattern)
{
    std::string best;
    std::error_code error;
    for (std::filesystem::directory_iterator it(toPath(folder), error), end; !error && it != end;
         it.increment(error)) {
        std::error_code typeError;
        if (!it->is_regular_file(typeError))
            continue;
        const std::string name = pathText(it->path().filename());
        if (matchesWildcard(name, pattern) && (best.empty() || name < best))
            best = name;
    }
    return best;
}

std::vector<std::string> namesInFolder(std::string_view folder)
{
    std::vector<std::string> names;
    std::error_code error;
    for (std::filesystem::directory_iterator it(toPath(folder), error), end; !error && it != end;
         it.increment(error)) {
        // Follows a link: a link to a folder is a folder, a broken one is listed.
        std::error_code typeError;
        if (!it->is_directory(typeError))
            names.push_back(pathText(it->path().filename()));
    }
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace velunor
