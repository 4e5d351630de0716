#pragma once
// What the system says a path names, as the services tell it.

#include "services/FileFault.h"

namespace velunor {

// The type of a file from its stat mode.
FileType fileTypeOf(unsigned mode);

} // namespace velunor
