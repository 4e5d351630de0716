#pragma once
// Starts programs as detached processes with an argument list: no shell ever
// sees a path or a text, so blanks, quotes, ';', '$' or a leading '-' in them
// reach the program unchanged as one argument.

#include "services/Log.h"
#include "services/Shell.h"

#include <string>

namespace velunor {

class ProcessShell final : public Shell {
public:
    // A program that cannot be started is logged.
    explicit ProcessShell(Log& log = noLog()) : log_(log) {}

    bool openWithDefaultApplication(std::string_view target) override;
    bool startProgram(std::string_view program, const std::vector<std::string>& arguments) override;
    bool hasProgram(std::string_view program) const override;

private:
    Log& log_;
};

// The full path of a program on the PATH, or of the path itself when it names
// an executable file; empty when there is none.
std::string findProgram(std::string_view program);

} // namespace velunor
