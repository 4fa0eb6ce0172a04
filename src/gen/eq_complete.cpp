// Complete equations ax^2 + bx + c = 0. Not generated yet: the slot stays empty.
#include "gen/generators.h"

namespace quad {

void MakeEqComplete(GeneratorState& /*st*/, int32_t /*selector*/, int32_t /*mode*/) {}

}  // namespace quad
