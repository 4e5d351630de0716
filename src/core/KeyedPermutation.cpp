#include "core/KeyedPermutation.h"

namespace velunor {

std::uint64_t mixBits(std::uint64_t value)
{
    value += 0x9e3779b97f4a7c15ULL;
    value = (value ^ (value >> 30)) * 0xbf58476d1ce4e5b9ULL;
    value = (value ^ (value >> 27)) * 0x94d049bb133111ebULL;
    return value ^ (value >> 31);
}

// Four rounds make a pseudo-random permutation of the domain; two more keep
// the orders of neighbouring keys apart in the small domains too.
KeyedPermutation::KeyedPermutation(std::uint64_t key, std::uint64_t count) : count_(count)
{
    for (int round = 0; round < kRounds; ++round)
        roundKeys_[static_cast<std::size_t>(round)] = mixBits(key + static_cast<std::uint64_t>(round));
    // The domain 2^(2·halfBits) is less than four times the count, so the walk
    // below takes fewer than four steps on average.
    while (halfBits_ < 32 && (std::uint64_t(1) << (2 * halfBits_)) < count_)
        ++halfBits_;
    halfMask_ = halfBits_ == 32 ? 0xffffffffULL : (std::uint64_t(1) << halfBits_) - 1;
}

std::uint64_t KeyedPermutation::shuffle(std::uint64_t value) const
{
    std::uint64_t left = value >> halfBits_;
    std::uint64_t right = value & halfMask_;
    for (const std::uint64_t roundKey : roundKeys_) {
        const std::uint64_t f = mixBits(right ^ roundKey) & halfMask_;
        const std::uint64_t next = left ^ f;
        left = right;
        right = next;
    }
    return (left << halfBits_) | right;
}

std::uint64_t KeyedPermutation::at(std::uint64_t position) const
{
    // The domain's permutation is made of cycles; the one through `position`
    // comes back below count, at the latest at position itself.
    std::uint64_t value = shuffle(position);
    while (value >= count_)
        value = shuffle(value);
    return value;
}

} // namespace velunor
