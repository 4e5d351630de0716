#pragma once
// Copying the files of one folder into another, as a backup copy needs it.

#include "services/Log.h"

#include <string_view>

namespace velunor {

// Creates the folder; false when it could not be made or was there already.
bool createFolder(std::string_view path);

// Copies every regular file of `source`, no subfolders, into `destination`,
// replacing files of the same name there. A file that cannot be copied does
// not stop the others and is logged; true when every file was copied.
[[nodiscard]] bool copyFilesOfFolder(std::string_view source, std::string_view destination,
                                     Log& log = noLog());

} // namespace velunor
