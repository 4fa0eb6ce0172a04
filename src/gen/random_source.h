// Random draws for the generators: an abstract source, the program's seeded source, u(a..b).
#pragma once

#include <cstdint>
#include <random>

namespace quad {

// Every draw of the program goes through RandomBelow, so tests can script the exact draws
// that an example names.
class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform integer from 0 to n - 1; n >= 1.
    virtual int32_t RandomBelow(int32_t n) = 0;
};

// The program's source: a 64-bit Mersenne twister with unbiased bounded draws, so the same
// seed gives the same draws on every machine and library version.
class SeededRandomSource final : public RandomSource {
public:
    explicit SeededRandomSource(uint64_t seed);
    int32_t RandomBelow(int32_t n) override;

private:
    std::mt19937_64 m_engine;
};

// A seed taken from the clock, for a run that was given none.
uint64_t ClockSeed();

// u(a..b): a + RandomBelow(b - a + 1), a uniform integer from a to b inclusive.
int32_t u(RandomSource& rng, int32_t a, int32_t b);

}  // namespace quad
