// Equations a x^2 + c = 0: built backwards from the root (or its square) of the kind asked for.
#include <cmath>
#include <string>
#include <utility>

#include "gen/coefficient_pattern.h"
#include "gen/equation_writer.h"
#include "gen/generators.h"
#include "notation/notation.h"
#include "gen/number_helpers.h"

namespace quad {

namespace {

// Retry loops draw coefficients until c/a is a square, or a radicand, of the wanted shape.
// MakeEqAx2C checks the request, picks the draw by mode, settles the signs, then has the equation
// written and the answer formed. EquationParts carries the result between these steps: the
// coefficients, plus rootNum/rootDen for a rational root or the sqrt fields for a radical. The
// pattern draws work with a positive c and negate it once an attempt passes, which gives the
// equation real roots. The rational draw may change counters.decimalMode, which MakeEqAx2C reads
// again afterwards, so the draw has to come first.
bool F(int64_t d) { return IsFiniteDecimalDen(d); }

// The coefficient pattern of a selector class around a whole x² = n: draws a and c with
// c/a = n (c still positive) and reports whether the pattern's tests hold.
bool DrawPattern(RandomSource& rng, EquationParts& eq, CoefficientPattern pattern, int32_t n) {
    // With n = d·e, a = A/(d·cDen) and c = e·A/cDen, so A and cDen cancel in c/a and d·e = n is
    // left. For n = 12, d = 3, A = 2 and cDen = 7, a is 2/21 and c is 8/7, and their quotient is
    // 12.
    const int32_t d = RandomDivisor(rng, n);
    const int32_t e = n / d;
    const int32_t A = u(rng, 1, 9);
    const bool splitsC = pattern == CoefficientPattern::TwoCommon || pattern == CoefficientPattern::CommonAndDecimal || pattern == CoefficientPattern::TwoDecimal;
    if (splitsC) {
        // Redraws cDen until its kind suits the pattern: non-terminating for TwoCommon,
        // terminating for the other two. A cDen of 1 can get through here, but the tests below
        // then reject c as whole.
        do {
            eq.cDen = u(rng, 1, 9);
        } while (F(eq.cDen) == (pattern == CoefficientPattern::TwoCommon));
    }
    eq.aNum = A;
    // The factor cDen has to go into a's denominator as well, or c/a would come out as n/cDen.
    // When c is not split, cDen keeps the value the caller's EquationParts had.
    eq.aDen = splitsC ? d * eq.cDen : d;
    eq.cNum = e * A;
    const int64_t aD = eq.aDen, cN = eq.cNum, cD = eq.cDen;
    switch (pattern) {
        case CoefficientPattern::CommonAndWhole:
            return !F(aD) && !Divides(aD, A) && aD < 500 && Gcd(A, aD) == 1;
        // Both fractions must already be in lowest terms here, because the kind test looks at the
        // denominator alone: 3/6 would pass as a common fraction although it equals 0.5.
        case CoefficientPattern::TwoCommon:
            return !F(aD) && !F(cD) && !Divides(aD, A) && !Divides(cD, cN) && aD < 500 && cD < 500 &&
                   Gcd(A, aD) == 1 && Gcd(cN, cD) == 1;
        // No gcd test is needed for a decimal, since cancelling a terminating denominator leaves
        // it terminating. The test against 16 keeps the decimals short: 1/16 already takes four
        // places, 0.0625.
        case CoefficientPattern::DecimalAndWhole:
            return F(aD) && !Divides(aD, A) && aD < 500 && cN < 100 && !Divides(16, aD);
        case CoefficientPattern::CommonAndDecimal:
            return !F(aD) && F(cD) && !Divides(aD, A) && !Divides(cD, cN) && aD < 500 && cD < 500 &&
                   !Divides(16, cD) && Gcd(A, aD) == 1;
        default:
            return F(aD) && F(cD) && !Divides(aD, A) && !Divides(cD, cN) && aD < 500 && cD < 500 &&
                   !Divides(16, aD) && !Divides(16, cD);
    }
}

void DrawIntegerRoot(RandomSource& rng, EquationParts& eq, CoefficientPattern pattern) {
    if (pattern == CoefficientPattern::UnitLead) {
        eq.aNum = 1;
        for (;;) {
            const int32_t b = u(rng, 0, 1) == 0 ? u(rng, 1, 10) : u(rng, 11, 20);
            if (b * b < 1000) {
                eq.cNum = -b * b;
                return;
            }
        }
    }
    // The product A·b² has to stay below 1000: A = 9 with b = 10 gives 900 and is kept, with b =
    // 11 it gives 1089 and both are drawn again. A root above 31 therefore never survives, as 32²
    // is 1024.
    if (pattern == CoefficientPattern::WholeLead) {
        for (;;) {
            const int32_t A = RandomSmallOrLarge(rng, 1, 9);
            const int32_t b = u(rng, 0, 1) == 0 ? u(rng, 1, 10) : u(rng, 11, 41);
            const int64_t c = -static_cast<int64_t>(A) * b * b;
            if (c > -1000) {
                eq.aNum = A;
                eq.cNum = static_cast<int32_t>(c);
                return;
            }
        }
    }
    // DrawPattern gets the perfect square t², so the roots are ±t. The value t is not stored;
    // AnswerFormula recovers it from the coefficients.
    for (;;) {
        const int32_t t = u(rng, 1, 20);
        if (DrawPattern(rng, eq, pattern, t * t)) {
            eq.cNum = -eq.cNum;
            return;
        }
    }
}

// x² = n₀²/d₀², split between a and c in the ways the classes ask for. Each fills a and c
// with c/a = N/D (c still positive) and the cancelled root n₀/d₀.
void DrawPlain(RandomSource& rng, EquationParts& eq) {
    // Only the cancelled root is set here. The coefficients stay untouched until DrawRationalRoot
    // squares the two parts into a and c.
    eq.rootNum = u(rng, 1, 25);
    eq.rootDen = u(rng, 2, 26);
    ReduceFraction(eq.rootNum, eq.rootDen);
}

// Splits n0² into cNum·aDen and d0² into cDen·aNum, so c/a = n0²/d0² whichever divisors are drawn.
// For n0 = 6 and d0 = 5, the divisors 4 and 5 give a = 5/9, c = 4/5 and the root 6/5.
void DrawPair(RandomSource& rng, EquationParts& eq) {
    const int32_t n0 = u(rng, 1, 25);
    eq.cNum = RandomDivisor(rng, n0 * n0);
    eq.aDen = n0 * n0 / eq.cNum;
    const int32_t d0 = u(rng, 2, 25);
    eq.cDen = RandomDivisor(rng, d0 * d0);
    eq.aNum = d0 * d0 / eq.cDen;
    eq.rootNum = n0;
    eq.rootDen = d0;
    ReduceFraction(eq.rootNum, eq.rootDen);
}

// Keeps c whole and leaves cDen alone: n0 = 6, cNum = 4 and d0 = 5 give a = 25/9 and the root 6/5.
// Common fractions need reduceA, because the caller judges a by its denominator: 9/6 would look
// non-terminating, while 3/2 is rightly turned down.
void DrawASplitSquare(RandomSource& rng, EquationParts& eq, bool reduceA) {
    const int32_t n0 = u(rng, 1, 25);
    eq.cNum = RandomDivisor(rng, n0 * n0);
    eq.aDen = n0 * n0 / eq.cNum;
    const int32_t d0 = u(rng, 2, 25);
    eq.aNum = d0 * d0;
    if (reduceA) {
        ReduceFraction(eq.aNum, eq.aDen);
    }
    eq.rootNum = n0;
    eq.rootDen = d0;
    ReduceFraction(eq.rootNum, eq.rootDen);
}

// The mirror case, with a whole: n0 = 6, d0 = 9 and delta = 27 give a = 3 and c = 36/27, cancelled
// to 4/3 if asked. Then c/a = 4/9, and the root 6/9 is stored as 2/3.
void DrawCSplitSquare(RandomSource& rng, EquationParts& eq, bool reduceC) {
    const int32_t n0 = u(rng, 1, 25);
    eq.cNum = n0 * n0;
    const int32_t d0 = u(rng, 2, 25);
    const int32_t delta = RandomDivisor(rng, d0 * d0);
    // a takes D over the divisor as drawn, before c is cancelled, so that c/a stays N/D.
    eq.aNum = d0 * d0 / delta;
    eq.cDen = delta;
    if (reduceC) {
        ReduceFraction(eq.cNum, eq.cDen);
    }
    eq.rootNum = n0;
    eq.rootDen = d0;
    ReduceFraction(eq.rootNum, eq.rootDen);
}

void DrawRationalRoot(AlternationCounters& counters, const CardSlots& card, RandomSource& rng,
                      EquationParts& eq, CoefficientPattern pattern) {
    const bool oddCard = card.cardNumber % 2 == 1;
    const auto aN = [&] { return static_cast<int64_t>(eq.aNum); };
    const auto aD = [&] { return static_cast<int64_t>(eq.aDen); };
    const auto cN = [&] { return static_cast<int64_t>(eq.cNum); };
    const auto cD = [&] { return static_cast<int64_t>(eq.cDen); };
    const auto rN = [&] { return static_cast<int64_t>(eq.rootNum); };
    const auto rD = [&] { return static_cast<int64_t>(eq.rootDen); };
    // Reads the request from counters at the moment of the call, so it must not be called ahead of
    // a change to decimalMode.
    const auto rootFits = [&] {
        return MatchesDecimalMode(counters.decimalMode, rD()) && !Divides(16, rD());
    };
    // For draws where both coefficients are fractions: neither may be whole, both must be in
    // lowest terms, and the root must not be whole. The limit of 500 does bite, as a denominator
    // can reach 25² = 625.
    const auto pairTests = [&] {
        return !Divides(aD(), aN()) && !Divides(cD(), cN()) && aD() < 500 && cD() < 500 &&
               Gcd(aN(), aD()) == 1 && Gcd(cN(), cD()) == 1 && !Divides(rD(), rN()) && aD() != 1 &&
               cD() != 1 && rD() != 1;
    };
    const auto noSixteen = [&] { return !Divides(16, aD()) && !Divides(16, cD()); };
    // Tests only a's denominator, since DrawASplitSquare leaves c whole. A root such as 10/5
    // cancels to 2/1 and is refused by the last condition.
    const auto aSplitTests = [&] {
        return !Divides(aD(), aN()) && aD() < 500 && cN() < 100 && !Divides(16, aD()) && rD() != 1;
    };
    const auto cSplitTests = [&] {
        return !Divides(cD(), cN()) && cD() < 500 && aN() < 100 && !Divides(16, cD()) && rD() != 1;
    };

    switch (pattern) {
        case CoefficientPattern::UnitLead:
        case CoefficientPattern::WholeLead:
            // Both patterns get a = rootDen² and c = -rootNum², so a drawn root of 6/4 becomes 3/2
            // and gives 4x² - 9 = 0. Here c is negated at once and the function returns, bypassing
            // the negation at its end.
            for (;;) {
                DrawPlain(rng, eq);
                if (rN() != rD() && rD() != 1 && !Divides(rD(), rN()) && rootFits()) {
                    eq.aNum = eq.rootDen * eq.rootDen;
                    eq.cNum = -eq.rootNum * eq.rootNum;
                    return;
                }
            }
        case CoefficientPattern::TwoCommon:
            do {
                DrawPair(rng, eq);
            } while (!(!F(aD()) && !F(cD()) && pairTests() && rootFits()));
            break;
        case CoefficientPattern::TwoDecimal:
            do {
                DrawPair(rng, eq);
            } while (!(F(aD()) && F(cD()) && pairTests() && noSixteen() && rootFits()));
            break;
        case CoefficientPattern::CommonAndDecimal:
            if (oddCard) {
                do {
                    DrawPair(rng, eq);
                } while (!(!F(aD()) && F(cD()) && pairTests() && noSixteen() && rootFits()));
                break;
            }
            // A decimal a and a common c: the root cannot terminate, so the request follows suit.
            if (counters.decimalMode == DecimalMode::Terminating) {
                // The counters belong to the caller, so the new request outlasts this slot.
                // MakeEqAx2C also starts from it when it steps the request back.
                counters.decimalMode = DecimalMode::NonTerminating;
            }
            // The root needs no decimal test: c is in lowest terms with a prime other than 2 and 5
            // in its denominator, and a's denominator cannot cancel it. For a = 3/4 and c = 1/3,
            // x² is 4/9 and the root 2/3.
            do {
                DrawPair(rng, eq);
            } while (!(F(aD()) && !F(cD()) && pairTests() && noSixteen()));
            break;
        case CoefficientPattern::DecimalAndWhole:
            // Odd cards put the decimal in a and keep c whole, even cards the reverse. Neither
            // draw cancels, because the terminating test holds for the uncancelled denominator
            // too.
            if (oddCard) {
                do {
                    DrawASplitSquare(rng, eq, false);
                } while (!(F(aD()) && aSplitTests() && rootFits()));
            } else {
                do {
                    DrawCSplitSquare(rng, eq, false);
                } while (!(F(cD()) && cSplitTests() && rootFits()));
            }
            break;
        // CommonAndWhole arrives here, the common fraction being a on odd cards and c on even
        // ones.
        default:
            if (oddCard) {
                do {
                    DrawASplitSquare(rng, eq, true);
                } while (!(!F(aD()) && aSplitTests() && rootFits()));
                break;
            }
            // A whole a and a common c: the root cannot terminate, so the request follows suit.
            if (counters.decimalMode == DecimalMode::Terminating) {
                counters.decimalMode = DecimalMode::NonTerminating;
            }
            // Since rootFits is not called in this loop, the limit on 16 in the root's denominator
            // is tested on its own.
            do {
                DrawCSplitSquare(rng, eq, true);
            } while (!(!F(cD()) && cSplitTests() && !Divides(16, rD())));
            break;
    }
    // Each branch that breaks out of the switch arrives with c still positive. A new branch must
    // do the same, or return with the sign already set.
    eq.cNum = -eq.cNum;
}

// Forms 0 and 1 of the classes with a coefficient pattern: a whole radicand n.
void DrawWholeRadicand(RandomSource& rng, EquationParts& eq, CoefficientPattern pattern, int32_t form) {
    int32_t lo = 1;
    int32_t hi = 1;
    switch (pattern) {
        case CoefficientPattern::CommonAndWhole:
            hi = form == 0 ? 30 : 60;
            break;
        case CoefficientPattern::TwoCommon:
        case CoefficientPattern::DecimalAndWhole:
            lo = 2;
            hi = form == 0 ? 31 : 51;
            break;
        case CoefficientPattern::CommonAndDecimal:
            hi = form == 0 ? 20 : 50;
            break;
        default:
            hi = form == 0 ? 20 : 70;
            break;
    }
    // ExtractSquare splits n into sqrtOut²·sqrtIn. Form 0 takes a radicand with nothing to pull
    // out, such as 6; form 1 takes one like 12, giving 2√3. Perfect squares leave sqrtIn at 1 and
    // fail both forms.
    for (;;) {
        const int32_t n = u(rng, lo, hi);
        const bool patternHolds = DrawPattern(rng, eq, pattern, n);
        ExtractSquare(eq, n);
        const bool shapeHolds =
            form == 0 ? eq.sqrtOut == 1 && eq.sqrtIn > 1 : eq.sqrtOut > 1 && eq.sqrtIn > 1;
        if (patternHolds && shapeHolds) {
            eq.cNum = -eq.cNum;
            return;
        }
    }
}

// Forms 2 and 3 of the classes with a coefficient pattern: x² = c/a is a fraction.
void DrawFractionRadicand(int32_t cardNumber, RandomSource& rng, EquationParts& eq, CoefficientPattern pattern, int32_t form) {
    const bool oddCard = cardNumber % 2 == 1;
    const int32_t N = cardNumber;
    const bool aFixed = (pattern == CoefficientPattern::CommonAndWhole || pattern == CoefficientPattern::DecimalAndWhole) && !oddCard;
    const bool cFixed = (pattern == CoefficientPattern::CommonAndWhole || pattern == CoefficientPattern::DecimalAndWhole) && oddCard;
    // On even cards not divisible by 4, c's denominator is set to a's numerator, which drives the
    // denominator of x² towards a square. On card 6, a = 3 and c = 5/3 give x² = 5/9 and the root
    // √5/3.
    const bool byMod4 = form == 2 && !oddCard && (pattern == CoefficientPattern::CommonAndWhole || pattern == CoefficientPattern::CommonAndDecimal);
    if (aFixed) {
        eq.aDen = 1;
    }
    if (cFixed) {
        eq.cDen = 1;
    }
    const auto aWhole = [&] { return Divides(eq.aDen, eq.aNum); };
    const auto cWhole = [&] { return Divides(eq.cDen, eq.cNum); };
    // Runs after both fractions are cancelled, so a denominator alone decides the kind. Where the
    // pattern mixes two kinds, the parity of the card decides which coefficient takes which.
    const auto coefficientsFit = [&] {
        const int64_t aD = eq.aDen, cD = eq.cDen;
        switch (pattern) {
            case CoefficientPattern::CommonAndWhole:
                return oddCard ? !F(aD) && !aWhole() : !F(cD) && !cWhole();
            case CoefficientPattern::TwoCommon:
                return !F(aD) && !F(cD) && !aWhole() && !cWhole();
            case CoefficientPattern::DecimalAndWhole:
                return oddCard ? F(aD) && !aWhole() && !Divides(16, aD)
                               : F(cD) && !cWhole() && !Divides(16, cD);
            case CoefficientPattern::CommonAndDecimal:
                if (oddCard) {
                    return !F(aD) && F(cD) && !aWhole() && !cWhole() && !Divides(16, cD) &&
                           (form != 2 || !Divides(16, aD));
                }
                return F(aD) && !F(cD) && !aWhole() && !cWhole() && !Divides(16, aD) &&
                       (form != 2 || !Divides(16, cD));
            default:
                return F(aD) && F(cD) && !aWhole() && !cWhole() && !Divides(16, aD) && !Divides(16, cD);
        }
    };

    for (;;) {
        eq.aNum = u(rng, 1, 25);
        if (!aFixed) {
            eq.aDen = u(rng, 2, 26);
            ReduceFraction(eq.aNum, eq.aDen);
        }
        eq.cNum = u(rng, 1, 25);
        if (!cFixed) {
            eq.cDen = byMod4 && N % 4 != 0 ? eq.aNum : u(rng, 2, 26);
            ReduceFraction(eq.cNum, eq.cDen);
        }
        // The tests of a and c come first: most draws fail them, and the root costs a gcd.
        if (!coefficientsFit()) {
            continue;
        }
        // In this function rootNum/rootDen hold x², not the root. That does no harm to the answer,
        // because AnswerFormula uses the sqrt fields in this mode.
        eq.rootNum = eq.cNum * eq.aDen;
        eq.rootDen = eq.cDen * eq.aNum;
        ReduceFraction(eq.rootNum, eq.rootDen);
        // A whole x² belongs to forms 0 and 1, so it is drawn again.
        if (Divides(eq.rootDen, eq.rootNum)) {
            continue;
        }
        const SquareSplit top = SplitSquare(eq.rootNum);     // g²·n
        const SquareSplit bottom = SplitSquare(eq.rootDen);  // h²·m
        const int32_t g = top.out, n = top.in, h = bottom.out, m = bottom.in;
        // Form 2 has nothing to pull out of the numerator. A square denominator h² gives √n/h; a
        // square-free m is made rational as √(n·m)/m, so x² = 5/6 becomes √30/6.
        if (form == 2) {
            if (!(g == 1 && n > 1)) {
                continue;
            }
            const bool denSquareFree = bottom.squareFree();
            const bool denSquare = bottom.perfectSquare() && h > 1;
            bool fits = false;
            if (pattern == CoefficientPattern::CommonAndWhole) {
                fits = oddCard ? denSquare && n < 200 : denSquareFree || denSquare;
            } else if (pattern == CoefficientPattern::TwoCommon || pattern == CoefficientPattern::TwoDecimal) {
                fits = oddCard ? denSquare && n < 200 : denSquareFree && n * m < 200;
            } else {
                fits = (denSquareFree || denSquare) && n * m < 200;
            }
            if (!fits) {
                continue;
            }
            eq.sqrtOut = 1;
            eq.sqrtIn = denSquareFree ? n * m : n;
            eq.sqrtDen = denSquareFree ? m : h;
        } else {
            if (!(g > 1 && n * m < 100)) {
                continue;
            }
            // The card number modulo 3 picks where the radical comes from: 1 the denominator (4/3
            // gives 2√3/3), 2 both parts (12/5 gives 2√15/5), 0 the numerator (12/25 gives 2√3/5).
            // Because x² is in lowest terms, g shares no factor with h·m and the result needs no
            // cancelling.
            const int32_t r = N % 3;
            const bool fits = r == 1 ? n == 1 && m > 1 : (r == 2 ? n > 1 && m > 1 : n > 1 && m == 1);
            if (!fits) {
                continue;
            }
            eq.sqrtOut = g;
            eq.sqrtIn = n * m;
            eq.sqrtDen = h * m;
        }
        eq.cNum = -eq.cNum;
        return;
    }
}

// An irrational root of the WholeLead pattern in the radicand form given.
void DrawWholeLeadRadical(int32_t cardNumber, RandomSource& rng, EquationParts& eq, int32_t form) {
    const bool oddCard = cardNumber % 2 == 1;
    if (form == 0 || form == 1) {
        for (;;) {
            const int32_t A = u(rng, 0, 1) == 0 ? u(rng, 2, 10) : u(rng, 11, 20);
            const int32_t n = form == 0 ? u(rng, 2, 21) : u(rng, 2, 100);
            ExtractSquare(eq, n);
            // Form 0 need not test sqrtIn, since n is at least 2 and has no square factor. Form 1
            // must, or a perfect square such as 9 would give a rational root.
            const bool shapeHolds = form == 0 ? eq.sqrtOut == 1 : eq.sqrtOut > 1 && eq.sqrtIn > 1;
            if (shapeHolds && static_cast<int64_t>(A) * n < 1000) {
                eq.aNum = A;
                eq.cNum = -A * n;
                return;
            }
        }
    }
    if (form == 2) {
        for (;;) {
            int32_t n = 0;
            do {
                n = u(rng, 2, 21);
            } while (!SplitSquare(n).squareFree());
            int32_t A = 0;
            do {
                A = u(rng, 2, 21);
            } while (oddCard ? SplitSquare(A).out == 1 : !SplitSquare(A).squareFree());
            // A common factor would make n/A reducible and upset the split below. On even cards
            // the size test keeps the radicand A·n at 210 or less.
            if (Gcd(A, n) != 1 || (!oddCard && A > 10 && n > 10)) {
                continue;
            }
            eq.aNum = A;
            eq.cNum = -n;
            // x² = n/A; the radical is written over A (even card) or over k·m for A = k²·m.
            const SquareSplit a = SplitSquare(A);
            // On an odd card A = 12 and n = 5 give √15/6, from 12 = 2²·3; on an even card A = 6
            // and n = 5 give √30/6.
            eq.sqrtOut = 1;
            eq.sqrtIn = oddCard ? a.in * n : A * n;
            eq.sqrtDen = oddCard ? a.out * a.in : A;
            return;
        }
    }
    // Form 3: A is no perfect square and shares no factor with q, so A·q always leaves a radical.
    // For A = 3 and q = 4, √12/3 is stored as 2√3/3.
    for (;;) {
        int32_t A = 0;
        do {
            A = u(rng, 2, 21);
        } while (SplitSquare(A).perfectSquare());
        const int32_t q = u(rng, 2, 21);
        ExtractSquare(eq, A * q);
        if (Gcd(A, q) == 1 && eq.sqrtOut > 1 && eq.sqrtIn > 1) {
            eq.aNum = A;
            eq.cNum = -q;
            // x² = q/A = A·q/A², left over A and not cancelled further.
            eq.sqrtDen = A;
            return;
        }
    }
}

void DrawIrrationalRoot(const AlternationCounters& counters, const CardSlots& card, RandomSource& rng,
                        EquationParts& eq, CoefficientPattern pattern) {
    if (pattern == CoefficientPattern::UnitLead) {
        eq.aNum = 1;
        int32_t n = 0;
        // UnitLead knows only two shapes, so it follows the parity of the form counter, while the
        // other patterns go through four forms. The counter is only read here.
        if (counters.altRadicandForm % 2 == 0) {
            do {
                n = u(rng, 2, 20);
            } while (!SplitSquare(n).squareFree());
        } else {
            do {
                n = u(rng, 2, 100);
            } while (!SplitSquare(n).properSquareFactor());
        }
        eq.cNum = -n;
        ExtractSquare(eq, n);
        return;
    }
    const int32_t form = counters.altRadicandForm % 4;
    if (pattern == CoefficientPattern::WholeLead) {
        DrawWholeLeadRadical(card.cardNumber, rng, eq, form);
    } else if (form == 0 || form == 1) {
        DrawWholeRadicand(rng, eq, pattern, form);
    } else {
        DrawFractionRadicand(card.cardNumber, rng, eq, pattern, form);
    }
}

Formula AnswerFormula(const EquationParts& eq, GeneratorMode mode) {
    // The sign of -c/a decides first, whatever the mode, so an equation whose c was flipped gets
    // the answer without real roots even though root fields are filled in. Converting before
    // multiplying keeps the products out of 32-bit arithmetic.
    const long double square =
        -(static_cast<long double>(eq.cNum) * eq.aDen) / (static_cast<long double>(eq.cDen) * eq.aNum);
    if (square < 0) {
        return NoRealRootsFormula();
    }
    if (mode == GeneratorMode::IntegerRoots) {
        // Rounding removes any error of the square root; the integer draws make the exact value a
        // whole number.
        return PlusMinusFormula(WholeFormula(std::llround(std::sqrt(square))));
    }
    if (mode == GeneratorMode::RationalRoots) {
        return PlusMinusFormula(RationalFormula(eq.rootNum, eq.rootDen));
    }
    return PlusMinusFormula(RadicalFormula(eq.sqrtOut, eq.sqrtIn, eq.sqrtDen));
}

}  // namespace

MadeEquation MakeEqAx2C(const RunChoices& choices, AlternationCounters& counters, CardSlots& card,
                         RandomSource& rng, int32_t selector, GeneratorMode mode) {
    // Only these combinations have draws that pass; anything else gets an empty slot instead
    // of an endless search.
    const bool decimalModeFits =
        mode != GeneratorMode::RationalRoots || AsksForRationalRoot(counters.decimalMode);
    // A negative counter would give a negative remainder, which matches none of the forms 0 to 3.
    const bool formFits = mode != GeneratorMode::IrrationalRoots || counters.altRadicandForm >= 0;
    if (selector < 0 || card.cardNumber < 0 || !decimalModeFits || !formFits) {
        return {};
    }
    EquationParts eq;
    const CoefficientPattern pattern = CoefficientPatternOf(selector);
    if (mode == GeneratorMode::IntegerRoots) {
        DrawIntegerRoot(rng, eq, pattern);
    } else if (mode == GeneratorMode::RationalRoots) {
        DrawRationalRoot(counters, card, rng, eq, pattern);
    } else {
        DrawIrrationalRoot(counters, card, rng, eq, pattern);
    }

    // Turning c positive again makes x² negative. The flag is set back to true, so one request
    // yields one equation without roots; an early return above leaves it standing.
    if (!card.rootsWanted) {
        eq.cNum = -eq.cNum;
        card.rootsWanted = true;
        // The equation without roots takes the rational turn's place: the request steps back.
        if (mode == GeneratorMode::RationalRoots) {
            // Must follow the draw, which may have raised Terminating to NonTerminating. In that
            // case stepping back restores Terminating; a request still at Terminating becomes
            // NoRequest.
            counters.decimalMode = counters.decimalMode == DecimalMode::NonTerminating
                                       ? DecimalMode::Terminating
                                       : DecimalMode::NoRequest;
        }
    }
    ApplyLeadSign(card.leadPositive, eq);
    Formula equation = WriteEquation(choices, counters, eq.aNum, eq.aDen, 0, 1, eq.cNum, eq.cDen);
    Formula answer = AnswerFormula(eq, mode);
    return {std::move(equation), std::move(answer), eq};
}

}  // namespace quad
