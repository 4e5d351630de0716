#include "platform/FileSystem.h"

#include <filesystem>
#include <system_error>

namespace velunor {

std::filesystem::path toPath(std::string_view path)
{
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
}

namespace {

std::size_t lastSeparator(std::string_view path)
{
    return path.find_last_of("/\\");
}

} // namespace

bool fileExists(std::string_view path)
{
    if (path.empty())
        return false;
    std::error_code error;
    return std::filesystem::is_regular_file(toPath(path), error);
}

std::string extensionName(std::string_view path)
{
    const std::string name = fileName(path);
    const std::size_t dot = name.rfind('.');
    return dot == std::string::npos ? std::string{} : name.substr(dot + 1);
}

std::string fileName(std::string_view path)
{
    const std::size_t separator = lastSeparator(path);
    return std::string(separator == std::string_view::npos ? path : path.substr(separator + 1));
}

std::string toLower(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

std::string joinPath(std::string_view folder, std::string_view name)
{
    std::string path(folder);
    path += '/';
    path += name;
    return path;
}

std::optional<std::uint64_t> fileLength(std::string_view path)
{
    std::error_code error;
    const auto size = std::filesystem::file_size(toPath(path), error);
    if (error)
        return std::nullopt;
    return size;
}

} // namespace velunor

namespace velunor {
namespace {

char lowerAscii(char c)
{
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool matchesWildcard(std::string_view name, std::string_view pattern)
{
    // Greedy matching with one backtrack point: linear in practice, never exponential.
    std::size_t n = 0, p = 0, starP = std::string_view::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && (pattern[p] == '?' || lowerAscii(pattern[p]) == lowerAscii(name[n]))) {
            ++n;
            ++p;
        } else if (p < pattern.size() && pattern[p] == '*') {
            starP = p++;
            starN = n;
        } else if (starP != std::string_view::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    while (p < pattern.size() && pattern[p] == '*')
        ++p;
    return p == pattern.size();
}

bool matchesFilterPatterns(std::string_view name, std::string_view patterns)
{
    while (true) {
        const std::size_t semicolon = patterns.find(';');
        const std::string_view pattern = patterns.substr(0, semicolon);
        const bool withoutExtension = pattern == "*." && name.find('.') == std::string_view::npos;
        if (pattern == "*.*" || withoutExtension || (!pattern.empty() && matchesWildcard(name, pattern)))
            return true;
        if (semicolon == std::string_view::npos)
            return false;
        patterns.remove_prefix(semicolon + 1);
    }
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
        const std::u8string name8 = it->path().filename().u8string();
        const std::string name(name8.begin(), name8.end());
        if (matchesWildcard(name, pattern) && (best.empty() || name < best))
            best = name;
    }
    return best;
}

} // namespace velunor
