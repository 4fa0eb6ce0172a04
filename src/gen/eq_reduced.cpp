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
bool ReducedCaseDefined(const GeneratorState& st, SelectorClass selectorClass, GeneratorMode mode) {
    const RootCase rootCase = CaseOf(selectorClass);
    switch (mode) {
        case GeneratorMode::IntegerRoots:
            return true;
        case GeneratorMode::RationalRoots:
            if (rootCase == RootCase::Two) {
                return Cycle(st.altDenPattern, 6) <= 4;
            }
            return AsksForRationalRoot(st.decimalMode);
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

std::string NoIntegerRoots(GeneratorState& st) {
    do {
        st.bNum = DrawDifference(st);
        st.cNum = DrawDifference(st);
    } while (st.bNum * st.bNum >= 4 * st.cNum || st.bNum == 0 || st.cNum == 0);
    ApplyLeadSign(st);
    StepDenPattern(st);
    return kNoRealRoots;
}

std::string TwoRationalRoots(GeneratorState& st) {
    const RationalRootPair roots = DrawTwoRationalRoots(st, false);
    st.altSigns += 1;
    StepDenPattern(st);
    ApplyLeadSign(st);
    // The writer is called twice for this case, so its arrangement counter steps twice; the
    // line of the second call, at the end of the frame, is the one kept.
    static_cast<void>(WriteEquation(st, st.aNum, st.aDen, st.bNum, st.bDen, st.cNum, st.cDen));
    return TwoRationalRootsText(roots);
}

std::string DoubleRationalRoot(GeneratorState& st, bool negative) {
    const Fraction32 root = DrawRationalDoubleRoot(st, negative, 100);
    ApplyLeadSign(st);
    return RootText(root.num, root.den);
}

std::string NoRationalRoots(GeneratorState& st) {
    for (;;) {
        st.bNum = DrawDifference(st);
        st.bDen = u(st, 2, 26);
        ReduceFraction(st.bNum, st.bDen);
        st.cNum = DrawDifference(st);
        st.cDen = u(st, 2, 26);
        ReduceFraction(st.cNum, st.cDen);
        if (st.bNum == 0 || st.cNum == 0 || DivisibleBy16Or25(st.bDen) || DivisibleBy16Or25(st.cDen)) {
            continue;
        }
        // p^2/4 - q < 0, exactly: b^2·cDen < 4·bDen^2·cNum.
        const int64_t lhs = int64_t{st.bNum} * st.bNum * st.cDen;
        const int64_t rhs = 4 * int64_t{st.bDen} * st.bDen * st.cNum;
        if (lhs - rhs >= 0) {
            continue;
        }
        if (MatchesDecimalMode(st, st.bDen) || MatchesDecimalMode(st, st.cDen)) {
            break;
        }
    }
    ApplyLeadSign(st);
    return kNoRealRoots;
}

std::string TwoIrrationalRoots(GeneratorState& st) {
    const Fraction32 centre = DrawIrrationalRoots(st, Cycle(st.altRadicandForm, 4));
    ApplyLeadSign(st);
    st.altSigns += 1;
    return IrrationalRootsText(st, centre);
}

// One fraction of the no-roots variants: an integer u(lo..25) or a fraction over u(2..26)
// that must not be whole and whose denominator must be tame.
bool DrawPart(GeneratorState& st, bool fraction, bool difference, int32_t& num, int32_t& den) {
    num = difference ? DrawDifference(st) : u(st, 1, 25);
    den = 1;
    if (!fraction) {
        return true;
    }
    den = u(st, 2, 26);
    ReduceFraction(num, den);
    return !DivisibleBy16Or25(den) && num % den != 0;
}

std::string NoIrrationalRoots(GeneratorState& st) {
    // By altNoRootsForm mod 4: whole p and q, a fractional q, both fractional, a fractional p.
    const int32_t variant = Cycle(st.altNoRootsForm, 4);
    const bool fractionalP = variant == 2 || variant == 3;
    const bool fractionalQ = variant == 1 || variant == 2;
    for (;;) {
        const bool pFits = DrawPart(st, fractionalP, true, st.bNum, st.bDen);
        const bool qFits = DrawPart(st, fractionalQ, false, st.cNum, st.cDen);
        if (!pFits || !qFits || st.bNum == 0 || st.cNum == 0) {
            continue;
        }
        const int64_t lhs = int64_t{st.bNum} * st.bNum * st.cDen;
        const int64_t rhs = 4 * int64_t{st.bDen} * st.bDen * st.cNum;
        if (lhs - rhs < 0) {
            break;
        }
    }
    ApplyLeadSign(st);
    return kNoRealRoots;
}

}  // namespace

EquationTexts MakeEqReduced(GeneratorState& st, int32_t selector, GeneratorMode mode) {
    const std::optional<SelectorClass> selectorClass = SelectorClassOf(selector);
    if (!selectorClass || !ReducedCaseDefined(st, *selectorClass, mode)) {
        return {};
    }
    st.aNum = 1;
    st.aDen = 1;
    if (mode != GeneratorMode::RationalRoots) {
        st.bDen = 1;
        st.cDen = 1;
    }
    std::string answer;
    const RootCase rootCase = CaseOf(*selectorClass);
    const bool negativeDouble = *selectorClass == SelectorClass::NegativeDoubleRoot;
    if (mode == GeneratorMode::IntegerRoots) {
        if (rootCase == RootCase::Two) {
            answer = TwoIntegerRoots(st, kRootRanges, 1000, ApplyLeadSign);
        } else if (rootCase == RootCase::Double) {
            answer = DoubleIntegerRoot(st, negativeDouble, ApplyLeadSign);
        } else {
            answer = NoIntegerRoots(st);
        }
    } else if (mode == GeneratorMode::RationalRoots) {
        if (rootCase == RootCase::Two) {
            answer = TwoRationalRoots(st);
        } else if (rootCase == RootCase::Double) {
            answer = DoubleRationalRoot(st, negativeDouble);
        } else {
            answer = NoRationalRoots(st);
        }
    } else if (rootCase == RootCase::Two) {
        answer = TwoIrrationalRoots(st);
    } else {
        answer = NoIrrationalRoots(st);
    }
    return {WriteEquation(st, st.aNum, st.aDen, st.bNum, st.bDen, st.cNum, st.cDen), std::move(answer)};
}

}  // namespace quad
