// The program's seeded random source and the u(a..b) draw.
#include "gen/random_source.h"

#include <stdexcept>

namespace quad {

namespace {

// SplitMix64: spreads a seed over all bits, so nearby clock readings give unrelated runs.
uint64_t SplitMix(uint64_t& x) {
    x += 0x9E3779B97F4A7C15ULL;
    uint64_t z = x;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

}  // namespace

SeededRandomSource::SeededRandomSource(uint64_t seed) {
    m_state = SplitMix(seed);
    m_increment = SplitMix(seed) | 1U;  // the stream must be odd
}

uint32_t SeededRandomSource::next() {
    const uint64_t old = m_state;
    m_state = old * 6364136223846793005ULL + m_increment;
    const auto xorshifted = static_cast<uint32_t>(((old >> 18U) ^ old) >> 27U);
    const auto rotation = static_cast<uint32_t>(old >> 59U);
    return (xorshifted >> rotation) | (xorshifted << ((32U - rotation) & 31U));
}

int32_t SeededRandomSource::RandomBelow(int32_t n) {
    if (n < 1) {
        throw std::invalid_argument("RandomBelow needs n >= 1");
    }
    // Lemire's multiply-and-reject: the high half of draw * n is uniform in 0..n-1 once the
    // few low halves that would favour small values are rejected. The generators' retry
    // loops make tens of millions of draws, so the usual division per draw is avoided.
    const auto range = static_cast<uint32_t>(n);
    uint64_t product = static_cast<uint64_t>(next()) * range;
    auto low = static_cast<uint32_t>(product);
    if (low < range) {
        const uint32_t threshold = static_cast<uint32_t>(-range) % range;
        while (low < threshold) {
            product = static_cast<uint64_t>(next()) * range;
            low = static_cast<uint32_t>(product);
        }
    }
    return static_cast<int32_t>(product >> 32);
}

}  // namespace quad
