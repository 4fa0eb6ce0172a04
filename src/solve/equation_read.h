// Reading an equation line as the cards print it into the coefficients of a x² + b x + c = 0,
// and writing such coefficients back as the line the cards would print in standard form.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "solve/exact.h"

namespace quad::solve {

// a x² + b x + c = 0 with every term brought to the left.
struct Quadratic {
    Exact a;
    Exact b;
    Exact c;
    bool operator==(const Quadratic&) const = default;
};

struct EquationReading {
    std::optional<Quadratic> equation;
    // Why the line was refused, in Russian, for the teacher: empty when it was read.
    std::string problem;
};

// Reads the notation of an equation line: terms on both sides in any order, signs as words of
// their own ("- 3x + 2"), whole numbers, decimal commas, fractions and mixed numbers against
// "x^" (or "x²") and "x", exactly one " = ". A line without an x² term after collecting, or
// with a number beyond the exact range, is refused.
EquationReading ReadEquation(std::string_view line);

// The standard line a x^ + b x + c = 0 in the notation, as the cards print it: a magnitude 1
// of a or b left out, zero terms not written, "- " in front of a negative first term.
Formula StandardFormula(const Quadratic& q);
std::string StandardLine(const Quadratic& q);

}  // namespace quad::solve
