// Where the program keeps its tip files on Windows: beside the program, as
// it always has, where the user may write there; for a program installed
// under "Program Files", the user's own folder, given the shipped tip files.

#include "platform/ProgramFolder.h"

#include "faults/FaultTexts.h"
#include "platform/FileSystem.h"
#include "platform/ShippedFiles.h"
#include "platform/windows/FolderCreation.h"
#include "platform/windows/WideText.h"

#include <string>

#include <windows.h>

namespace velunor {
namespace {

// A folder's read-only attribute says nothing on Windows, its rights are
// not told plainly: whether a file can be made there is found by trying.
bool writable(std::string_view folder)
{
    const std::wstring probe =
        widePath(folder) + L"\\velunor-" + std::to_wstring(::GetCurrentProcessId()) + L".probe";
    const HANDLE file = ::CreateFileW(probe.c_str(), GENERIC_WRITE, 0, nullptr, CREATE_NEW,
                                      FILE_ATTRIBUTE_TEMPORARY | FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return false;
    ::CloseHandle(file);
    return true;
}

} // namespace

std::string sharedDataFolder(std::string_view executableFolder)
{
    return std::string(executableFolder);
}

PreparedFolder prepareProgramFolder(std::string_view executableFolder, const KnownFolders& folders,
                                    FileReading& files, Log& log)
{
    // The help pages are read beside the program, wherever the tip files are.
    const std::string shippedFolder(executableFolder);
    if (writable(executableFolder))
        return {std::string(executableFolder), {}, shippedFolder};

    const std::string& folder = folders.data;
    const int error = folder.empty() ? 0 : createFolderAndParents(folder);
    if (folder.empty() || error != 0) {
        const std::string reason =
            folder.empty() ? "Windows nennt keinen Ordner für die Daten des Benutzers" : faultText({error});
        log.failure("Cannot create the program folder " + (folder.empty() ? "(none known)" : folder) + ": " +
                    (folder.empty() ? "the shell knows no application data folder" : faultLogText({error})));
        // The shipped files can still be read where they lie.
        return {std::string(executableFolder),
                "Der Ordner für die Tippdateien " + (folder.empty() ? std::string() : folder + " ") +
                    "kann nicht angelegt werden: " + reason +
                    ". Gezeigt werden die mitgelieferten Tippdateien.",
                shippedFolder};
    }
    // The program, its libraries and its icon lie there too: only the tip files are the user's.
    return {folder, seedShippedFiles(executableFolder, folder, folders.cache, isShippedTipFile, files, log),
            shippedFolder};
}

} // namespace velunor
