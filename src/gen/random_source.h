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

    // The most draws a retry loop makes at once, their states worked out side by side where one
    // step after another waits on each multiplication.
    static constexpr int kMostAtOnce = 8;

    // count draws below n, each what below(n) would give in turn, again and again until
    // accepts(out) holds: the same draws, with the state held in a local between attempts.
    // Where the state stays in the object, every load of the caller's tables might be the state
    // for all the compiler knows, and each attempt stores it and loads the jumps' constants
    // again. The states step by one and by two from those before: two multipliers and two
    // increments stay in registers, and the chain from one attempt's first state to the next is
    // count / 2 + 1 multiplications long, not count.
    template <int count, class Accepts>
    [[gnu::always_inline]] void belowEachUntil(int32_t n, int32_t (&out)[count], Accepts accepts) {
        static_assert(count >= 1 && count <= kMostAtOnce);
        if (n < 1) {
            RefuseBound();
        }
        const auto range = static_cast<uint32_t>(n);
        const uint64_t add1 = m_jumpAdd[1];
        const uint64_t add2 = m_jumpAdd[2];
        uint64_t state = m_state;
        for (;;) {
            uint64_t states[count + 1];
            states[0] = state;
            states[1] = InGeneralRegister(state * kMultiplier + add1);
            for (int j = 2; j <= count; ++j) {
                states[j] = InGeneralRegister(states[j - 2] * kPowers[2] + add2);
            }
            bool rejectable = false;
            for (int j = 0; j < count; ++j) {
                const uint64_t product = uint64_t{Output(states[j])} * range;
                out[j] = static_cast<int32_t>(product >> 32);
                if (static_cast<uint32_t>(product) < range) [[unlikely]] {
                    rejectable = true;
                    break;
                }
            }
            if (rejectable) [[unlikely]] {
                // A low half that may have to be drawn again shifts every later draw: one at a
                // time.
                m_state = state;
                for (int j = 0; j < count; ++j) {
                    out[j] = below(n);
                }
                state = m_state;
            } else {
                state = states[count];
            }
            if (accepts(out)) {
                break;
            }
        }
        m_state = state;
    }

    // The raw outputs of the next count steps (at most kMostAtOnce), worked out side by side from
    // jumps of the state, and not yet taken: a caller that maps them to draws of its own bounds
    // takes them with skip, or leaves them and draws one at a time where a low half might need
    // rejecting.
    template <int count>
    void peekOutputs(uint32_t (&out)[count]) const {
        static_assert(count >= 1 && count <= kMostAtOnce);
        for (int j = 0; j < count; ++j) {
            out[j] = Output(InGeneralRegister(m_state * kPowers[j] + m_jumpAdd[j]));
        }
    }
    template <int count>
    void skip() {
        static_assert(count >= 1 && count <= kMostAtOnce);
        m_state = m_state * kPowers[count] + m_jumpAdd[count];
    }
    // below(range)'s draw from a raw output when its low half needs no rejecting; rejectable
    // is set when it might.
    static int32_t BelowFrom(uint32_t output, uint32_t range, uint32_t& rejectable) {
        const uint64_t product = static_cast<uint64_t>(output) * range;
        rejectable |= static_cast<uint32_t>(static_cast<uint32_t>(product) < range);
        return static_cast<int32_t>(product >> 32);
    }

private:
    static constexpr uint64_t kMultiplier = 6364136223846793005ULL;
    // The multiplier's powers 0 to kMostAtOnce: j steps take a state s to s * M^j + the jump's
    // constant part.
    static constexpr auto kPowers = [] {
        struct Powers {
            uint64_t p[kMostAtOnce + 1];
            constexpr uint64_t operator[](int j) const { return p[j]; }
        } powers{};
        uint64_t power = 1;
        for (uint64_t& p : powers.p) {
            p = power;
            power *= kMultiplier;
        }
        return powers;
    }();

    // The states of several jumps are quickest as the processor's own 64-bit multiplications,
    // which vector code makes into several narrower ones each; an empty statement that needs the
    // value in a general register keeps the compiler from vectorising them, and costs nothing.
    static uint64_t InGeneralRegister(uint64_t state) {
#if defined(__GNUC__)
        asm("" : "+r"(state));
#endif
        return state;
    }

    static uint32_t Output(uint64_t state) {
        const auto xorshifted = static_cast<uint32_t>(((state >> 18U) ^ state) >> 27U);
        const auto rotation = static_cast<uint32_t>(state >> 59U);
        return (xorshifted >> rotation) | (xorshifted << ((32U - rotation) & 31U));
    }

    uint32_t next() {
        const uint64_t old = m_state;
        m_state = old * kMultiplier + m_increment;
        return Output(old);
    }
    // The rare low half that may need rejecting, out of line.
    int32_t redraw(uint64_t product, uint32_t range);
    [[noreturn]] static void RefuseBound();

    uint64_t m_state = 0;
    uint64_t m_increment = 0;
    // The increment times M^(j-1) + ... + M + 1: the constant part of a jump of j steps.
    uint64_t m_jumpAdd[kMostAtOnce + 1] = {};
};

// u(0..n-1) count times in a row, again and again until accepts(out) holds; at once from the
// seeded source.
template <int count, class Accepts>
[[gnu::always_inline]] inline void DrawEachBelowUntil(RandomSource& rng, int32_t n, int32_t (&out)[count],
                                                      Accepts accepts) {
    if (rng.seeded()) {
        static_cast<SeededRandomSource&>(rng).belowEachUntil(n, out, accepts);
        return;
    }
    do {
        for (int32_t& draw : out) {
            draw = rng.RandomBelow(n);
        }
    } while (!accepts(out));
}

// u(a..b): a + RandomBelow(b - a + 1), a uniform integer from a to b inclusive. Inline: the
// retry loops make tens of millions of draws, and a call per draw on top of the source's own
// would cost as much as the draw.
inline int32_t u(RandomSource& rng, int32_t a, int32_t b) {
    const int32_t n = b - a + 1;
    return a + (rng.seeded() ? static_cast<SeededRandomSource&>(rng).below(n) : rng.RandomBelow(n));
}

}  // namespace quad
