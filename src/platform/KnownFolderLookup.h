#pragma once
// The one rule that finds the user's folders on this system.

#include "services/Environment.h"
#include "services/KnownFolders.h"

namespace velunor {

// Linux: the XDG base directories and user-dirs.dirs, from this environment.
// Windows: the known folders of the user running the program.
KnownFolders findKnownFolders(const EnvironmentLookup& environment);

} // namespace velunor
