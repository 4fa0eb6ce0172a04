// The pieces of the reduced equation that the complete generator builds on.
#include "gen/reduced_parts.h"

#include <array>
#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "gen/number_helpers.h"

namespace quad {

namespace {

// The radicand N/D after its draw; D = 1 for forms 0 and 1.
struct Radicand {
    int32_t num = 1;
    int32_t den = 1;
};

// The acceptance test of a radicand from the square splits of N and D: N = a^2·n and, for
// forms 2 and 3, D = b^2·m. The card number varies which kind of denominator the radical gets.
bool RadicandFits(int32_t form, int32_t cardNumber, SquareSplit n, SquareSplit d) {
    switch (form) {
        case 0:
            return n.out == 1;
        case 1:
            return n.out > 1 && n.in > 1;
        case 2:
            if (Cycle(cardNumber, 4) <= 1) {
                return n.out == 1 && n.in > 1 && d.out > 1 && d.in == 1;
            }
            return n.out == 1 && n.in > 1 && d.out == 1 && d.in > 1;
        default:
            switch (Cycle(cardNumber, 3)) {
                case 1:
                    return n.out > 1 && n.in == 1 && d.in > 1;
                case 2:
                    return n.out > 1 && n.in > 1 && d.in > 1;
                default:
                    return n.out > 1 && n.in > 1 && d.in == 1;
            }
    }
}

// out·√in / den.
struct Radical {
    int32_t out = 1;
    int32_t in = 1;
    int32_t den = 1;
};

// The radical of √(N/D) from the accepted splits of N and D.
Radical RadicalOf(int32_t form, Radicand r, SquareSplit n, SquareSplit d) {
    if (form <= 1) {
        return {n.out, n.in, 1};
    }
    if (form == 2) {
        if (d.in == 1) {
            // D = b^2: √N / b.
            return {1, r.num, d.out};
        }
        // D square-free: √(N·D) / D.
        return {1, r.num * r.den, r.den};
    }
    // N = a^2·n, D = b^2·m: a·√(n·m) / (b·m).
    return {n.out, n.in * d.in, d.out * d.in};
}

// The radicand test depends on the form and, for forms 2 and 3, on the card number modulo 4 or
// 3: seven variants in all.
constexpr int32_t kRadicandVariants = 7;
constexpr int32_t kLargestRadicandPart = 26;

int32_t RadicandVariant(int32_t form, int32_t cardNumber) {
    switch (form) {
        case 0:
        case 1:
            return form;
        case 2:
            return Cycle(cardNumber, 4) <= 1 ? 2 : 3;
        default:
            return 4 + Cycle(cardNumber, 3);
    }
}

// Whether each drawn pair N, D (D = 1 for forms 0 and 1) passes, for every variant: the
// retry loop then needs one look-up per candidate instead of cancelling and splitting it.
using RadicandTable =
    std::array<std::array<std::array<bool, kLargestRadicandPart + 1>, kLargestRadicandPart + 1>,
               kRadicandVariants>;

const RadicandTable& RadicandFitsTable() {
    static const RadicandTable table = [] {
        RadicandTable fits{};
        // A card number of each variant: the forms 2 and 3 read it modulo 4 and 3.
        constexpr int32_t kForm[kRadicandVariants] = {0, 1, 2, 2, 3, 3, 3};
        constexpr int32_t kCard[kRadicandVariants] = {0, 0, 0, 2, 0, 1, 2};
        for (int32_t v = 0; v < kRadicandVariants; ++v) {
            for (int32_t num = 2; num <= kLargestRadicandPart; ++num) {
                for (int32_t den = 1; den <= kLargestRadicandPart; ++den) {
                    Radicand r{num, den};
                    ReduceFraction(r.num, r.den);
                    fits[static_cast<size_t>(v)][static_cast<size_t>(num)][static_cast<size_t>(den)] =
                        RadicandFits(kForm[v], kCard[v], SplitSquare(r.num), SplitSquare(r.den));
                }
            }
        }
        return fits;
    }();
    return table;
}

// Draws until the radicand fits its form and gives it as drawn, not yet cancelled; nothing is
// written to the state, since the caller may still throw the draw away.
Radicand DrawRadicand(RandomSource& rng, int32_t cardNumber, int32_t form) {
    const auto& fits = RadicandFitsTable()[static_cast<size_t>(RadicandVariant(form, cardNumber))];
    // N = u(2..26), and D = u(2..26) for forms 2 and 3: draws below 25, many of them sent back.
    constexpr int32_t kDraws = kLargestRadicandPart - 1;
    if (form >= 2) {
        int32_t drawn[2];
        DrawEachBelowUntil(rng, kDraws, drawn, [&fits](const int32_t (&d)[2]) {
            return fits[static_cast<size_t>(2 + d[0])][static_cast<size_t>(2 + d[1])];
        });
        return {2 + drawn[0], 2 + drawn[1]};
    }
    int32_t drawn[1];
    DrawEachBelowUntil(rng, kDraws, drawn,
                       [&fits](const int32_t (&d)[1]) { return fits[static_cast<size_t>(2 + d[0])][1]; });
    return {2 + drawn[0], 1};
}

bool DivisibleBy16Or125(int64_t d) { return d % 16 == 0 || d % 125 == 0; }

// A centre's numerator is a difference of two draws of 0..24 and its denominator a draw of
// 2..26; whether the quotient is whole is looked up instead of divided out.
constexpr int32_t kLargestDifference = 24;
constexpr int32_t kLargestCentreDen = 26;

constexpr auto kWholeQuotients = [] {
    std::array<std::array<bool, kLargestCentreDen + 1>, 2 * kLargestDifference + 1> table{};
    for (int32_t num = -kLargestDifference; num <= kLargestDifference; ++num) {
        for (int32_t den = 1; den <= kLargestCentreDen; ++den) {
            table[static_cast<size_t>(num + kLargestDifference)][static_cast<size_t>(den)] = num % den == 0;
        }
    }
    return table;
}();

bool WholeQuotient(int32_t num, int32_t den) {
    if (num >= -kLargestDifference && num <= kLargestDifference && den >= 1 && den <= kLargestCentreDen) {
        return kWholeQuotients[static_cast<size_t>(num + kLargestDifference)][static_cast<size_t>(den)];
    }
    return num % den == 0;
}

}  // namespace

int32_t Cycle(int64_t value, int32_t n) {
    const int64_t r = value % n;
    return static_cast<int32_t>(r < 0 ? r + n : r);
}

Formula TwoIntegerRoots(AlternationCounters& counters, const CardSlots& card, RandomSource& rng,
                            EquationParts& eq, const IntegerRootRanges& ranges, int32_t productBound,
                            FinishEquation finish) {
    const IntegerRootRange& range = ranges[static_cast<size_t>(Cycle(counters.altRootRange, 5))];
    do {
        eq.root1 = u(rng, range.lo1, range.hi1);
        eq.root2 = u(rng, range.lo2, range.hi2);
    } while (eq.root1 * eq.root2 >= productBound || eq.root1 == eq.root2);
    const int32_t signs = Cycle(counters.altSigns, 3);
    if (signs >= 1) {
        eq.root1 = -eq.root1;
    }
    if (signs == 2) {
        eq.root2 = -eq.root2;
    }
    if (eq.root1 > eq.root2) {
        std::swap(eq.root1, eq.root2);
    }
    eq.bNum = -(eq.root1 + eq.root2);
    eq.cNum = eq.root1 * eq.root2;
    counters.altRootRange += 1;
    finish(rng, card.leadPositive, eq);
    counters.altSigns += 1;
    StepDenPattern(counters);
    return TwoRootsFormula(WholeFormula(eq.root1), WholeFormula(eq.root2));
}

Formula DoubleIntegerRoot(AlternationCounters& counters, const CardSlots& card, RandomSource& rng,
                              EquationParts& eq, bool negative, FinishEquation finish) {
    const bool small = Cycle(int64_t{counters.altDoubleRootSize} + card.cardNumber, 2) == 0;
    eq.root1 = small ? u(rng, 1, 9) : u(rng, 10, 20);
    if (negative) {
        eq.root1 = -eq.root1;
    }
    eq.bNum = -2 * eq.root1;
    eq.cNum = eq.root1 * eq.root1;
    counters.altDoubleRootSize += 1;
    finish(rng, card.leadPositive, eq);
    return WholeFormula(eq.root1);
}

bool DivisibleBy16Or25(int64_t d) { return d % 16 == 0 || d % 25 == 0; }

void StepDenPattern(AlternationCounters& counters) {
    counters.altDenPattern = Cycle(int64_t{counters.altDenPattern} + 1, kDenPatterns);
}

bool DenominatorPatternFits(int32_t pattern, int32_t d1, int32_t d2) {
    const bool f1 = IsFiniteDecimalDen(d1);
    const bool f2 = IsFiniteDecimalDen(d2);
    const bool whole1 = d1 == 1;
    const bool whole2 = d2 == 1;
    switch (pattern) {
        case 0:
            return !f1 && !f2;
        case 1:
            return f1 && f2 && whole1 != whole2;
        case 2:
            return f1 && f2 && !whole1 && !whole2;
        case 3:
            return (whole1 || whole2) && (!f1 || !f2);
        case 4:
            return !whole1 && !whole2 && f1 != f2;
        default:
            return false;
    }
}

namespace {

// The denominators of two drawn roots, each cancelled from u(1..25)/u(2..26), lie in 1..26.
constexpr int32_t kLargestRootDen = 26;

// For each pair of root denominators, bit p is set when the pair passes every test of the
// denominators alone for pattern p: a product of at most 100, no factor 16 or 25 in the first,
// and the pattern's kinds of root.
using DenominatorPairTable = std::array<std::array<uint8_t, kLargestRootDen + 1>, kLargestRootDen + 1>;

const DenominatorPairTable& DenominatorPairs() {
    static const DenominatorPairTable table = [] {
        DenominatorPairTable pairs{};
        for (int32_t d1 = 1; d1 <= kLargestRootDen; ++d1) {
            for (int32_t d2 = 1; d2 <= kLargestRootDen; ++d2) {
                uint8_t bits = 0;
                for (int32_t pattern = 0; pattern < 6; ++pattern) {
                    const bool fits =
                        d1 * d2 <= 100 && !DivisibleBy16Or25(d1) && DenominatorPatternFits(pattern, d1, d2);
                    bits = static_cast<uint8_t>(bits | (fits ? 1U << pattern : 0U));
                }
                pairs[static_cast<size_t>(d1)][static_cast<size_t>(d2)] = bits;
            }
        }
        return pairs;
    }();
    return table;
}

}  // namespace

RationalRootPair DrawTwoRationalRoots(const AlternationCounters& counters, RandomSource& rng,
                                      EquationParts& eq, bool limitDenominators) {
    const DenominatorPairTable& denominatorPairs = DenominatorPairs();
    const int32_t pattern = Cycle(counters.altDenPattern, kDenPatterns);
    const int32_t signs = Cycle(counters.altSigns, 3);
    // x1 and x2 each u(1..25)/u(2..26): four draws below 25 an attempt, nearly every attempt
    // sent back.
    Fraction32 x1;
    Fraction32 x2;
    int32_t drawn[4];
    DrawEachBelowUntil(rng, 25, drawn, [&](const int32_t (&d)[4]) {
        x1 = {1 + d[0], 2 + d[1]};
        ReduceFraction(x1.num, x1.den);
        x2 = {1 + d[2], 2 + d[3]};
        ReduceFraction(x2.num, x2.den);
        if (signs >= 1) {
            x1.num = -x1.num;
        }
        if (signs == 2) {
            x2.num = -x2.num;
        }
        // The tests on the roots alone go first, and those on the denominators are one
        // look-up: nearly every draw fails them.
        const bool denominatorsFit =
            ((denominatorPairs[static_cast<size_t>(x1.den)][static_cast<size_t>(x2.den)] >> pattern) & 1U) !=
            0;
        if (!denominatorsFit || (std::abs(x1.num) == std::abs(x2.num) && x1.den == x2.den)) {
            return false;
        }
        // Vieta: p = -(x1 + x2), q = x1·x2.
        eq.bNum = -(x1.num * x2.den + x2.num * x1.den);
        eq.bDen = x1.den * x2.den;
        ReduceFraction(eq.bNum, eq.bDen);
        eq.cNum = x1.num * x2.num;
        eq.cDen = x1.den * x2.den;
        ReduceFraction(eq.cNum, eq.cDen);
        const bool rejected = DivisibleBy16Or25(eq.bDen) || std::abs(eq.bNum) > 199 ||
                              (limitDenominators && std::abs(eq.bDen) > 199) || DivisibleBy16Or25(eq.cDen) ||
                              std::abs(eq.cNum) > 199 || (limitDenominators && std::abs(eq.cDen) > 199);
        return !rejected;
    });
    return {x1, x2};
}

Formula TwoRationalRootsFormula(RationalRootPair roots) {
    // Cross-multiplied with positive denominators, the comparison is exact.
    if (int64_t{roots.second.num} * roots.first.den < int64_t{roots.first.num} * roots.second.den) {
        std::swap(roots.first, roots.second);
    }
    return TwoRootsFormula(RationalFormula(roots.first.num, roots.first.den),
                        RationalFormula(roots.second.num, roots.second.den));
}

Fraction32 DrawRationalDoubleRoot(DecimalMode decimalMode, RandomSource& rng, EquationParts& eq,
                                  bool negative, int32_t maxDenSquare) {
    // x = u(1..25)/u(2..26): two draws below 25 an attempt. Only the accepted attempt writes
    // the equation; x is in lowest terms, so x^2 is too, and the tests on x and x^2 need no
    // cancelling.
    Fraction32 x;
    int32_t drawn[2];
    DrawEachBelowUntil(rng, 25, drawn, [&](const int32_t (&d)[2]) {
        x = {1 + d[0], 2 + d[1]};
        ReduceFraction(x.num, x.den);
        const int32_t squareDen = x.den * x.den;
        const bool rejected = squareDen > maxDenSquare || x.den == 1 || DivisibleBy16Or25(x.den) ||
                              DivisibleBy16Or25(squareDen) || x.num * x.num > 199;
        return !rejected && MatchesDecimalMode(decimalMode, x.den);
    });
    if (negative) {
        x.num = -x.num;
    }
    eq.bNum = -2 * x.num;
    eq.bDen = x.den;
    ReduceFraction(eq.bNum, eq.bDen);
    eq.cNum = x.num * x.num;
    eq.cDen = x.den * x.den;
    return x;
}

Fraction32 DrawIrrationalRoots(const AlternationCounters& counters, int32_t cardNumber, RandomSource& rng,
                               EquationParts& eq, int32_t form) {
    const bool wholeCentre = Cycle(int64_t{cardNumber} + counters.altSigns, 2) == 1;
    const int32_t signs = Cycle(counters.altSigns, 3);
    for (;;) {
        // h = u(0..24) - u(0..24), then its denominator u(2..26) unless it is whole: two or
        // three draws below 25, drawn again while h does not fit.
        Fraction32 h;
        if (wholeCentre) {
            int32_t drawn[2];
            DrawEachBelowUntil(rng, 25, drawn, [](const int32_t (&d)[2]) { return d[0] != d[1]; });
            h.num = drawn[0] - drawn[1];
        } else {
            // h must not be whole (nor 0): the drawn denominator must not divide it.
            int32_t drawn[3];
            DrawEachBelowUntil(rng, 25, drawn,
                               [](const int32_t (&d)[3]) { return !WholeQuotient(d[0] - d[1], 2 + d[2]); });
            h = {drawn[0] - drawn[1], 2 + drawn[2]};
        }
        Radicand r = DrawRadicand(rng, cardNumber, form);
        // The roots h ± √(N/D) take their signs from h and from whether h^2 exceeds N/D, which
        // integers decide exactly: N/D is never the square of a fraction, so the two differ.
        // The comparison holds for N/D as drawn as for N/D cancelled.
        const bool centreOutside = int64_t{h.num} * h.num * r.den > int64_t{r.num} * h.den * h.den;
        // Worked out without a branch: each of these tests is a coin toss for the processor,
        // and a wrong guess costs about as much as a draw.
        const bool lowPositive = (h.num > 0) & centreOutside;
        const bool highNegative = (h.num < 0) & centreOutside;
        const bool signsFit =
            (signs == 0) ? lowPositive : (signs == 1 ? !(lowPositive | highNegative) : highNegative);
        // Every test sends the draw back to h, so the cheap ones come first, and the radicand
        // is cancelled and split and h is cancelled only for a draw that may stay.
        if (!signsFit) {
            continue;
        }
        ReduceFraction(r.num, r.den);
        const SquareSplit rootSplit = SplitSquare(r.num);
        const Radical radical = RadicalOf(form, r, rootSplit, SplitSquare(r.den));
        if (radical.in > 199) {
            continue;
        }
        Fraction32 centre = h;
        ReduceFraction(centre.num, centre.den);
        int32_t pNum = -2 * centre.num;
        int32_t pDen = centre.den;
        ReduceFraction(pNum, pDen);
        if (DivisibleBy16Or125(pDen)) {
            continue;
        }
        // q = h^2 - N/D.
        int32_t qNum = centre.num * centre.num * r.den - r.num * centre.den * centre.den;
        int32_t qDen = centre.den * centre.den * r.den;
        ReduceFraction(qNum, qDen);
        if (DivisibleBy16Or125(qDen) || std::abs(qNum) > 199 || qDen > 199) {
            continue;
        }
        eq.bNum = pNum;
        eq.bDen = pDen;
        eq.cNum = qNum;
        eq.cDen = qDen;
        eq.rootNum = rootSplit.out;
        eq.rootDen = rootSplit.in;
        eq.sqrtOut = radical.out;
        eq.sqrtIn = radical.in;
        eq.sqrtDen = radical.den;
        const long double middle = static_cast<long double>(h.num) / h.den;
        const long double radius = std::sqrt(static_cast<long double>(r.num) / r.den);
        eq.realRoot1 = static_cast<double>(middle - radius);
        eq.realRoot2 = static_cast<double>(middle + radius);
        return centre;
    }
}

Formula IrrationalRootsFormula(const EquationParts& eq, Fraction32 centre) {
    return CentrePlusMinusFormula(RationalFormula(centre.num, centre.den),
                                  RadicalFormula(eq.sqrtOut, eq.sqrtIn, eq.sqrtDen));
}

}  // namespace quad
