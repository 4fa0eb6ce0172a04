// The program's seeded random source: its seeding and the rare paths of its draw.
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

SeededRandomSource::SeededRandomSource(uint64_t seed) : RandomSource(true) {
    m_state = SplitMix(seed);
    m_increment = SplitMix(seed) | 1U;  // the stream must be odd
    uint64_t sum = 0;
    for (int j = 0; j <= kMostAtOnce; ++j) {
        m_jumpAdd[j] = m_increment * sum;
        sum += kPowers[j];
    }
}

int32_t SeededRandomSource::redraw(uint64_t product, uint32_t range) {
    const uint32_t threshold = static_cast<uint32_t>(-range) % range;
    while (static_cast<uint32_t>(product) < threshold) {
        product = static_cast<uint64_t>(next()) * range;
    }
    return static_cast<int32_t>(product >> 32);
}

void SeededRandomSource::RefuseBound() { throw std::invalid_argument("RandomBelow needs n >= 1"); }

}  // namespace quad
