// The five equation generators. Each draws from the run's source, steps the counters it reads,
// and returns the equation it made, its answer and the values it was built from; an argument
// combination for which no draw can be accepted gives two empty formulas instead of searching
// forever.
#pragma once

#include <cstdint>
#include <string>

#include "gen/equation_parts.h"
#include "gen/generator_state.h"
#include "gen/generator_kinds.h"
#include "model/formula.h"
#include "model/kinds.h"
#include "gen/random_source.h"

namespace quad {

// What a generator makes: the equation and its answer as formulas, and its parts.
struct MadeEquation {
    Formula equation;
    Formula answer;
    EquationParts parts;
};

// ax^2 = 0; only selector mod 3 matters.
MadeEquation MakeEqAx2(const RunChoices& choices, AlternationCounters& counters, CardSlots& card,
                        RandomSource& rng, int32_t selector);
// ax^2 + bx = 0 with integer or rational roots (there are no irrational ones).
MadeEquation MakeEqAx2Bx(const RunChoices& choices, AlternationCounters& counters, CardSlots& card,
                          RandomSource& rng, int32_t selector, GeneratorMode mode);
// ax^2 + c = 0; rootsWanted false asks for the equation without real roots, and is set again.
MadeEquation MakeEqAx2C(const RunChoices& choices, AlternationCounters& counters, CardSlots& card,
                         RandomSource& rng, int32_t selector, GeneratorMode mode);
// x^2 + px + q = 0.
MadeEquation MakeEqReduced(const RunChoices& choices, AlternationCounters& counters, CardSlots& card,
                            RandomSource& rng, int32_t selector, GeneratorMode mode);
// ax^2 + bx + c = 0.
MadeEquation MakeEqComplete(const RunChoices& choices, AlternationCounters& counters, CardSlots& card,
                             RandomSource& rng, int32_t selector, GeneratorMode mode);

}  // namespace quad
