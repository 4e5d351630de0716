#include "core/DateText.h"

namespace velunor {

std::string twoDigits(int value)
{
    std::string text = std::to_string(value);
    return text.size() < 2 ? "0" + text : text;
}

std::string dateText(const LocalTime& time, const Locale& locale)
{
    return locale.shortDayName(time.dayOfWeek) + ' ' + twoDigits(time.day) + '.' +
           twoDigits(time.month) + '.' + std::to_string(time.year);
}

std::string minuteSecondStamp(const LocalTime& time)
{
    return twoDigits(time.minute) + ':' + twoDigits(time.second);
}

} // namespace velunor
