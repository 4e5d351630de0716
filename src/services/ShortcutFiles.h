#pragma once
// The system's shortcut files, which start a program from the desktop or at
// log-on: a desktop entry on Linux, a shell link on Windows. The program
// decides where a shortcut lies and when it is written or removed; this
// service knows only how such a file is named and what goes into it.

#include "services/FileSystem.h"

#include <cerrno>
#include <string>
#include <string_view>
#include <vector>

namespace velunor {

struct Shortcut {
    std::string name;                     // what the desktop shows under the symbol
    std::string program;                  // the program file it starts
    std::vector<std::string> arguments{}; // passed to the program, each as one argument
    std::string workingFolder;            // where the program starts
    std::string icon; // an icon file or an installed icon's name; empty for the program's own icon
};

class ShortcutFiles {
public:
    virtual ~ShortcutFiles() = default;
    // The file name of a shortcut called `name`, with the system's extension.
    virtual std::string fileName(std::string_view name) const = 0;
    // Writes the shortcut to `path`, replacing a file of that name, whole or not at all.
    [[nodiscard]] virtual FileWrite write(std::string_view path, const Shortcut& shortcut) = 0;
};

// Makes none: for a window that has no desktop. Without a file name there is
// no shortcut to look for either.
class NoShortcutFiles final : public ShortcutFiles {
public:
    std::string fileName(std::string_view) const override { return {}; }
    FileWrite write(std::string_view, const Shortcut&) override { return {{ENOTSUP}, false}; }
};

inline ShortcutFiles& noShortcutFiles()
{
    static NoShortcutFiles none;
    return none;
}

} // namespace velunor
