// Reduced equations x^2 + px + q = 0, built backwards from roots of the kind asked for.
#include <cstdlib>
#include <string>
#include <utility>

#include "gen/equation_writer.h"
#include "gen/generators.h"
#include "gen/number_helpers.h"
#include "gen/reduced_parts.h"

namespace quad {

namespace {

enum class RootCase { Two, Double, None };

RootCase CaseOf(SelectorClass selectorClass) {
    if (IsDoubleRootClass(selectorClass)) {
        return RootCase::Double;
    }
    return selectorClass == SelectorClass::NoRealRoots ? RootCase::None : RootCase::Two;
}

// Whether a draw can ever be accepted for these arguments; every other combination would
// search forever.
bool ReducedCaseDefined(const AlternationCounters& counters, SelectorClass selectorClass,
                        GeneratorMode mode) {
    const RootCase rootCase = CaseOf(selectorClass);
    switch (mode) {
        case GeneratorMode::IntegerRoots:
            return true;
        case GeneratorMode::RationalRoots:
            if (rootCase == RootCase::Two) {
                return Cycle(counters.altDenPattern, kDenPatterns) != kWholeRootsDenPattern;
            }
            return AsksForRationalRoot(counters.decimalMode);
        default:
            return rootCase != RootCase::Double;
    }
}

// By altRootRange mod 5: two large roots, or a one-digit root with a partner of growing size.
constexpr IntegerRootRanges kRootRanges = {{
    {10, 100, 10, 100},
    {1, 9, 1, 5},
    {1, 9, 6, 10},
    {1, 9, 11, 20},
    {1, 9, 20, 100},
}};

// The reduced equation is only signed once its roots are drawn.
void SignOnly(RandomSource& /*rng*/, bool leadPositive, EquationParts& eq) {
    ApplyLeadSign(leadPositive, eq);
}

Formula NoIntegerRoots(AlternationCounters& counters, const CardSlots& card, RandomSource& rng,
                           EquationParts& eq) {
    // p and q each u(0..24) - u(0..24): four draws below 25 an attempt.
    int32_t drawn[4];
    DrawEachBelowUntil(rng, 25, drawn, [](const int32_t (&d)[4]) {
        const int32_t p = d[0] - d[1];
        const int32_t q = d[2] - d[3];
        return p * p < 4 * q && p != 0 && q != 0;
    });
    eq.bNum = drawn[0] - drawn[1];
    eq.cNum = drawn[2] - drawn[3];
    ApplyLeadSign(card.leadPositive, eq);
    StepDenPattern(counters);
    return NoRealRootsFormula();
}

Formula TwoRationalRoots(AlternationCounters& counters, const CardSlots& card, RandomSource& rng,
                             EquationParts& eq) {
    const RationalRootPair roots = DrawTwoRationalRoots(counters, rng, eq, false);
    counters.altSigns += 1;
    StepDenPattern(counters);
    ApplyLeadSign(card.leadPositive, eq);
    // This case passes over one arrangement before the line is written: its counter steps twice.
    StepArrangement(counters, eq.bNum, eq.cNum);
    return TwoRationalRootsFormula(roots);
}

Formula DoubleRationalRoot(AlternationCounters& counters, const CardSlots& card, RandomSource& rng,
                               EquationParts& eq, bool negative) {
    const Fraction32 root = DrawRationalDoubleRoot(counters.decimalMode, rng, eq, negative, 100);
    ApplyLeadSign(card.leadPositive, eq);
    return RationalFormula(root.num, root.den);
}

Formula NoRationalRoots(AlternationCounters& counters, const CardSlots& card, RandomSource& rng,
                            EquationParts& eq) {
    // p and q each (u(0..24) - u(0..24))/u(2..26): six draws below 25 an attempt.
    int32_t drawn[6];
    DrawEachBelowUntil(rng, 25, drawn, [&](const int32_t (&d)[6]) {
        eq.bNum = d[0] - d[1];
        eq.bDen = 2 + d[2];
        ReduceFraction(eq.bNum, eq.bDen);
        eq.cNum = d[3] - d[4];
        eq.cDen = 2 + d[5];
        ReduceFraction(eq.cNum, eq.cDen);
        if (eq.bNum == 0 || eq.cNum == 0 || DivisibleBy16Or25(eq.bDen) || DivisibleBy16Or25(eq.cDen)) {
            return false;
        }
        // p^2/4 - q < 0, exactly: b^2·cDen < 4·bDen^2·cNum.
        const int64_t lhs = int64_t{eq.bNum} * eq.bNum * eq.cDen;
        const int64_t rhs = 4 * int64_t{eq.bDen} * eq.bDen * eq.cNum;
        return lhs - rhs < 0 && (MatchesDecimalMode(counters.decimalMode, eq.bDen) ||
                                 MatchesDecimalMode(counters.decimalMode, eq.cDen));
    });
    ApplyLeadSign(card.leadPositive, eq);
    return NoRealRootsFormula();
}

Formula TwoIrrationalRoots(AlternationCounters& counters, const CardSlots& card, RandomSource& rng,
                               EquationParts& eq) {
    const Fraction32 centre =
        DrawIrrationalRoots(counters, card.cardNumber, rng, eq, Cycle(counters.altRadicandForm, 4));
    ApplyLeadSign(card.leadPositive, eq);
    counters.altSigns += 1;
    return IrrationalRootsFormula(eq, centre);
}

// One fraction of the no-roots variants: an integer u(lo..25) or a fraction over u(2..26)
// that must not be whole and whose denominator must be tame.
bool DrawPart(RandomSource& rng, bool fraction, bool difference, int32_t& num, int32_t& den) {
    num = difference ? DrawDifference(rng) : u(rng, 1, 25);
    den = 1;
    if (!fraction) {
        return true;
    }
    den = u(rng, 2, 26);
    ReduceFraction(num, den);
    return !DivisibleBy16Or25(den) && num % den != 0;
}

Formula NoIrrationalRoots(AlternationCounters& counters, const CardSlots& card, RandomSource& rng,
                              EquationParts& eq) {
    // By altNoRootsForm mod 4: whole p and q, a fractional q, both fractional, a fractional p.
    const int32_t variant = Cycle(counters.altNoRootsForm, 4);
    const bool fractionalP = variant == 2 || variant == 3;
    const bool fractionalQ = variant == 1 || variant == 2;
    for (;;) {
        const bool pFits = DrawPart(rng, fractionalP, true, eq.bNum, eq.bDen);
        const bool qFits = DrawPart(rng, fractionalQ, false, eq.cNum, eq.cDen);
        if (!pFits || !qFits || eq.bNum == 0 || eq.cNum == 0) {
            continue;
        }
        const int64_t lhs = int64_t{eq.bNum} * eq.bNum * eq.cDen;
        const int64_t rhs = 4 * int64_t{eq.bDen} * eq.bDen * eq.cNum;
        if (lhs - rhs < 0) {
            break;
        }
    }
    ApplyLeadSign(card.leadPositive, eq);
    return NoRealRootsFormula();
}

}  // namespace

MadeEquation MakeEqReduced(const RunChoices& choices, AlternationCounters& counters, CardSlots& card,
                            RandomSource& rng, int32_t selector, GeneratorMode mode) {
    const std::optional<SelectorClass> selectorClass = SelectorClassOf(selector);
    if (!selectorClass || !ReducedCaseDefined(counters, *selectorClass, mode)) {
        return {};
    }
    EquationParts eq;
    eq.aNum = 1;
    Formula answer;
    const RootCase rootCase = CaseOf(*selectorClass);
    const bool negativeDouble = *selectorClass == SelectorClass::NegativeDoubleRoot;
    if (mode == GeneratorMode::IntegerRoots) {
        if (rootCase == RootCase::Two) {
            answer = TwoIntegerRoots(counters, card, rng, eq, kRootRanges, 1000, SignOnly);
        } else if (rootCase == RootCase::Double) {
            answer = DoubleIntegerRoot(counters, card, rng, eq, negativeDouble, SignOnly);
        } else {
            answer = NoIntegerRoots(counters, card, rng, eq);
        }
    } else if (mode == GeneratorMode::RationalRoots) {
        if (rootCase == RootCase::Two) {
            answer = TwoRationalRoots(counters, card, rng, eq);
        } else if (rootCase == RootCase::Double) {
            answer = DoubleRationalRoot(counters, card, rng, eq, negativeDouble);
        } else {
            answer = NoRationalRoots(counters, card, rng, eq);
        }
    } else if (rootCase == RootCase::Two) {
        answer = TwoIrrationalRoots(counters, card, rng, eq);
    } else {
        answer = NoIrrationalRoots(counters, card, rng, eq);
    }
    Formula equation =
        WriteEquation(choices, counters, eq.aNum, eq.aDen, eq.bNum, eq.bDen, eq.cNum, eq.cDen);
    return {std::move(equation), std::move(answer), eq};
}

}  // namespace quad
