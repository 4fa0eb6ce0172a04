// The program's seeded random source and the u(a..b) draw.
#include "gen/random_source.h"

#include <chrono>
#include <stdexcept>

namespace quad {

SeededRandomSource::SeededRandomSource(uint64_t seed) : m_engine(seed) {}

int32_t SeededRandomSource::RandomBelow(int32_t n) {
    if (n < 1) {
        throw std::invalid_argument("RandomBelow needs n >= 1");
    }
    // Rejection keeps every value equally likely: raw draws at or above the largest multiple
    // of n that fits are thrown away instead of being folded onto the small values.
    const uint64_t range = static_cast<uint64_t>(n);
    const uint64_t limit = UINT64_MAX - (UINT64_MAX % range);
    uint64_t raw = m_engine();
    while (raw >= limit) {
        raw = m_engine();
    }
    return static_cast<int32_t>(raw % range);
}

uint64_t ClockSeed() {
    const auto now = std::chrono::high_resolution_clock::now().time_since_epoch().count();
    return static_cast<uint64_t>(now);
}

int32_t u(RandomSource& rng, int32_t a, int32_t b) { return a + rng.RandomBelow(b - a + 1); }

}  // namespace quad
