#pragma once
// The names of dated backups: a copy of the program folder before a package
// unpacks, and a tip file's former content before the sample replaces it.

#include "services/Services.h"

#include <string>
#include <string_view>

namespace velunor {

// "Velunor_LE_Sicherungskopie Mo 02-12-2002 14.05.09": weekday from the locale,
// date and time to the second.
std::string backupFolderName(const LocalTime& time, const Locale& locale);

// "TIPP_DES_TAGES_Sicherungskopie Mo 02-12-2002 14.05.09.TXT": the file's name
// with the same mark before its extension, so that it opens as a tip file of its kind.
std::string backupFileName(std::string_view fileName, const LocalTime& time, const Locale& locale);

} // namespace velunor
