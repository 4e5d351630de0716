#pragma once
// A program started on Windows is given one line of text, which its C runtime
// (or CommandLineToArgvW) splits into arguments again. Quoted by the same
// rules, every argument reaches the program as it was: blanks, quotes and
// backslashes included, and no shell ever reads the line.

#include <string>
#include <string_view>
#include <vector>

namespace velunor {

// The program's path in quotes, then each argument, quoted where it needs it.
std::string quotedCommandLine(std::string_view program, const std::vector<std::string>& arguments);

// The arguments alone, as a shortcut keeps them beside its program.
std::string quotedArguments(const std::vector<std::string>& arguments);

} // namespace velunor
