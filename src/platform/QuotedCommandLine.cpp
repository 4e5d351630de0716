#include "platform/QuotedCommandLine.h"

namespace velunor {
namespace {

// Backslashes are taken as they are, except in a run that ends in a quote:
// there each one is doubled, and the quote gets one more to stand for itself.
void appendArgument(std::string& line, std::string_view argument)
{
    if (!argument.empty() && argument.find_first_of(" \t\n\v\"") == std::string_view::npos) {
        line += argument;
        return;
    }
    line += '"';
    std::size_t backslashes = 0;
    for (const char c : argument) {
        if (c == '\\') {
            ++backslashes;
            continue;
        }
        line.append(c == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        line += c;
        backslashes = 0;
    }
    // The closing quote must not be taken as an escaped one.
    line.append(2 * backslashes, '\\');
    line += '"';
}

} // namespace

std::string quotedArguments(const std::vector<std::string>& arguments)
{
    std::string line;
    for (const std::string& argument : arguments) {
        if (!line.empty())
            line += ' ';
        appendArgument(line, argument);
    }
    return line;
}

std::string quotedCommandLine(std::string_view program, const std::vector<std::string>& arguments)
{
    // The program's name ends at the next quote, without escapes; a path holds no quote.
    std::string line = '"' + std::string(program) + '"';
    if (!arguments.empty())
        line += ' ' + quotedArguments(arguments);
    return line;
}

} // namespace velunor
