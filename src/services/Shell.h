#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace velunor {

// How a start ended, as far as the program can tell.
enum class LaunchOutcome {
    Started, // the program runs, or the opener handed the target on
    Failed,  // nothing could be started, or the opener said it could not open the target
    Itself,  // refused: it would have run this program itself, with no other to take its place
};

// Told the outcome of a start exactly once: at once when it is known at the
// start, or later from the event loop when it comes with an opener's exit.
using LaunchDone = std::function<void(LaunchOutcome)>;

// Starts other programs, always with an argument list and never through a
// shell, so that no path or text can change what is run.
class Shell {
public:
    virtual ~Shell() = default;
    // Opens a document, folder, web or mailto address with the desktop's
    // default application. The opener's exit is waited for without blocking
    // the window: one that finds no program for the target, or whose program
    // fails, is a failure.
    virtual void openWithDefaultApplication(std::string_view target, LaunchDone done) = 0;
    // Starts a program found on the PATH (or by full path) with these
    // arguments, without waiting for it: started once it runs.
    virtual void startProgram(std::string_view program, const std::vector<std::string>& arguments,
                              LaunchDone done) = 0;
    // Runs a program found on the PATH (or by full path) with these arguments
    // and waits for it to end: its exit status; nothing when it could not be
    // run or did not end by itself. For short commands whose answer matters.
    virtual std::optional<int> runProgram(std::string_view program,
                                          const std::vector<std::string>& arguments) = 0;
    // Whether a program of this name can be found.
    virtual bool hasProgram(std::string_view program) const = 0;
};

} // namespace velunor
