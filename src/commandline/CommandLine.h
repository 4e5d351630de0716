#pragma once
// What the program is told when it starts: a tip file to open, whether to
// greet with a notification, or a request for help or the version, which
// need no display.

#include <string>
#include <string_view>
#include <vector>

namespace velunor {

struct CommandLine {
    enum class Action { Run, Help, Version, Error };
    Action action = Action::Run;
    std::string file;    // Run: the tip file named, as a full path; empty when none
    std::string message; // Error: what was wrong, for the terminal
    // Run: greet with a desktop notification in place of the window.
    bool notification = false;
};

// The option that asks for the greeting as a notification.
inline constexpr std::string_view kNotificationOption = "--mitteilung";

// The arguments after the program's name; a relative file name is taken
// relative to the working folder.
CommandLine parseCommandLine(const std::vector<std::string>& arguments, std::string_view workingFolder);

std::string helpText();
std::string versionText(std::string_view version);

} // namespace velunor
