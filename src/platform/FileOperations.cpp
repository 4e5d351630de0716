#include "platform/FileOperations.h"

#include "platform/FileSystem.h"

#include <filesystem>
#include <string>
#include <system_error>

namespace velunor {
namespace {

// False after logging what failed, when `error` holds a failure.
bool logged(const std::error_code& error, Log& log, std::string_view what)
{
    if (!error)
        return true;
    log.failure(std::string(what) + ": " + error.message());
    return false;
}

} // namespace

bool copyFile(std::string_view from, std::string_view to, Log& log)
{
    std::error_code error;
    const bool copied = std::filesystem::copy_file(toPath(from), toPath(to),
                                                   std::filesystem::copy_options::overwrite_existing, error);
    return logged(error, log, "Cannot copy " + std::string(from) + " to " + std::string(to)) && copied;
}

bool removeFile(std::string_view path, Log& log)
{
    std::error_code error;
    const bool removed = std::filesystem::remove(toPath(path), error);
    return logged(error, log, "Cannot remove " + std::string(path)) && removed;
}

bool removeEmptyFolder(std::string_view path, Log& log)
{
    // Something put there meanwhile keeps the folder: that is no failure.
    if (!folderIsEmpty(path))
        return false;
    std::error_code error;
    const bool removed = std::filesystem::remove(toPath(path), error);
    return logged(error, log, "Cannot remove the folder " + std::string(path)) && removed;
}

bool folderExists(std::string_view path)
{
    std::error_code error;
    return !path.empty() && std::filesystem::is_directory(toPath(path), error);
}

bool folderIsEmpty(std::string_view path)
{
    std::error_code error;
    return folderExists(path) && std::filesystem::is_empty(toPath(path), error) && !error;
}

bool createFolders(std::string_view path, Log& log)
{
    std::error_code error;
    std::filesystem::create_directories(toPath(path), error);
    return logged(error, log, "Cannot create the folder " + std::string(path)) &&
        std::filesystem::is_directory(toPath(path), error);
}

bool makeExecutable(std::string_view path, Log& log)
{
    using std::filesystem::perms;
    std::error_code error;
    const perms current = std::filesystem::status(toPath(path), error).permissions();
    if (!logged(error, log, "Cannot mark " + std::string(path) + " executable"))
        return false;
    perms execute = perms::owner_exec;
    if ((current & perms::group_read) != perms::none)
        execute |= perms::group_exec;
    if ((current & perms::others_read) != perms::none)
        execute |= perms::others_exec;
    std::filesystem::permissions(toPath(path), execute, std::filesystem::perm_options::add, error);
    return logged(error, log, "Cannot mark " + std::string(path) + " executable");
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
