// Equations a x^2 = 0: the only root is 0, so the interest lies in how a is written.
#include "gen/equation_writer.h"
#include "gen/generators.h"
#include "gen/number_helpers.h"

namespace quad {

EquationTexts MakeEqAx2(GeneratorState& st, int32_t selector) {
    st.bNum = 0;
    st.bDen = 1;
    st.cNum = 0;
    st.cDen = 1;
    // A negative selector or card number has no case whose test can pass (the remainders
    // would be negative); give the slot nothing rather than loop.
    if (selector < 0 || st.cardNumber < 0) {
        return {};
    }
    const int32_t s = selector % 3;
    const int32_t q = st.cardNumber % 4;
    const bool oddCard = st.cardNumber % 2 == 1;
    const bool aboveOneForDecimal = q == 0 || q == 1;

    if (s == 0) {
        st.aDen = 1;
        st.aNum = oddCard ? u(st, 2, 9) : u(st, 10, 99);
    } else if (s == 1) {
        // A decimal with one or two places and no trailing zero, above 1 or below 1 by the card.
        for (;;) {
            const int32_t n = u(st, 1, 3);
            st.aNum = RandomDigits(st, n);
            st.aDen = PowerOfTen(u(st, 2, 3));
            if (aboveOneForDecimal ? st.aNum > st.aDen : st.aNum < st.aDen) {
                break;
            }
        }
    } else {
        // A common fraction: a mixed number where the decimal would be below 1, and the other
        // way round, so neighbouring cards differ.
        for (;;) {
            st.aNum = u(st, 2, 32);
            st.aDen = u(st, 2, 32);
            const bool wantAboveOne = !aboveOneForDecimal;
            if (!IsFiniteDecimalDen(st.aDen) && Gcd(st.aNum, st.aDen) == 1 &&
                (wantAboveOne ? st.aNum > st.aDen : st.aNum < st.aDen)) {
                break;
            }
        }
    }

    ApplyLeadSign(st);
    return {WriteEquation(st, st.aNum, st.aDen, 0, 1, 0, 1), "0"};
}

}  // namespace quad
