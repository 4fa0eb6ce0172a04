// Reduced equations x^2 + px + q = 0. Not generated yet: the slot stays empty.
#include "gen/generators.h"

namespace quad {

void MakeEqReduced(GeneratorState& /*st*/, int32_t /*selector*/, int32_t /*mode*/) {}

}  // namespace quad
