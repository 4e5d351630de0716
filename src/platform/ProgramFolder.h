#pragma once
// Where the program keeps its tip files, sample file, scratch file, help copy
// and backups: beside the executable when it may write there, else a folder of
// the user's own, given the shipped files at first start.

#include "services/Environment.h"
#include "services/Log.h"

#include <string>
#include <string_view>

namespace velunor {

// The shipped files of an installed program, relative to its executable's folder.
std::string sharedDataFolder(std::string_view executableFolder);

// $XDG_DATA_HOME/Velunor_LE, or ~/.local/share/Velunor_LE; empty when
// neither variable holds an absolute path.
std::string userDataFolder(const EnvironmentLookup& environment);

// The folder of the executable when it is writable and not an installed
// program's (one with shared files beside it). Otherwise the user's data
// folder, created when missing and given every shipped file it lacks; a file
// already there is never replaced. Falls back to the executable's folder
// when the user's folder cannot be made.
std::string prepareProgramFolder(std::string_view executableFolder, const EnvironmentLookup& environment,
                                 Log& log);

} // namespace velunor
