// Equations a x^2 = 0: the only root is 0, so the interest lies in how a is written.
#include <string>
#include <utility>

#include "gen/equation_writer.h"
#include "gen/generators.h"
#include "gen/number_helpers.h"

namespace quad {

MadeEquation MakeEqAx2(const RunChoices& choices, AlternationCounters& counters, CardSlots& card,
                        RandomSource& rng, int32_t selector) {
    // A negative selector or card number has no case whose test can pass (the remainders
    // would be negative); give the slot nothing rather than loop.
    if (selector < 0 || card.cardNumber < 0) {
        return {};
    }
    EquationParts eq;
    const int32_t s = selector % 3;
    const int32_t q = card.cardNumber % 4;
    const bool oddCard = card.cardNumber % 2 == 1;
    const bool aboveOneForDecimal = q == 0 || q == 1;

    if (s == 0) {
        eq.aDen = 1;
        eq.aNum = oddCard ? u(rng, 2, 9) : u(rng, 10, 99);
    } else if (s == 1) {
        // A decimal with one or two places and no trailing zero, above 1 or below 1 by the card.
        for (;;) {
            const int32_t n = u(rng, 1, 3);
            eq.aNum = RandomDigits(rng, n);
            eq.aDen = PowerOfTen(u(rng, 2, 3));
            if (aboveOneForDecimal ? eq.aNum > eq.aDen : eq.aNum < eq.aDen) {
                break;
            }
        }
    } else {
        // A common fraction: a mixed number where the decimal would be below 1, and the other
        // way round, so neighbouring cards differ.
        for (;;) {
            eq.aNum = u(rng, 2, 32);
            eq.aDen = u(rng, 2, 32);
            const bool wantAboveOne = !aboveOneForDecimal;
            if (!IsFiniteDecimalDen(eq.aDen) && Gcd(eq.aNum, eq.aDen) == 1 &&
                (wantAboveOne ? eq.aNum > eq.aDen : eq.aNum < eq.aDen)) {
                break;
            }
        }
    }

    ApplyLeadSign(card.leadPositive, eq);
    Formula equation = WriteEquation(choices, counters, eq.aNum, eq.aDen, 0, 1, 0, 1);
    return {std::move(equation), "0", eq};
}

}  // namespace quad
