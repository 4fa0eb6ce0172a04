// Fills the eight slots of one card: which generator, selector and mode each slot gets.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "gen/generator_state.h"
#include "gen/generators.h"
#include "gen/generator_kinds.h"
#include "model/kinds.h"
#include "gen/random_source.h"

namespace quad {

// A generator as the schedule calls it: the parts of the run it reads and steps, the draw
// source, the selector and, but for a x^2 = 0, the roots asked for.
using ZeroEquationGenerator = std::function<MadeEquation(const RunChoices&, AlternationCounters&, CardSlots&,
                                                          RandomSource&, int32_t selector)>;
using EquationGenerator = std::function<MadeEquation(const RunChoices&, AlternationCounters&, CardSlots&,
                                                      RandomSource&, int32_t selector, GeneratorMode mode)>;

// The generators the schedule calls. The program always uses the real ones; a test can put
// recorders here to watch which call each slot makes.
struct GeneratorTable {
    ZeroEquationGenerator ax2;
    EquationGenerator ax2Bx;
    EquationGenerator ax2C;
    EquationGenerator reduced;
    EquationGenerator complete;
};

// MakeEqAx2, MakeEqAx2Bx, MakeEqAx2C, MakeEqReduced and MakeEqComplete.
const GeneratorTable& RealGenerators();

// Fills slotEquations and slotAnswers 1..8 for the kinds of choices, stepping altSlot and
// setting leadPositive before every slot. Without a root kind only the zero equations, which
// need none, are made; without an equation kind nothing is. The counters step either way.
void ComposeVariant(const RunChoices& choices, AlternationCounters& counters, CardSlots& card,
                    RandomSource& rng);
void ComposeVariant(const RunChoices& choices, AlternationCounters& counters, CardSlots& card,
                    RandomSource& rng, const GeneratorTable& generators);

}  // namespace quad
