// Fills the eight slots of one card: which generator, selector and mode each slot gets.
#include "gen/compose_variant.h"

#include "gen/generators.h"

namespace quad {

void ComposeVariant(GeneratorState& st, int32_t /*rootKind*/, int32_t /*equationKind*/) {
    for (int slot = 1; slot <= kSlots; ++slot) {
        st.equationText.clear();
        st.answerText.clear();
        st.altSlot += 1;
        st.leadPositive = st.altSlot % 3 != 0;
        st.slotEquations[static_cast<size_t>(slot)] = st.equationText;
        st.slotAnswers[static_cast<size_t>(slot)] = st.answerText;
    }
}

}  // namespace quad
