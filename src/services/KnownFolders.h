#pragma once
// The user's folders the program writes to, found once at start by one rule
// of the system it runs on (the XDG base directories on Linux, the known
// folders on Windows). An empty text: the system does not tell, and what
// would go there is not written.

#include <string>

namespace velunor {

struct KnownFolders {
    std::string settings;  // holds the settings file
    std::string data;      // the user's own tip folder, when the program's folder is not theirs
    std::string cache;     // scratch files and indexes that can be made again
    std::string desktop;   // the desktop shown on the screen
    std::string autostart; // shortcuts that the session starts at log-on
    std::string userUnits; // the user's own systemd units; empty where the system has no systemd
};

} // namespace velunor
