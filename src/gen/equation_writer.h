// Writes an equation from its six coefficient parts as a formula.
#pragma once

#include <cstdint>
#include <string>

#include "model/formula.h"

#include "gen/generator_state.h"

namespace quad {

// The standard line a x^ + b x + c = 0, or, when varyOrder is set, one of the equivalent
// arrangements chosen by altOrderA, altOrderB or altOrderC. The counter of the call's case
// (only a; one of b, c zero; both non-zero) advances on every call either way.
// Preconditions: aNum != 0, no zero denominator.
Formula WriteEquation(const RunChoices& choices, AlternationCounters& counters, int32_t aNum, int32_t aDen,
                      int32_t bNum, int32_t bDen, int32_t cNum, int32_t cDen);

// Advances the arrangement counter of the case exactly as WriteEquation does, without writing a
// line: for an equation whose arrangement is passed over.
void StepArrangement(AlternationCounters& counters, int32_t bNum, int32_t cNum);

}  // namespace quad
