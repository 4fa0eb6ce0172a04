// Fills the eight slots of one card: which generator, selector and mode each slot gets.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>

#include "gen/generator_state.h"
#include "gen/generators.h"
#include "gen/kinds.h"

namespace quad {

// The generators the schedule calls. The program always uses the real ones; a test can put
// recorders here to watch which call each slot makes.
struct GeneratorTable {
    std::function<EquationTexts(GeneratorState&, int32_t selector)> ax2;
    std::function<EquationTexts(GeneratorState&, int32_t selector, GeneratorMode mode)> ax2Bx;
    std::function<EquationTexts(GeneratorState&, int32_t selector, GeneratorMode mode)> ax2C;
    std::function<EquationTexts(GeneratorState&, int32_t selector, GeneratorMode mode)> reduced;
    std::function<EquationTexts(GeneratorState&, int32_t selector, GeneratorMode mode)> complete;
};

// MakeEqAx2, MakeEqAx2Bx, MakeEqAx2C, MakeEqReduced and MakeEqComplete.
const GeneratorTable& RealGenerators();

// Without a root kind only the zero equations, which need none, are made; without an equation
// kind nothing is. The counters step either way.
void ComposeVariant(GeneratorState& st, std::optional<RootKind> rootKind,
                    std::optional<EquationKind> equationKind);
void ComposeVariant(GeneratorState& st, std::optional<RootKind> rootKind,
                    std::optional<EquationKind> equationKind, const GeneratorTable& generators);

}  // namespace quad
