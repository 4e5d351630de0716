#include "app/SystemServices.h"

#include "core/DateText.h"

#include <chrono>

namespace velunor {

LocalTime SystemClock::now() const
{
    return localTime(std::chrono::system_clock::now());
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
