#pragma once
// Keeping an entry in a favourites file so that running copies of the
// program and a crash lose nothing. Every keeper takes the favourites' lock,
// reads the file as it is then, and adds the entry at the end. Before the
// file is touched, a note beside it says how long it was; a keeper that dies
// while it writes leaves the note, and the next keeper cuts the torn end off
// before it reads. The file is never rewritten whole, except an RTF document
// that this program did not write or whose tables grow.

#include "services/FileFault.h"
#include "services/FileSystem.h"
#include "services/Log.h"

#include <functional>
#include <string>
#include <string_view>

namespace velunor {

enum class FavouriteKind { Text, Rtf };

// The points between the steps of a keeping, for a test to act at.
enum class KeepStep { Locked, Checked, Noted, HalfWritten, Written, Done };

struct FavouriteKeeping {
    FileSystem& files;
    Log& log;
    // Called between pieces of the search, so that the window answers.
    std::function<void()> yield{};
    std::function<void(KeepStep)> reached{};
};

struct KeepResult {
    enum class Outcome { Kept, AlreadyKept, Unreadable, Unwritable };
    Outcome outcome = Outcome::Kept;
    FileFault fault{};
};

KeepResult keepFavourite(std::string_view file, FavouriteKind kind, std::string_view entry,
                         const FavouriteKeeping& keeping);

// The files beside a favourites file that the keeping uses; hidden, so that
// the open dialog does not offer them as tip files.
std::string favouritesLockFile(std::string_view file);
std::string favouritesNoteFile(std::string_view file);

} // namespace velunor
