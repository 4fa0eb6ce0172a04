// Fills the eight slots of one card: which generator, selector and mode each slot gets.
#pragma once

#include <cstdint>

#include "gen/generator_state.h"

namespace quad {

void ComposeVariant(GeneratorState& st, int32_t rootKind, int32_t equationKind);

}  // namespace quad
