#pragma once
// The file-system service on the disks of the system the program runs on.

#include "services/FileSystem.h"
#include "services/Log.h"

namespace velunor {

// The one instance; its changes log their failures to `log`, the first log
// it is given.
FileSystem& localFileSystem(Log& log = noLog());

} // namespace velunor
