// A random source that returns the exact draws a test names, and fails loudly otherwise.
#include "support/scripted_random.h"

#include <stdexcept>
#include <string>

namespace quad::test {

// Serves scripted numbers in order from a queue, while DrawScript builds such a queue from values
// stated in their own ranges. The bound is recorded before either check, so a failing call is
// counted in the draw number its message gives.
int32_t ScriptedRandom::RandomBelow(int32_t n) {
    m_bounds.push_back(n);
    if (m_below.empty()) {
        throw std::logic_error("scripted random source ran out at draw " + std::to_string(m_bounds.size()) +
                               " (RandomBelow(" + std::to_string(n) + "))");
    }
    const int32_t value = m_below.front();
    m_below.pop_front();
    if (value < 0 || value >= n) {
        throw std::logic_error("scripted draw " + std::to_string(m_bounds.size()) + " is " +
                               std::to_string(value) + ", outside RandomBelow(" + std::to_string(n) + ")");
    }
    return value;
}

DrawScript& DrawScript::draw(int32_t a, int32_t b, int32_t value) {
    if (value < a || value > b) {
        throw std::logic_error("scripted value " + std::to_string(value) + " outside u(" + std::to_string(a) +
                               ".." + std::to_string(b) + ")");
    }
    // Kept as an offset from a: draw(3, 9, 5) stores 2, which lies in the range of RandomBelow(7).
    m_below.push_back(value - a);
    m_ranges.emplace_back(a, b);
    return *this;
}

ScriptedRandom DrawScript::source() const {
    ScriptedRandom rng;
    for (int32_t v : m_below) {
        rng.push(v);
    }
    return rng;
}

}  // namespace quad::test
