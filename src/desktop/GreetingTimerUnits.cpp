#include "desktop/GreetingTimerUnits.h"

#include "commandline/CommandLine.h"
#include "core/ProductName.h"
#include "encoding/TextEncoding.h"

#include <algorithm>

namespace velunor {
namespace {

constexpr std::string_view kHexDigits = "0123456789abcdef";

void appendHexEscape(std::string& out, unsigned char byte)
{
    out += "\\x";
    out += kHexDigits[byte >> 4];
    out += kHexDigits[byte & 0xf];
}

bool isControl(char c)
{
    const auto byte = static_cast<unsigned char>(c);
    return byte < 0x20 || byte == 0x7f;
}

// What systemd refuses in the name of a program it runs.
bool refusedInProgramName(char c)
{
    return c == '"' || c == '\'' || c == '\\' || isControl(c);
}

enum class Word { Program, Argument };

void appendEscaped(std::string& out, char c, Word word)
{
    if (c == '"' || c == '\\') {
        out += '\\';
        out += c;
    } else if (c == '%' || (c == '$' && word == Word::Argument)) {
        // Specifiers everywhere, variables in arguments: doubled, each stands for itself.
        out += c;
        out += c;
    } else if (isControl(c)) {
        appendHexEscape(out, static_cast<unsigned char>(c));
    } else {
        out += c;
    }
}

std::string quoted(std::string_view text, Word word)
{
    std::string result = "\"";
    while (!text.empty()) {
        const std::size_t valid = validUtf8Length(text);
        for (const char c : text.substr(0, valid))
            appendEscaped(result, c, word);
        text.remove_prefix(valid);
        if (!text.empty()) {
            appendHexEscape(result, static_cast<unsigned char>(text.front()));
            text.remove_prefix(1);
        }
    }
    return result + '"';
}

struct Calendar {
    std::string_view onCalendar;
    // A greeting missed while the computer was off comes at the next start;
    // for the short intervals the next one is near anyway.
    bool catchUp;
};

Calendar calendarOf(GreetingSchedule schedule)
{
    switch (schedule) {
    case GreetingSchedule::Hourly:
        return {"*-*-* *:00:00", false};
    case GreetingSchedule::EveryThreeHours:
        return {"*-*-* 00/3:00:00", false};
    case GreetingSchedule::DailyAtNine:
    case GreetingSchedule::Off:
        break;
    }
    return {"*-*-* 09:00:00", true};
}

// The first line tells a reader of the folder where the file comes from.
std::string writtenBy()
{
    return "# Geschrieben von " + std::string(kProductName) +
        " (Bearbeiten > Mitteilung auch ...); \"aus\" entfernt diese Datei.\n";
}

} // namespace

std::string_view scheduleName(GreetingSchedule schedule)
{
    switch (schedule) {
    case GreetingSchedule::Hourly:
        return "stündlich";
    case GreetingSchedule::EveryThreeHours:
        return "alle 3 Stunden";
    case GreetingSchedule::DailyAtNine:
        return "täglich um 9 Uhr";
    case GreetingSchedule::Off:
        break;
    }
    return "aus";
}

std::optional<std::string> execStart(std::string_view program)
{
    const std::string option(kNotificationOption);
    if (std::none_of(program.begin(), program.end(), refusedInProgramName))
        return quoted(program, Word::Program) + ' ' + option;
    if (program.find('=') != std::string_view::npos)
        return std::nullopt;
    return "/usr/bin/env " + quoted(program, Word::Argument) + ' ' + option;
}

std::optional<GreetingUnits> greetingUnits(GreetingSchedule schedule, std::string_view program)
{
    const std::optional<std::string> command = execStart(program);
    if (schedule == GreetingSchedule::Off || !command)
        return std::nullopt;
    const Calendar calendar = calendarOf(schedule);
    const std::string product(kProductName);
    GreetingUnits units;
    units.service = writtenBy() + "[Unit]\nDescription=" + product +
        ": Begrüßung als Mitteilung\n\n[Service]\nExecStart=" + *command + '\n';
    units.timer = writtenBy() + "[Unit]\nDescription=" + product + ": Mitteilung " +
        std::string(scheduleName(schedule)) + "\n\n[Timer]\nOnCalendar=" + std::string(calendar.onCalendar) +
        '\n' + (calendar.catchUp ? "Persistent=true\n" : "") + "Unit=" + std::string(kGreetingServiceName) +
        "\n\n[Install]\nWantedBy=timers.target\n";
    return units;
}

} // namespace velunor
