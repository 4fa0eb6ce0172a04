// The five equation generators. Each overwrites the coefficient and root fields it uses,
// equationText and answerText; an argument combination for which no draw can be accepted
// leaves both texts empty instead of searching forever.
#pragma once

#include <cstdint>

#include "gen/generator_state.h"
#include "gen/kinds.h"

namespace quad {

// ax^2 = 0; only selector mod 3 matters.
void MakeEqAx2(GeneratorState& st, int32_t selector);
// ax^2 + bx = 0 with integer or rational roots (there are no irrational ones).
void MakeEqAx2Bx(GeneratorState& st, int32_t selector, GeneratorMode mode);
// ax^2 + c = 0; rootsWanted false asks for the equation without real roots.
void MakeEqAx2C(GeneratorState& st, int32_t selector, GeneratorMode mode);
// x^2 + px + q = 0.
void MakeEqReduced(GeneratorState& st, int32_t selector, GeneratorMode mode);
// ax^2 + bx + c = 0.
void MakeEqComplete(GeneratorState& st, int32_t selector, GeneratorMode mode);

}  // namespace quad
