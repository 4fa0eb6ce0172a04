// The five equation generators. Each draws from the run's source, steps the counters it reads,
// and returns the equation it made, its answer and the values it was built from; an argument
// combination for which no draw can be accepted gives two empty texts instead of searching
// forever.
#pragma once

#include <cstdint>
#include <string>

#include "gen/equation_parts.h"
#include "gen/generator_state.h"
#include "gen/generator_kinds.h"
#include "model/kinds.h"
#include "gen/random_source.h"

namespace quad {

// What a generator makes: the equation and its answer in the line notation, and its parts.
struct EquationTexts {
    std::string equation;
    std::string answer;
    EquationParts parts;
};

// ax^2 = 0; only selector mod 3 matters.
EquationTexts MakeEqAx2(const RunChoices& choices, AlternationCounters& counters, CardSlots& card,
                        RandomSource& rng, int32_t selector);
// ax^2 + bx = 0 with integer or rational roots (there are no irrational ones).
EquationTexts MakeEqAx2Bx(const RunChoices& choices, AlternationCounters& counters, CardSlots& card,
                          RandomSource& rng, int32_t selector, GeneratorMode mode);
// ax^2 + c = 0; rootsWanted false asks for the equation without real roots, and is set again.
EquationTexts MakeEqAx2C(const RunChoices& choices, AlternationCounters& counters, CardSlots& card,
                         RandomSource& rng, int32_t selector, GeneratorMode mode);
// x^2 + px + q = 0.
EquationTexts MakeEqReduced(const RunChoices& choices, AlternationCounters& counters, CardSlots& card,
                            RandomSource& rng, int32_t selector, GeneratorMode mode);
// ax^2 + bx + c = 0.
EquationTexts MakeEqComplete(const RunChoices& choices, AlternationCounters& counters, CardSlots& card,
                             RandomSource& rng, int32_t selector, GeneratorMode mode);

}  // namespace quad
