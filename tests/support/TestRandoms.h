#pragma once
// Random sources whose numbers a test or a fuzz target can rely on.

#include "services/Services.h"

#include <cstdint>

namespace velunor::test {

// Steps evenly through [0, 1): the middles of `steps` equal parts, in order, again and again.
class EvenSteps final : public RandomSource {
public:
    explicit EvenSteps(std::uint64_t steps) : steps_(steps) {}
    double next() override
    {
        return (static_cast<double>(i_++ % steps_) + 0.5) / static_cast<double>(steps_);
    }
    void reseed(std::uint64_t) override {}

private:
    std::uint64_t steps_;
    std::uint64_t i_ = 0;
};

// A fixed series of numbers that look random, from a linear congruential generator.
class LcgSeries final : public RandomSource {
public:
    explicit LcgSeries(std::uint64_t seed) : state_(seed) {}
    double next() override
    {
        state_ = state_ * 6364136223846793005ULL + 1442695040888963407ULL;
        return static_cast<double>(state_ >> 11) / 9007199254740992.0;
    }
    void reseed(std::uint64_t seed) override { state_ = seed; }

private:
    std::uint64_t state_;
};

} // namespace velunor::test
