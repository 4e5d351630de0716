// The user's folders on Linux: the XDG base directories, and the desktop
// from user-dirs.dirs as xdg-user-dirs writes it.

#include "platform/KnownFolderLookup.h"

#include "platform/FileSystem.h"
#include "platform/LocalFiles.h"
#include "reading/FileContent.h"

#include <cerrno>
#include <optional>
#include <string_view>

namespace velunor {
namespace {

// The name of the program's own folder in each base folder.
constexpr std::string_view kOwnFolder = "Velunor_LE";

// A relative path would name a different folder in every working folder, so
// the XDG rules ignore it, and so does HOME here.
std::optional<std::string> absoluteVariable(const EnvironmentLookup& environment, std::string_view name)
{
    if (!environment)
        return std::nullopt;
    std::optional<std::string> value = environment(name);
    if (!value || !value->starts_with('/'))
        return std::nullopt;
    return value;
}

// An XDG base folder: the variable when it holds an absolute path, else its
// default below the home folder; empty when neither tells.
std::string baseFolder(const EnvironmentLookup& environment, std::string_view variable,
                       const std::optional<std::string>& home, std::string_view belowHome)
{
    if (auto folder = absoluteVariable(environment, variable))
        return *folder;
    return home ? joinPath(*home, belowHome) : std::string();
}

std::string ownFolderIn(const std::string& base)
{
    return base.empty() ? std::string() : joinPath(base, kOwnFolder);
}

std::string_view skipBlanks(std::string_view text)
{
    while (!text.empty() && (text.front() == ' ' || text.front() == '\t'))
        text.remove_prefix(1);
    return text;
}

// One line of user-dirs.dirs, read the way xdg-user-dirs reads it:
// XDG_DESKTOP_DIR="$HOME/Schreibtisch" or an absolute path in quotes, with
// a backslash escaping the next character.
std::optional<std::string> desktopFolderIn(std::string_view line, const std::optional<std::string>& home)
{
    constexpr std::string_view kName = "XDG_DESKTOP_DIR";
    line = skipBlanks(line);
    if (!line.starts_with(kName))
        return std::nullopt;
    line = skipBlanks(line.substr(kName.size()));
    if (!line.starts_with('='))
        return std::nullopt;
    line = skipBlanks(line.substr(1));
    if (!line.starts_with('"'))
        return std::nullopt;
    line.remove_prefix(1);

    std::string folder;
    if (line.starts_with("$HOME/") || line.starts_with("$HOME\"")) {
        if (!home)
            return std::nullopt;
        folder = *home;
        line.remove_prefix(5);
    } else if (!line.starts_with('/')) {
        return std::nullopt;
    }
    for (std::size_t i = 0; i < line.size() && line[i] != '"'; ++i) {
        if (line[i] == '\\' && i + 1 < line.size())
            ++i;
        folder += line[i];
    }
    return folder;
}

// XDG_DESKTOP_DIR of user-dirs.dirs in the config folder, else ~/Desktop.
std::string desktopFolder(const std::string& config, const std::optional<std::string>& home)
{
    std::optional<std::string> folder;
    const FileContent dirs = config.empty()
        ? FileContent{{}, ENOENT}
        : readFileContent(localFiles(), joinPath(config, "user-dirs.dirs"));
    // A file that fails halfway is not trusted: a cut line could name a wrong folder.
    std::string_view rest = dirs.error == 0 ? std::string_view(dirs.bytes) : std::string_view();
    while (!rest.empty()) {
        const std::size_t end = rest.find('\n');
        // The last valid line wins, as in xdg-user-dirs itself.
        if (auto entry = desktopFolderIn(rest.substr(0, end), home))
            folder = std::move(entry);
        rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
    }
    if (!folder && home)
        folder = joinPath(*home, "Desktop");
    return folder.value_or(std::string());
}

} // namespace

KnownFolders findKnownFolders(const EnvironmentLookup& environment)
{
    const std::optional<std::string> home = absoluteVariable(environment, "HOME");
    const std::string config = baseFolder(environment, "XDG_CONFIG_HOME", home, ".config");
    return {
        .settings = ownFolderIn(config),
        .data = ownFolderIn(baseFolder(environment, "XDG_DATA_HOME", home, ".local/share")),
        .cache = ownFolderIn(baseFolder(environment, "XDG_CACHE_HOME", home, ".cache")),
        .desktop = desktopFolder(config, home),
        .autostart = config.empty() ? std::string() : joinPath(config, "autostart"),
        .userUnits = config.empty() ? std::string() : joinPath(config, "systemd/user"),
    };
}

} // namespace velunor
