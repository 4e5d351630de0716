#include "platform/FolderCopy.h"

#include "platform/FileSystem.h"

#include <filesystem>
#include <system_error>

namespace velunor {

bool createFolder(std::string_view path)
{
    std::error_code error;
    return std::filesystem::create_directory(toPath(path), error) && !error;
}

bool copyFilesOfFolder(std::string_view source, std::string_view destination, Log& log)
{
    namespace fs = std::filesystem;
    const fs::path target = toPath(destination);
    bool allCopied = true;
    std::error_code error;
    for (fs::directory_iterator it(toPath(source), error), end; !error && it != end; it.increment(error)) {
        std::error_code fileError;
        if (!it->is_regular_file(fileError))
            continue;
        fs::copy_file(it->path(), target / it->path().filename(), fs::copy_options::overwrite_existing,
                      fileError);
        if (fileError) {
            log.failure("Cannot copy " + it->path().string() + " to " + std::string(destination) + ": " +
                        fileError.message());
            allCopied = false;
        }
    }
    if (error)
        log.failure("Cannot list " + std::string(source) + ": " + error.message());
    return allCopied && !error;
}

} // namespace velunor
