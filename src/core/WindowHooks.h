#pragma once
// What the window's logic asks of the rest of the window at the points where
// the window's other subsystems must follow: after the start, after a change
// of the load mode, and for a file named on the command line. The complete
// window implements it from its subsystems; the logic never includes them.

#include <string>

namespace velunor {

class WindowHooks {
public:
    virtual ~WindowHooks() = default;
    // Menus, check marks, button design, window colour, timer and status line
    // follow the stored options.
    virtual void followOptions() = 0;
    // The shortcut items show whether their shortcut files exist.
    virtual void followShortcuts() = 0;
    // The file menu lists the recently opened files.
    virtual void followRecentFiles() = 0;
    // Opens a file the user named outside the window, remembered as the open
    // command remembers a picked file.
    virtual void openNamedFile(const std::string& path) = 0;
};

} // namespace velunor
