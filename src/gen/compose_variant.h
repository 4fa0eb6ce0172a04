// Fills the eight slots of one card: which generator, selector and mode each slot gets.
#pragma once

#include <cstdint>
#include <functional>

#include "gen/generator_state.h"

namespace quad {

// The generators the schedule calls. The program always uses the real ones; a test can put
// recorders here to watch which call each slot makes.
struct GeneratorTable {
    std::function<void(GeneratorState&, int32_t selector)> ax2;
    std::function<void(GeneratorState&, int32_t selector, int32_t mode)> ax2Bx;
    std::function<void(GeneratorState&, int32_t selector, int32_t mode)> ax2C;
    std::function<void(GeneratorState&, int32_t selector, int32_t mode)> reduced;
    std::function<void(GeneratorState&, int32_t selector, int32_t mode)> complete;
};

// MakeEqAx2, MakeEqAx2Bx, MakeEqAx2C, MakeEqReduced and MakeEqComplete.
const GeneratorTable& RealGenerators();

void ComposeVariant(GeneratorState& st, int32_t rootKind, int32_t equationKind);
void ComposeVariant(GeneratorState& st, int32_t rootKind, int32_t equationKind,
                    const GeneratorTable& generators);

}  // namespace quad
