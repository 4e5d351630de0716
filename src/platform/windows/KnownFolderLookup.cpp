#include "platform/KnownFolderLookup.h"

#include "platform/windows/WideText.h"

#include <windows.h>

#include <knownfolders.h>
#include <shlobj.h>

namespace velunor {
namespace {

constexpr std::string_view kFolderName = "Velunor_LE";

// The folder as the shell knows it for this user; empty when it does not tell.
std::string knownFolder(const KNOWNFOLDERID& id)
{
    PWSTR path = nullptr;
    std::string folder;
    if (SUCCEEDED(::SHGetKnownFolderPath(id, KF_FLAG_DEFAULT, nullptr, &path)))
        folder = utf8Text(path);
    ::CoTaskMemFree(path);
    return folder;
}

std::string below(const std::string& folder, std::string_view name)
{
    return folder.empty() ? std::string() : folder + '\\' + std::string(name);
}

} // namespace

// The environment has no say on Windows: the shell knows the folders, also
// where a user has moved them.
KnownFolders findKnownFolders(const EnvironmentLookup&)
{
    const std::string roaming = below(knownFolder(FOLDERID_RoamingAppData), kFolderName);
    return {roaming,
            roaming,
            below(knownFolder(FOLDERID_LocalAppData), kFolderName),
            knownFolder(FOLDERID_Desktop),
            knownFolder(FOLDERID_Startup),
            {}}; // no systemd: no user units
}

} // namespace velunor
