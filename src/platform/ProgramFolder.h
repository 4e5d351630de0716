#pragma once
// Where the program keeps its tip files, sample file and backups: beside the
// executable when it may write there, else a folder of the user's own, given
// the shipped tip files at first start.

#include "services/FileReading.h"
#include "services/KnownFolders.h"
#include "services/Log.h"

#include <string>
#include <string_view>

namespace velunor {

// The shipped files of an installed program, relative to its executable's folder.
std::string sharedDataFolder(std::string_view executableFolder);

struct PreparedFolder {
    std::string path;
    std::string problem; // what went wrong, for the user in German; empty when nothing did
    // Where the help page, the catechism page and the icon lie: they are read
    // there, never copied into the user's folder.
    std::string shippedFolder{};
    // An installed package's program, whose icon is in the desktop's icon theme.
    bool installed = false;
};

// The folder of the executable when it is writable and not an installed
// program's (one with shared files beside it). Otherwise the user's data
// folder, created when missing and given every shipped tip file it lacks, each
// written whole or not at all. A file already there is kept, unless it is
// shorter than the shipped one and still as the program wrote it (the record
// in the cache folder of `folders` tells), or empty with no record: then an interrupted
// copy left it, and it is written again. When the user's folder cannot be
// made, an installed program reads its shipped files where they lie.
PreparedFolder prepareProgramFolder(std::string_view executableFolder, const KnownFolders& folders,
                                    FileReading& files, Log& log);

} // namespace velunor
