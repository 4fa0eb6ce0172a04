// The pieces of the reduced equation x^2 + px + q = 0 that the complete generator builds on:
// answer texts, the rational and irrational root draws, and the small tests they share.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "gen/equation_parts.h"
#include "gen/generator_state.h"
#include "notation/notation.h"
#include "gen/number_helpers.h"

namespace quad {

// value mod n in 0..n-1, also for a negative value: counters and selectors are read by their
// remainders, and a state built by hand may hold anything.
int32_t Cycle(int64_t value, int32_t n);

// The ranges of two integer roots, by altRootRange mod 5.
struct IntegerRootRange {
    int32_t lo1, hi1, lo2, hi2;
};
using IntegerRootRanges = std::array<IntegerRootRange, 5>;

// What a generator does to x^2 + px + q = 0 once its roots are drawn: the reduced equation
// only signs it by leadPositive, the complete one scales it first.
using FinishEquation = void (*)(RandomSource& rng, bool leadPositive, EquationParts& eq);

// Two distinct integer roots from the range altRootRange picks, with a product below
// productBound, signed by altSigns and the smaller first, into root1 and root2, with p and q
// into bNum and cNum, then finished; returns "r1; r2". altRootRange, altSigns and
// altDenPattern step on.
Formula TwoIntegerRoots(AlternationCounters& counters, const CardSlots& card, RandomSource& rng,
                            EquationParts& eq, const IntegerRootRanges& ranges, int32_t productBound,
                            FinishEquation finish);

// A double integer root into root1, small and larger by turns from card to card (altDoubleRootSize
// steps on), negative when asked, with p and q into bNum and cNum, then finished; returns the
// root.
Formula DoubleIntegerRoot(AlternationCounters& counters, const CardSlots& card, RandomSource& rng,
                              EquationParts& eq, bool negative, FinishEquation finish);

// u(0..24) - u(0..24), the first draw minus the second. Inline, as it sits in retry loops.
inline int32_t DrawDifference(RandomSource& rng) {
    const int32_t first = u(rng, 0, 24);
    const int32_t second = u(rng, 0, 24);
    return first - second;
}

// Denominators with a factor 16 or 25 make unwieldy decimals; every case rejects them.
bool DivisibleBy16Or25(int64_t d);

// altDenPattern = (altDenPattern + 1) mod 6.
void StepDenPattern(AlternationCounters& counters);

struct Fraction32 {
    int32_t num = 0;
    int32_t den = 1;
};

struct RationalRootPair {
    Fraction32 first;
    Fraction32 second;
};

// Whether the two root denominators make the pattern altDenPattern asks for (0..4; 5 never fits).
bool DenominatorPatternFits(int32_t pattern, int32_t d1, int32_t d2);

// Two distinct rational roots in the sign pattern of altSigns and the denominator pattern of
// altDenPattern, with p and q into bNum/bDen and cNum/cDen. limitDenominators adds the
// complete generator's bounds on bDen and cDen. Precondition: altDenPattern mod 6 is 0..4.
RationalRootPair DrawTwoRationalRoots(const AlternationCounters& counters, RandomSource& rng,
                                      EquationParts& eq, bool limitDenominators);

// "n1; n2" with the smaller root first.
Formula TwoRationalRootsFormula(RationalRootPair roots);

// One double rational root n/d, negative when asked, with p = -2n/d and q = n^2/d^2 into the
// coefficient fields; d^2 stays at most maxDenSquare and d fits decimalMode.
// Precondition: decimalMode asks for a rational root.
Fraction32 DrawRationalDoubleRoot(DecimalMode decimalMode, RandomSource& rng, EquationParts& eq,
                                  bool negative, int32_t maxDenSquare);

// The roots h ± sqrt(N/D) of radicand form 0..3: h into the result, p and q into the
// coefficient fields, the radical into sqrtOut/sqrtIn/sqrtDen, the square split of N into
// rootNum/rootDen and the two roots into realRoot1 < realRoot2. Redraws until the size limits
// and the sign pattern of altSigns hold.
Fraction32 DrawIrrationalRoots(const AlternationCounters& counters, int32_t cardNumber, RandomSource& rng,
                               EquationParts& eq, int32_t form);

// "h ± radical".
Formula IrrationalRootsFormula(const EquationParts& eq, Fraction32 centre);

}  // namespace quad
