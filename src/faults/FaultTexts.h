#pragma once
// Why a file could not be read or written, in words.

#include "services/FileFault.h"

#include <string>

namespace velunor {

// For the user, in German: "Kein Speicherplatz mehr auf dem Datenträger".
std::string faultText(const FileFault& fault);

// For the log: the system's errno text, or the type.
std::string faultLogText(const FileFault& fault);

// The system's text for an errno value, for log lines ("Permission denied").
std::string errnoText(int error);

} // namespace velunor
