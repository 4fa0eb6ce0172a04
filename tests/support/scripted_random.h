// A random source that returns the exact draws a test names, and fails loudly otherwise.
#pragma once

#include <cstddef>
#include <cstdint>
#include <deque>
#include <initializer_list>
#include <utility>
#include <vector>

#include "gen/random_source.h"

namespace quad::test {

// Each scripted entry is the value u(a..b) should return, written as the drawn value itself:
// RandomBelow(n) gives value - a, and the source checks that it lies in 0..n-1. A call made
// after the script ran out, or a value outside the draw's range, throws.
class ScriptedRandom final : public RandomSource {
public:
    ScriptedRandom() = default;
    // Raw RandomBelow results, in order.
    explicit ScriptedRandom(std::initializer_list<int32_t> below) : m_below(below) {}

    void push(int32_t below) { m_below.push_back(below); }
    int32_t RandomBelow(int32_t n) override;

    size_t remaining() const { return m_below.size(); }
    // The bound n of every call so far, so a test can check the order of draws.
    const std::vector<int32_t>& bounds() const { return m_bounds; }

private:
    std::deque<int32_t> m_below;
    std::vector<int32_t> m_bounds;
};

// A script built from drawn values: Draw(a, b, v) records that u(a..b) returns v.
class DrawScript {
public:
    DrawScript& draw(int32_t a, int32_t b, int32_t value);
    ScriptedRandom source() const;
    const std::vector<std::pair<int32_t, int32_t>>& ranges() const { return m_ranges; }

private:
    std::vector<int32_t> m_below;
    std::vector<std::pair<int32_t, int32_t>> m_ranges;
};

}  // namespace quad::test
