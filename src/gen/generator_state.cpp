// Draws through the state's random source.
#include "gen/generator_state.h"

#include <stdexcept>

namespace quad {

int32_t u(GeneratorState& st, int32_t a, int32_t b) {
    if (st.rng == nullptr) {
        throw std::logic_error("the generator state has no random source");
    }
    return u(*st.rng, a, b);
}

}  // namespace quad
