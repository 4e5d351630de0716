#pragma once
// Starts programs as detached processes with an argument list: no shell ever
// sees a path or a text, so blanks, quotes, ';', '$' or a leading '-' in them
// reach the program unchanged as one argument. A start that would run this
// program itself (the same executable, a script that starts it, or the
// desktop's default handler being this program) is refused, and a document
// goes to the desktop's next handler for its type instead. An opener
// (xdg-open, gio) is waited for without blocking: its exit status, the only
// word it gives of a target it could not open, arrives through a descriptor
// the event loop watches.

#include "services/Log.h"
#include "services/Shell.h"

#include <functional>
#include <string>

namespace velunor {

// Calls `ready` from the event loop once `descriptor` can be read.
using ReadyWatch = std::function<void(int descriptor, std::function<void()> ready)>;

class ProcessShell final : public Shell {
public:
    // A program that cannot be started is logged. `self` is this program's
    // executable; empty: the running one. Without a watch, as in a program
    // with no event loop, an opener is waited for before the call returns;
    // the Windows shell needs none.
    explicit ProcessShell(Log& log = noLog(), std::string self = {}, ReadyWatch watch = {});

    void openWithDefaultApplication(std::string_view target, LaunchDone done) override;
    void startProgram(std::string_view program, const std::vector<std::string>& arguments,
                      LaunchDone done) override;
    std::optional<int> runProgram(std::string_view program,
                                  const std::vector<std::string>& arguments) override;
    bool hasProgram(std::string_view program) const override;

private:
    // Starts a program that hands the target on and ends, and tells its
    // outcome when it has ended (Linux; the Windows shell says at once).
    void startOpener(std::string_view program, const std::vector<std::string>& arguments, LaunchDone done);

    Log& log_;
    std::string self_;
    ReadyWatch watch_;
};

// The full path of a program on the PATH, or of the path itself when it names
// an executable file; empty when there is none.
std::string findProgram(std::string_view program);

} // namespace velunor
