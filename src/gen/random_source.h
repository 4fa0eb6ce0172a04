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

    // Whether this is the program's own SeededRandomSource, whose draws u makes inline.
    bool seeded() const { return m_seeded; }

protected:
    RandomSource() = default;
    explicit RandomSource(bool seeded) : m_seeded(seeded) {}

private:
    bool m_seeded = false;
};

// The program's source: the PCG32 generator (a 64-bit linear congruential state with a
// permuted 32-bit output) and unbiased bounded draws of our own, so the same seed gives the
// same draws on every machine and library version. It is small and fast because the
// generators' retry loops make tens of millions of draws in a long run: its draw is inline,
// so that u costs no call (the draws are the same whichever way they are made).
class SeededRandomSource final : public RandomSource {
public:
    explicit SeededRandomSource(uint64_t seed);
    int32_t RandomBelow(int32_t n) override { return below(n); }

    // RandomBelow without the virtual call.
    int32_t below(int32_t n) {
        if (n < 1) {
            RefuseBound();
        }
        // Lemire's multiply-and-reject: the high half of draw * n is uniform in 0..n-1 once the
        // few low halves that would favour small values are rejected. The generators' retry
        // loops make tens of millions of draws, so the usual division per draw is avoided.
        const auto range = static_cast<uint32_t>(n);
        const uint64_t product = static_cast<uint64_t>(next()) * range;
        if (static_cast<uint32_t>(product) < range) {
            return redraw(product, range);
        }
        return static_cast<int32_t>(product >> 32);
    }

private:
    uint32_t next() {
        const uint64_t old = m_state;
        m_state = old * 6364136223846793005ULL + m_increment;
        const auto xorshifted = static_cast<uint32_t>(((old >> 18U) ^ old) >> 27U);
        const auto rotation = static_cast<uint32_t>(old >> 59U);
        return (xorshifted >> rotation) | (xorshifted << ((32U - rotation) & 31U));
    }
    // The rare low half that may need rejecting, out of line.
    int32_t redraw(uint64_t product, uint32_t range);
    [[noreturn]] static void RefuseBound();

    uint64_t m_state = 0;
    uint64_t m_increment = 0;
};

// u(a..b): a + RandomBelow(b - a + 1), a uniform integer from a to b inclusive. Inline: the
// retry loops make tens of millions of draws, and a call per draw on top of the source's own
// would cost as much as the draw.
inline int32_t u(RandomSource& rng, int32_t a, int32_t b) {
    const int32_t n = b - a + 1;
    return a + (rng.seeded() ? static_cast<SeededRandomSource&>(rng).below(n) : rng.RandomBelow(n));
}

}  // namespace quad
