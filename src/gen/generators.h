// The five equation generators. Each returns the equation it made and its answer, and leaves
// the coefficient and root fields it used in the state; an argument combination for which no
// draw can be accepted gives two empty texts instead of searching forever.
#pragma once

#include <cstdint>
#include <string>

#include "gen/generator_state.h"
#include "gen/kinds.h"

namespace quad {

// What a generator makes, in the line notation.
struct EquationTexts {
    std::string equation;
    std::string answer;
};

// ax^2 = 0; only selector mod 3 matters.
EquationTexts MakeEqAx2(GeneratorState& st, int32_t selector);
// ax^2 + bx = 0 with integer or rational roots (there are no irrational ones).
EquationTexts MakeEqAx2Bx(GeneratorState& st, int32_t selector, GeneratorMode mode);
// ax^2 + c = 0; rootsWanted false asks for the equation without real roots.
EquationTexts MakeEqAx2C(GeneratorState& st, int32_t selector, GeneratorMode mode);
// x^2 + px + q = 0.
EquationTexts MakeEqReduced(GeneratorState& st, int32_t selector, GeneratorMode mode);
// ax^2 + bx + c = 0.
EquationTexts MakeEqComplete(GeneratorState& st, int32_t selector, GeneratorMode mode);

}  // namespace quad
