#pragma once
// Starts programs as detached processes with an argument list: no shell ever
// sees a path or a text, so blanks, quotes, ';', '$' or a leading '-' in them
// reach the program unchanged as one argument. A start that would run this
// program itself (the same executable, a script that starts it, or the
// desktop's default handler being this program) is refused, and a document
// goes to the desktop's next handler for its type instead.

#include "services/Log.h"
#include "services/Shell.h"

#include <string>

namespace velunor {

class ProcessShell final : public Shell {
public:
    // A program that cannot be started is logged. `self` is this program's
    // executable; empty: the running one.
    explicit ProcessShell(Log& log = noLog(), std::string self = {});

    bool openWithDefaultApplication(std::string_view target) override;
    bool startProgram(std::string_view program, const std::vector<std::string>& arguments) override;
    std::optional<int> runProgram(std::string_view program,
                                  const std::vector<std::string>& arguments) override;
    bool hasProgram(std::string_view program) const override;
    bool lastStartWasItself() const override { return itself_; }

private:
    Log& log_;
    std::string self_;
    bool itself_ = false;
};

// The full path of a program on the PATH, or of the path itself when it names
// an executable file; empty when there is none.
std::string findProgram(std::string_view program);

} // namespace velunor
