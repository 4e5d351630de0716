#pragma once
// Where the desktop keeps the user's desktop and autostart folders.

#include "platform/Environment.h"

#include <optional>
#include <string>

namespace velunor {

// $XDG_CONFIG_HOME, or ~/.config when that is not set to an absolute path.
std::optional<std::string> configFolder(const EnvironmentLookup& environment);

// $XDG_CACHE_HOME, or ~/.cache when that is not set to an absolute path.
std::optional<std::string> cacheFolder(const EnvironmentLookup& environment);

// XDG_DESKTOP_DIR of user-dirs.dirs in the config folder, or ~/Desktop.
// Nothing when neither the file nor HOME tells.
std::optional<std::string> desktopFolder(const EnvironmentLookup& environment);

// The autostart folder of the config folder, whose entries the session starts at log-on.
std::optional<std::string> autostartFolder(const EnvironmentLookup& environment);

} // namespace velunor
