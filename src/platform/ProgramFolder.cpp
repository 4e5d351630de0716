#include "platform/ProgramFolder.h"

#include "faults/FaultTexts.h"
#include "platform/FileFault.h"
#include "platform/FileSystem.h"
#include "platform/ShippedFiles.h"

#include <filesystem>
#include <system_error>

#include <unistd.h>

namespace velunor {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kFolderName = "Velunor_LE";

bool writable(std::string_view folder)
{
    return ::access(std::string(folder).c_str(), W_OK) == 0;
}

} // namespace

std::string sharedDataFolder(std::string_view executableFolder)
{
    const fs::path shared = fs::path(executableFolder) / ".." / "share" / kFolderName;
    return shared.lexically_normal().string();
}

PreparedFolder prepareProgramFolder(std::string_view executableFolder, const KnownFolders& folders,
                                    FileReading& files, Log& log)
{
    const std::string shared = sharedDataFolder(executableFolder);
    // Root may write to /usr/bin, and an install into ~/.local has a writable bin
    // folder too: the shared files beside it tell an installed program apart.
    std::error_code error;
    const bool installed = fs::is_directory(fs::path(shared), error);
    const std::string shippedFolder = installed ? shared : std::string(executableFolder);
    if (writable(executableFolder) && !installed)
        return {std::string(executableFolder), {}, shippedFolder};

    const std::string& folder = folders.data;
    error.clear();
    if (!folder.empty()) {
        fs::create_directories(toPath(folder), error);
        if (!error && !fs::is_directory(toPath(folder), error) && !error)
            error = std::make_error_code(std::errc::not_a_directory);
    }
    if (folder.empty() || error) {
        const std::string reason = folder.empty() ? "HOME ist nicht gesetzt" : faultText({error.value()});
        log.failure("Cannot create the program folder " + (folder.empty() ? "(no HOME)" : folder) + ": " +
                    (folder.empty() ? "HOME is not set" : error.message()));
        // The shipped files can still be read where they lie.
        return {shippedFolder,
                "Der Ordner für die Tippdateien " + (folder.empty() ? std::string() : folder + " ") +
                    "kann nicht angelegt werden: " + reason + ". Gezeigt werden die " +
                    (installed ? "mitgelieferten Tippdateien." : "Tippdateien beim Programm."),
                shippedFolder, installed};
    }
    if (!installed)
        return {folder, {}, shippedFolder};
    return {folder, seedShippedFiles(shared, folder, folders.cache, isShippedTipFile, files, log),
            shippedFolder, true};
}

} // namespace velunor
