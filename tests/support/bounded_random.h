// A seeded random source with a draw budget, so a retry loop that can never accept fails a
// test instead of hanging it.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>

#include "gen/random_source.h"

namespace quad::test {

class BoundedRandom final : public RandomSource {
public:
    BoundedRandom(uint64_t seed, int64_t budget) : m_source(seed), m_budget(budget) {}

    int32_t RandomBelow(int32_t n) override {
        if (++m_draws > m_budget) {
            throw std::runtime_error("no accepted draw within " + std::to_string(m_budget) + " draws");
        }
        return m_source.RandomBelow(n);
    }

    int64_t draws() const { return m_draws; }
    // A fresh budget for the next call.
    void resetCount() { m_draws = 0; }

private:
    SeededRandomSource m_source;
    int64_t m_budget;
    int64_t m_draws = 0;
};

}  // namespace quad::test
