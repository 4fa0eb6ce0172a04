// The roots of a quadratic equation as exact values, whether found by the solver or read from a
// printed answer, so that the two compare exactly.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "solve/exact.h"

namespace quad::solve {

struct Roots {
    enum class Kind { None, Double, TwoRational, TwoIrrational };
    Kind kind = Kind::None;
    // The two rational roots in the order given (the solver gives the smaller first); first
    // alone for a double root.
    Exact first;
    Exact second;
    // centre ± coefficient·√radicand, the radicand square-free and above 1, the coefficient
    // positive.
    Exact centre;
    Exact coefficient;
    int64_t radicand = 1;

    friend bool operator==(const Roots& x, const Roots& y);
};

// centre ± coefficient·√radicand for any whole radicand >= 1: its square factors taken out, a
// rational pair when nothing is left under the root.
Roots IrrationalPair(const Exact& centre, const Exact& coefficient, int64_t radicand);

// The roots a printed answer states, in its order: "корней нет", a number, "r1; r2", "±v",
// "h ± k KK(s)/d", "(p ± k KK(s))/q"; numbers whole, with a decimal comma, fractions or mixed
// numbers. Nothing for a text of no such form or with a number beyond the exact range.
std::optional<Roots> ReadAnswer(std::string_view text);

}  // namespace quad::solve
