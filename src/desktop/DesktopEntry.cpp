#include "desktop/DesktopEntry.h"

namespace velunor {
namespace {

constexpr std::string_view kReservedInExec = " \t\n\"'\\><~|&;$*?#()`";
constexpr std::string_view kEscapedInQuotes = "\"`$\\";

} // namespace

std::string execArgument(std::string_view argument)
{
    const bool quoted = argument.empty() || argument.find_first_of(kReservedInExec) != std::string_view::npos;
    std::string result;
    if (quoted)
        result += '"';
    for (const char c : argument) {
        if (c == '%')
            result += '%';
        else if (quoted && kEscapedInQuotes.find(c) != std::string_view::npos)
            result += '\\';
        result += c;
    }
    if (quoted)
        result += '"';
    return result;
}

std::string entryValue(std::string_view value)
{
    std::string result;
    for (std::size_t i = 0; i < value.size(); ++i) {
        switch (const char c = value[i]) {
        case '\\':
            result += "\\\\";
            break;
        case '\n':
            result += "\\n";
            break;
        case '\r':
            result += "\\r";
            break;
        case '\t':
            result += "\\t";
            break;
        case ' ':
            result += i == 0 ? "\\s" : " ";
            break;
        default:
            result += c;
            break;
        }
    }
    return result;
}

std::string desktopEntryText(const DesktopEntry& entry)
{
    std::string text = "[Desktop Entry]\n";
    text += "Type=Application\n";
    text += "Name=" + entryValue(entry.name) + '\n';
    std::string exec = execArgument(entry.program);
    for (const std::string& argument : entry.arguments)
        exec += ' ' + execArgument(argument);
    text += "Exec=" + entryValue(exec) + '\n';
    // The session skips the entry once the program is removed.
    text += "TryExec=" + entryValue(entry.program) + '\n';
    text += "Path=" + entryValue(entry.folder) + '\n';
    text += "Icon=" + entryValue(entry.icon) + '\n';
    text += "Terminal=false\n";
    return text;
}

} // namespace velunor
