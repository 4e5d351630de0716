#pragma once
// The shipped tip files, given to a folder of the user's own: each file it
// lacks is copied whole or not at all, and a failed copy does not stop the
// others. A file already there is kept, unless it is shorter than the
// shipped one and still as the program wrote it (the record in the cache
// folder tells), or empty with no record: then an interrupted copy left it,
// and it is written again.

#include "services/FileReading.h"
#include "services/Log.h"

#include <functional>
#include <string>
#include <string_view>

namespace velunor {

// Whether a shipped file is a tip file, which becomes the user's to change.
// The help pages and the icon are not: they are read where they were
// installed, so that an update reaches them.
bool isShippedTipFile(std::string_view name);

// Copies the regular files of `shared` whose names `isShipped` takes into
// `folder`. Returns the first failure, for the user in German; empty when
// nothing failed.
std::string seedShippedFiles(std::string_view shared, std::string_view folder, std::string_view cacheFolder,
                             const std::function<bool(std::string_view name)>& isShipped, FileReading& files,
                             Log& log);

} // namespace velunor
