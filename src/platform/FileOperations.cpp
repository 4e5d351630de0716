#include "platform/FileOperations.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace velunor {
namespace {

std::filesystem::path toPath(std::string_view path)
{
    return std::filesystem::path(std::u8string(path.begin(), path.end()));
}

} // namespace

bool copyFile(std::string_view from, std::string_view to)
{
    std::error_code error;
    return std::filesystem::copy_file(toPath(from), toPath(to),
                                      std::filesystem::copy_options::overwrite_existing, error) &&
        !error;
}

bool removeFile(std::string_view path)
{
    std::error_code error;
    return std::filesystem::remove(toPath(path), error) && !error;
}

bool folderExists(std::string_view path)
{
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(toPath(path), error);
}

bool createFolders(std::string_view path)
{
    std::error_code error;
    std::filesystem::create_directories(toPath(path), error);
    return !error && std::filesystem::is_directory(toPath(path), error);
}

bool makeExecutable(std::string_view path)
{
    using std::filesystem::perms;
    std::error_code error;
    const perms current = std::filesystem::status(toPath(path), error).permissions();
    if (error)
        return false;
    perms execute = perms::owner_exec;
    if ((current & perms::group_read) != perms::none)
        execute |= perms::group_exec;
    if ((current & perms::others_read) != perms::none)
        execute |= perms::others_exec;
    std::filesystem::permissions(toPath(path), execute, std::filesystem::perm_options::add, error);
    return !error;
}

std::optional<std::chrono::system_clock::time_point> lastModified(std::string_view path)
{
    std::error_code error;
    const auto time = std::filesystem::last_write_time(toPath(path), error);
    if (error)
        return std::nullopt;
    return std::chrono::time_point_cast<std::chrono::system_clock::duration>(
        std::chrono::file_clock::to_sys(time));
}

} // namespace velunor
