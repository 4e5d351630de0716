#include "app/SystemServices.h"

#include <chrono>
#include <ctime>

namespace velunor {

LocalTime SystemClock::now() const
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    LocalTime time;
    time.year = local.tm_year + 1900;
    time.month = local.tm_mon + 1;
    time.day = local.tm_mday;
    time.dayOfWeek = local.tm_wday == 0 ? 7 : local.tm_wday;
    time.hour = local.tm_hour;
    time.minute = local.tm_min;
    time.second = local.tm_sec;
    return time;
}

std::uint64_t SystemClock::seed() const
{
    return static_cast<std::uint64_t>(std::chrono::high_resolution_clock::now().time_since_epoch().count());
}

double UniformRandom::next()
{
    // uniform_real_distribution may return its upper bound through rounding.
    double r;
    do
        r = distribution_(engine_);
    while (r >= 1.0);
    return r;
}

} // namespace velunor
