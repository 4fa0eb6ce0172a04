// Draws through the state's random source.
#include "gen/generator_state.h"

#include <stdexcept>

namespace quad {

void ThrowNoRandomSource() { throw std::logic_error("the generator state has no random source"); }

}  // namespace quad
