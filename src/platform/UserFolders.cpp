#include "platform/UserFolders.h"

#include "platform/FileSystem.h"
#include "platform/LocalFiles.h"
#include "reading/FileContent.h"

#include <string_view>

namespace velunor {
namespace {

std::optional<std::string> absoluteVariable(const EnvironmentLookup& environment, std::string_view name)
{
    if (!environment)
        return std::nullopt;
    std::optional<std::string> value = environment(name);
    if (!value || value->empty() || value->front() != '/')
        return std::nullopt;
    return value;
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

// An XDG base folder: the variable when it holds an absolute path, else its
// default below the home folder.
std::optional<std::string> baseFolder(const EnvironmentLookup& environment, std::string_view variable,
                                      std::string_view belowHome)
{
    if (auto folder = absoluteVariable(environment, variable))
        return folder;
    if (auto home = absoluteVariable(environment, "HOME"))
        return joinPath(*home, belowHome);
    return std::nullopt;
}

} // namespace

std::optional<std::string> configFolder(const EnvironmentLookup& environment)
{
    return baseFolder(environment, "XDG_CONFIG_HOME", ".config");
}

std::optional<std::string> cacheFolder(const EnvironmentLookup& environment)
{
    return baseFolder(environment, "XDG_CACHE_HOME", ".cache");
}

std::optional<std::string> desktopFolder(const EnvironmentLookup& environment)
{
    const std::optional<std::string> home = absoluteVariable(environment, "HOME");
    std::optional<std::string> folder;
    if (const auto config = configFolder(environment)) {
        // A file that fails halfway is not trusted: a cut line could name a wrong folder.
        if (const FileContent dirs = readFileContent(localFiles(), joinPath(*config, "user-dirs.dirs"));
            dirs.error == 0) {
            std::string_view rest = dirs.bytes;
            while (!rest.empty()) {
                const std::size_t end = rest.find('\n');
                // The last valid line wins, as in xdg-user-dirs itself.
                if (auto entry = desktopFolderIn(rest.substr(0, end), home))
                    folder = std::move(entry);
                rest = end == std::string_view::npos ? std::string_view{} : rest.substr(end + 1);
            }
        }
    }
    if (!folder && home)
        folder = joinPath(*home, "Desktop");
    return folder;
}

std::optional<std::string> autostartFolder(const EnvironmentLookup& environment)
{
    if (auto config = configFolder(environment))
        return joinPath(*config, "autostart");
    return std::nullopt;
}

} // namespace velunor
