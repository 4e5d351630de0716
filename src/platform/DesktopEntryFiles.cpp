#include "platform/DesktopEntryFiles.h"

namespace velunor {
namespace {

constexpr std::string_view kReservedInExec = " \t\n\"'\\><~|&;$*?#()`";
constexpr std::string_view kEscapedInQuotes = "\"`$\\";
// Used when no icon of the program's own lies beside it.
constexpr std::string_view kStockIcon = "accessories-text-editor";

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

std::string desktopEntryText(const Shortcut& shortcut)
{
    std::string text = "[Desktop Entry]\n";
    text += "Type=Application\n";
    text += "Name=" + entryValue(shortcut.name) + '\n';
    std::string exec = execArgument(shortcut.program);
    for (const std::string& argument : shortcut.arguments)
        exec += ' ' + execArgument(argument);
    text += "Exec=" + entryValue(exec) + '\n';
    // The session skips the entry once the program is removed.
    text += "TryExec=" + entryValue(shortcut.program) + '\n';
    text += "Path=" + entryValue(shortcut.workingFolder) + '\n';
    text += "Icon=" + entryValue(shortcut.icon.empty() ? kStockIcon : shortcut.icon) + '\n';
    text += "Terminal=false\n";
    return text;
}

std::string DesktopEntryFiles::fileName(std::string_view name) const
{
    return std::string(name) + ".desktop";
}

FileWrite DesktopEntryFiles::write(std::string_view path, const Shortcut& shortcut)
{
    return files_.replaceAtomically(path, desktopEntryText(shortcut));
}

} // namespace velunor
