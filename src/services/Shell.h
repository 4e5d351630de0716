#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velunor {

// Starts other programs, always with an argument list and never through a
// shell, so that no path or text can change what is run.
class Shell {
public:
    virtual ~Shell() = default;
    // Opens a document, folder, web or mailto address with the desktop's
    // default application. False when nothing could be started.
    virtual bool openWithDefaultApplication(std::string_view target) = 0;
    // Starts a program found on the PATH (or by full path) with these
    // arguments, without waiting for it. False when it could not be started.
    virtual bool startProgram(std::string_view program, const std::vector<std::string>& arguments) = 0;
    // Runs a program found on the PATH (or by full path) with these arguments
    // and waits for it to end: its exit status; nothing when it could not be
    // run or did not end by itself. For short commands whose answer matters.
    virtual std::optional<int> runProgram(std::string_view program,
                                          const std::vector<std::string>& arguments) = 0;
    // Whether a program of this name can be found.
    virtual bool hasProgram(std::string_view program) const = 0;
    // Whether the last start was refused because the program it would have
    // run is this program itself, with no other to take its place.
    virtual bool lastStartWasItself() const = 0;
};

} // namespace velunor
