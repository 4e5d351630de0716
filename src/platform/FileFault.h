#pragma once
// Why a file could not be read or written: an errno value, or a path that
// names something other than a regular file.

#include "services/FileFault.h"

#include <string>

namespace velunor {

// The type of a file from its stat mode.
FileType fileTypeOf(unsigned mode);

// For the user, in German: "Kein Speicherplatz mehr auf dem Datenträger".
std::string faultText(const FileFault& fault);

// For the log: the system's errno text, or the type.
std::string faultLogText(const FileFault& fault);

} // namespace velunor
