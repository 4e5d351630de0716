#pragma once
// Dates and times as the window writes them.

#include "services/Services.h"

#include <chrono>
#include <string>

namespace velunor {

// A moment as the local clock shows it.
LocalTime localTime(std::chrono::system_clock::time_point time);

// "Ddd dd.mm.yyyy": "Sa 12.12.2026".
std::string dateText(const LocalTime& time, const Locale& locale);
// "nn:ss", minutes and seconds: the stamp by which the timer counts seconds.
std::string minuteSecondStamp(const LocalTime& time);
// Two digits with a leading zero.
std::string twoDigits(int value);

} // namespace velunor
