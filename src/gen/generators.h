// The five equation generators. Each overwrites the coefficient and root fields it uses,
// equationText and answerText; an argument combination for which no draw can be accepted
// leaves both texts empty instead of searching forever.
#pragma once

#include <cstdint>

#include "gen/generator_state.h"

namespace quad {

// ax^2 = 0; only selector mod 3 matters.
void MakeEqAx2(GeneratorState& st, int32_t selector);
// ax^2 + bx = 0 with mode 1 integer, 2 rational roots.
void MakeEqAx2Bx(GeneratorState& st, int32_t selector, int32_t mode);
// ax^2 + c = 0 with mode 1 integer, 2 rational, 3 irrational roots; rootsWanted false asks
// for the equation without real roots.
void MakeEqAx2C(GeneratorState& st, int32_t selector, int32_t mode);
// x^2 + px + q = 0.
void MakeEqReduced(GeneratorState& st, int32_t selector, int32_t mode);
// ax^2 + bx + c = 0.
void MakeEqComplete(GeneratorState& st, int32_t selector, int32_t mode);

}  // namespace quad
