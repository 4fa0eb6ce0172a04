// Random draws for the generators: an abstract source, the program's seeded source, u(a..b).
#pragma once

#include <cstdint>

namespace quad {

// Every draw of the program goes through RandomBelow, so a test can script the exact draws
// of the case it pins.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform integer from 0 to n - 1; n >= 1.
    virtual int32_t RandomBelow(int32_t n) = 0;
};

// The program's source: the PCG32 generator (a 64-bit linear congruential state with a
// permuted 32-bit output) and unbiased bounded draws of our own, so the same seed gives the
// same draws on every machine and library version. It is small and fast because the
// generators' retry loops make tens of millions of draws in a long run.
class SeededRandomSource final : public RandomSource {
public:
    explicit SeededRandomSource(uint64_t seed);
    int32_t RandomBelow(int32_t n) override;

private:
    uint32_t next();

    uint64_t m_state = 0;
    uint64_t m_increment = 0;
};

// u(a..b): a + RandomBelow(b - a + 1), a uniform integer from a to b inclusive. Inline: the
// retry loops make tens of millions of draws, and a call per draw on top of the source's own
// would cost as much as the draw.
inline int32_t u(RandomSource& rng, int32_t a, int32_t b) { return a + rng.RandomBelow(b - a + 1); }

}  // namespace quad
