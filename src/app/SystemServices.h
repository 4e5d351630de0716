#pragma once
// The clock and the random source of the running program.

#include "services/Services.h"

#include <random>

namespace velunor {

class SystemClock final : public Clock {
public:
    LocalTime now() const override;
    std::uint64_t seed() const override;
};

class UniformRandom final : public RandomSource {
public:
    double next() override;
    void reseed(std::uint64_t seed) override { engine_.seed(seed); }

private:
    std::mt19937_64 engine_{std::random_device{}()};
    std::uniform_real_distribution<double> distribution_{0.0, 1.0};
};

} // namespace velunor
