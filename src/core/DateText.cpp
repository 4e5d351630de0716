#include "core/DateText.h"

#include <ctime>

namespace velunor {

LocalTime localTime(std::chrono::system_clock::time_point time)
{
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    // localtime_r is POSIX only; the shared result of localtime is safe on
    // the one thread that asks for the time.
    std::tm local{};
    if (const std::tm* shared = std::localtime(&seconds))
        local = *shared;
    LocalTime result;
    result.year = local.tm_year + 1900;
    result.month = local.tm_mon + 1;
    result.day = local.tm_mday;
    result.dayOfWeek = local.tm_wday == 0 ? 7 : local.tm_wday;
    result.hour = local.tm_hour;
    result.minute = local.tm_min;
    result.second = local.tm_sec;
    return result;
}

std::string twoDigits(int value)
{
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

std::string dateText(const LocalTime& time, const Locale& locale)
{
    return locale.shortDayName(time.dayOfWeek) + ' ' + twoDigits(time.day) + '.' + twoDigits(time.month) +
        '.' + std::to_string(time.year);
}

std::string minuteSecondStamp(const LocalTime& time)
{
    return twoDigits(time.minute) + ':' + twoDigits(time.second);
}

} // namespace velunor
