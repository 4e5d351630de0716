#pragma once
// The freedesktop desktop entry that starts the program from the desktop or
// at log-on: the Linux form of a shortcut file.

#include <string>
#include <string_view>
#include <vector>

namespace velunor {

struct DesktopEntry {
    std::string name;
    std::string program;                  // the program file
    std::string folder;                   // the working folder
    std::string icon;                     // an icon file or a themed icon name
    std::vector<std::string> arguments{}; // after the program, each quoted as it needs
};

// An argument of the Exec key: in double quotes when it holds a reserved
// character, with '"', '`', '$' and '\' escaped inside them, and '%' doubled.
std::string execArgument(std::string_view argument);

// A string value as a desktop entry writes it: '\' doubled, tab, line
// breaks and a leading blank escaped.
std::string entryValue(std::string_view value);

// The whole file, UTF-8, each line ended by LF.
std::string desktopEntryText(const DesktopEntry& entry);

} // namespace velunor
