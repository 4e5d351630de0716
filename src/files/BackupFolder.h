#pragma once
// The name of the dated folder that keeps a copy of the program folder.

#include "services/Services.h"

#include <string>

namespace velunor {

// "Velunor_LE_Sicherungskopie Mo 02-12-2002 14.05.09": weekday from the locale,
// date and time to the second.
std::string backupFolderName(const LocalTime& time, const Locale& locale);

} // namespace velunor
