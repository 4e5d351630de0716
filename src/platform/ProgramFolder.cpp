#include "platform/ProgramFolder.h"

#include "platform/FileOperations.h"
#include "platform/FileSystem.h"

#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace velunor {
namespace {

constexpr std::string_view kFolderName = "Velunor_LE";

bool writable(std::string_view folder)
{
    return ::access(std::string(folder).c_str(), W_OK) == 0;
}

std::string absoluteVariable(const EnvironmentLookup& environment, std::string_view name)
{
    std::optional<std::string> value = environment ? environment(name) : std::nullopt;
    return value && value->starts_with('/') ? *value : std::string();
}

// Copies the shipped files that the folder lacks; a failed copy does not stop the others.
void seed(std::string_view shared, std::string_view folder, Log& log)
{
    namespace fs = std::filesystem;
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(fs::path(shared), error)) {
        std::error_code typeError;
        if (!entry.is_regular_file(typeError))
            continue;
        const fs::path target = fs::path(folder) / entry.path().filename();
        std::error_code copyError;
        fs::copy_file(entry.path(), target, fs::copy_options::skip_existing, copyError);
        if (copyError)
            log.failure("Cannot copy " + entry.path().string() + " to " + target.string() + ": " +
                        copyError.message());
    }
    if (error)
        log.failure("Cannot read " + std::string(shared) + ": " + error.message());
}

} // namespace

std::string sharedDataFolder(std::string_view executableFolder)
{
    const std::filesystem::path shared =
        std::filesystem::path(executableFolder) / ".." / "share" / kFolderName;
    return shared.lexically_normal().string();
}

std::string userDataFolder(const EnvironmentLookup& environment)
{
    std::string data = absoluteVariable(environment, "XDG_DATA_HOME");
    if (data.empty()) {
        const std::string home = absoluteVariable(environment, "HOME");
        if (home.empty())
            return {};
        data = joinPath(joinPath(home, ".local"), "share");
    }
    return joinPath(data, kFolderName);
}

std::string prepareProgramFolder(std::string_view executableFolder, const EnvironmentLookup& environment,
                                 Log& log)
{
    const std::string shared = sharedDataFolder(executableFolder);
    // Root may write to /usr/bin, and an install into ~/.local has a writable bin
    // folder too: the shared files beside it tell an installed program apart.
    const bool installed = folderExists(shared);
    if (writable(executableFolder) && !installed)
        return std::string(executableFolder);

    const std::string folder = userDataFolder(environment);
    if (folder.empty() || !createFolders(folder)) {
        log.failure("Cannot create the program folder " + (folder.empty() ? "(no HOME)" : folder));
        return std::string(executableFolder);
    }
    if (installed)
        seed(shared, folder, log);
    return folder;
}

} // namespace velunor
