#pragma once
// A shuffled order of 0..count-1 that needs no list: a keyed bijection (a
// small Feistel network on the least power of four that holds `count`) whose
// values at or above `count` are walked on until one lies below it. Each
// position costs a few hash rounds, whatever the count.

#include <array>
#include <cstdint>

namespace velunor {

// The bits of a 64-bit value well mixed (the finaliser of SplitMix64).
std::uint64_t mixBits(std::uint64_t value);

class KeyedPermutation {
public:
    // `count` must be at least 1.
    KeyedPermutation(std::uint64_t key, std::uint64_t count);

    std::uint64_t count() const { return count_; }
    // The value at `position` (below count): every value below count once.
    std::uint64_t at(std::uint64_t position) const;

private:
    std::uint64_t shuffle(std::uint64_t value) const;

    static constexpr int kRounds = 6;

    std::array<std::uint64_t, kRounds> roundKeys_{};
    std::uint64_t count_;
    unsigned halfBits_ = 1;
    std::uint64_t halfMask_ = 1;
};

} // namespace velunor
