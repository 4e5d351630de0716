#pragma once
// A random source whose numbers the test queues before the draw that takes them.

#include "services/Services.h"

#include <cstdint>
#include <deque>

namespace velunor::test {

// Hands out queued numbers; once the queue is empty, always `fallback`.
class QueuedRandom final : public RandomSource {
public:
    double next() override;
    void reseed(std::uint64_t) override { ++reseeds; }

    std::deque<double> queue;
    double fallback = 0.0;
    int reseeds = 0;
};

} // namespace velunor::test
