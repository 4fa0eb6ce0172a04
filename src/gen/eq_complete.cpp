// Complete equations ax^2 + bx + c = 0 whose a is not ±1: a reduced equation built from its
// roots and then scaled, or, without real roots and for one irrational form, a, b, c drawn
// directly.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <utility>

#include "gen/equation_writer.h"
#include "gen/generators.h"
#include "gen/number_helpers.h"
#include "gen/reduced_parts.h"

namespace quad {

namespace {

// Whether a draw can ever be accepted for these arguments; every other combination would
// search forever.
bool CompleteCaseDefined(const AlternationCounters& counters, SelectorClass selectorClass,
                         GeneratorMode mode) {
    switch (mode) {
        case GeneratorMode::IntegerRoots:
            return true;
        case GeneratorMode::RationalRoots:
            if (IsTwoRootClass(selectorClass)) {
                return Cycle(counters.altDenPattern, kDenPatterns) != kWholeRootsDenPattern;
            }
            return IsDoubleRootClass(selectorClass) && AsksForRationalRoot(counters.decimalMode);
        default:
            return IsTwoRootClass(selectorClass);
    }
}

// The leading coefficient takes the sign leadPositive asks for; the equation is negated as a
// whole, so the roots stay.
void ApplySignRule(bool leadPositive, EquationParts& eq) {
    const bool positive = (eq.aNum > 0) == (eq.aDen > 0);
    if (positive != leadPositive) {
        eq.aNum = -eq.aNum;
        eq.bNum = -eq.bNum;
        eq.cNum = -eq.cNum;
    }
}

bool IsUnit(int32_t num, int32_t den) { return std::abs(num) == 1 && std::abs(den) == 1; }

bool AnyDenominatorUnwieldy(const EquationParts& eq) {
    return DivisibleBy16Or25(eq.aDen) || DivisibleBy16Or25(eq.bDen) || DivisibleBy16Or25(eq.cDen);
}

void ResetDenominators(EquationParts& eq) {
    eq.aNum = 1;
    eq.aDen = 1;
    eq.bDen = 1;
    eq.cDen = 1;
}

// Divides a, b and c (whole so far) by d, each into lowest terms.
void DivideAll(EquationParts& eq, int32_t d) {
    eq.aDen *= d;
    eq.bDen *= d;
    eq.cDen *= d;
    ReduceFraction(eq.aNum, eq.aDen);
    ReduceFraction(eq.bNum, eq.bDen);
    ReduceFraction(eq.cNum, eq.cDen);
}

// Integer equations: times m, then over a divisor d of b or c, so that a = m/d is a fraction
// (or a whole number other than 1, never d = m).
void ScaleByMultiplierAndDivisor(RandomSource& rng, EquationParts& eq) {
    const int32_t m = u(rng, 2, 10);
    eq.aNum *= m;
    eq.bNum *= m;
    eq.cNum *= m;
    int32_t d = 1;
    do {
        const bool fromB = u(rng, 0, 1) == 0;
        d = RandomDivisor(rng, std::abs(fromB ? eq.bNum : eq.cNum));
    } while (d == m || d == 1 || d >= 32 || d % 16 == 0);
    DivideAll(eq, d);
}

enum class DividerTest { RationalPair, RationalDouble, Irrational };

bool DividerFits(const EquationParts& eq, DividerTest test, int64_t t) {
    const bool small = t * std::abs(eq.bDen) < 200 && t * std::abs(eq.cDen) < 200;
    const bool unitCoefficients = std::abs(eq.bNum) == 1 && std::abs(eq.cNum) == 1;
    switch (test) {
        case DividerTest::RationalPair:
            return (small && t * std::abs(eq.aDen) < 200) || unitCoefficients;
        case DividerTest::RationalDouble:
            return small || unitCoefficients;
        default:
            return small;
    }
}

// Fractional equations: a = m, a divisor of a denominator, clears part of the fractions of b
// and c; then all three are divided by a divisor t of b or c.
void ScaleByMultiplierAndDivider(RandomSource& rng, EquationParts& eq, DividerTest test) {
    const bool wholeCoefficients = eq.bDen == 1 && eq.cDen == 1;
    int32_t m = 1;
    do {
        m = RandomDivisor(rng, eq.cDen != 1 ? eq.cDen : eq.bDen);
    } while (m == 1 && !wholeCoefficients);
    eq.aNum = m;
    eq.bNum *= m;
    ReduceFraction(eq.bNum, eq.bDen);
    eq.cNum *= m;
    ReduceFraction(eq.cNum, eq.cDen);
    int32_t t = 1;
    do {
        const bool fromC = u(rng, 0, 1) == 0;
        t = RandomDivisor(rng, std::abs(fromC ? eq.cNum : eq.bNum));
    } while (!DividerFits(eq, test, t));
    DivideAll(eq, t);
}

// By altRootRange mod 5; smaller than for reduced equations, since a scaling follows.
constexpr IntegerRootRanges kRootRanges = {{
    {11, 20, 11, 20},
    {1, 5, 1, 5},
    {1, 5, 6, 10},
    {1, 5, 11, 20},
    {6, 10, 6, 10},
}};

// The integer roots are drawn for x^2 + px + q = 0, which is then scaled and signed.
void ScaleAndSign(RandomSource& rng, bool leadPositive, EquationParts& eq) {
    ScaleByMultiplierAndDivisor(rng, eq);
    ApplySignRule(leadPositive, eq);
}

bool AnyPairCoprime(int32_t a, int32_t b, int32_t c) {
    const int64_t x = std::abs(a), y = std::abs(b), z = std::abs(c);
    return Gcd(x, y) == 1 || Gcd(x, z) == 1 || Gcd(y, z) == 1;
}

Formula NoIntegerRoots(AlternationCounters& counters, const CardSlots& card, RandomSource& rng,
                           EquationParts& eq) {
    counters.altNoRootsSigns += 1;
    // Signs of a, b, c by altNoRootsSigns mod 4; a and c always agree, or 4ac could not
    // exceed b^2.
    static constexpr int32_t kSigns[4][3] = {{-1, -1, -1}, {1, -1, 1}, {-1, 1, -1}, {1, 1, 1}};
    const int32_t* sign = kSigns[Cycle(counters.altNoRootsSigns, 4)];
    const int32_t divisorSource = Cycle(counters.altNoRootsSigns, 3);
    for (;;) {
        eq.aDen = 1;
        eq.bDen = 1;
        eq.cDen = 1;
        int32_t a = 0, b = 0, c = 0;
        do {
            a = sign[0] * u(rng, 2, 20);
            b = sign[1] * u(rng, 1, 20);
            c = sign[2] * u(rng, 1, 20);
        } while (4 * a * c <= b * b || (b % a == 0 && c % a == 0));
        const int32_t source = divisorSource == 0 ? c : (divisorSource == 1 ? a : b);
        const int32_t d = RandomDivisor(rng, std::abs(source));
        eq.aNum = a;
        eq.bNum = b;
        eq.cNum = c;
        DivideAll(eq, d);
        const bool rejected = d == 1 || (std::abs(eq.aNum) == 1 && eq.aDen == 1) ||
                              !AnyPairCoprime(eq.aNum, eq.bNum, eq.cNum) || AnyDenominatorUnwieldy(eq);
        if (!rejected) {
            break;
        }
    }
    ApplySignRule(card.leadPositive, eq);
    return NoRealRootsFormula();
}

Formula TwoRationalRoots(AlternationCounters& counters, const CardSlots& card, RandomSource& rng,
                             EquationParts& eq) {
    RationalRootPair roots;
    for (;;) {
        roots = DrawTwoRationalRoots(counters, rng, eq, true);
        ScaleByMultiplierAndDivider(rng, eq, DividerTest::RationalPair);
        if (!IsUnit(eq.aNum, eq.aDen) && !AnyDenominatorUnwieldy(eq)) {
            break;
        }
        ResetDenominators(eq);
    }
    counters.altSigns += 1;
    StepDenPattern(counters);
    ApplySignRule(card.leadPositive, eq);
    // As for reduced equations, one arrangement is passed over before the line is written.
    StepArrangement(counters, eq.bNum, eq.cNum);
    return TwoRationalRootsFormula(roots);
}

Formula DoubleRationalRoot(AlternationCounters& counters, const CardSlots& card, RandomSource& rng,
                               EquationParts& eq, bool negative) {
    Fraction32 root;
    for (;;) {
        root = DrawRationalDoubleRoot(counters.decimalMode, rng, eq, negative, 199);
        ScaleByMultiplierAndDivider(rng, eq, DividerTest::RationalDouble);
        if (!IsUnit(eq.aNum, eq.aDen) && !AnyDenominatorUnwieldy(eq)) {
            break;
        }
        ResetDenominators(eq);
    }
    ApplySignRule(card.leadPositive, eq);
    return RationalFormula(root.num, root.den);
}

// Which draws of a, b and c the formula roots keep, before their divisor is drawn: the
// discriminant b^2 - 4ac is positive, b and c are not 0, b is prime to 2a, and the radical k√s
// of the discriminant has k prime to 2a and 1 < s < 20; one table for k = 1 and one for k > 1.
// A row of a table is a bit per c for one a and b, so that a table is small enough to stay in
// the processor's nearest cache: hundreds of draws go back for each that stays.
constexpr int32_t kSmallestA = 2;
constexpr int32_t kLargestA = 26;
constexpr int32_t kLargestDifference = 24;
constexpr size_t kDifferences = 2 * kLargestDifference + 1;
static_assert(kDifferences <= 64, "a row of c must fit one word");
using FormulaTable = std::array<std::array<uint64_t, kDifferences>, kLargestA - kSmallestA + 1>;

struct FormulaTables {
    FormulaTable squareFree{};
    FormulaTable withFactor{};
};

const FormulaTables& FormulaFits() {
    static const FormulaTables tables = [] {
        FormulaTables fits;
        for (int32_t a = kSmallestA; a <= kLargestA; ++a) {
            for (int32_t b = -kLargestDifference; b <= kLargestDifference; ++b) {
                for (int32_t c = -kLargestDifference; c <= kLargestDifference; ++c) {
                    const int32_t discriminant = b * b - 4 * a * c;
                    if (discriminant <= 0 || b == 0 || c == 0 || Gcd(2 * a, std::abs(b)) != 1) {
                        continue;
                    }
                    const SquareSplit split = SplitSquare(discriminant);
                    if (Gcd(2 * a, split.out) != 1 || split.in <= 1 || split.in >= 20) {
                        continue;
                    }
                    FormulaTable& table = split.out == 1 ? fits.squareFree : fits.withFactor;
                    table[static_cast<size_t>(a - kSmallestA)][static_cast<size_t>(b + kLargestDifference)] |=
                        uint64_t{1} << static_cast<unsigned>(c + kLargestDifference);
                }
            }
        }
        return fits;
    }();
    return tables;
}

// The roots (-b ± k√s)/(2a) of a, b, c drawn directly; the answer keeps the drawn a and b,
// which are coprime to the radical part so the formula needs no cancelling.
Formula FormulaRoots(AlternationCounters& counters, const CardSlots& card, RandomSource& rng,
                         EquationParts& eq, bool squareFreeDiscriminant) {
    Formula answer;
    const FormulaTable& fits = squareFreeDiscriminant ? FormulaFits().squareFree : FormulaFits().withFactor;
    for (;;) {
        eq.aDen = 1;
        eq.bDen = 1;
        eq.cDen = 1;
        // Nearly every draw goes back, so the loop is a look-up and one branch the processor
        // predicts. a = u(2..26), then b and c as DrawDifference draws them: five draws below 25.
        int32_t draws[5];
        DrawEachBelowUntil(rng, kLargestA - kSmallestA + 1, draws, [&fits](const int32_t (&drawn)[5]) {
            const uint64_t row = fits[static_cast<size_t>(drawn[0])][static_cast<size_t>(
                drawn[1] - drawn[2] + kLargestDifference)];
            return ((row >> static_cast<unsigned>(drawn[3] - drawn[4] + kLargestDifference)) & 1U) != 0;
        });
        const int32_t a = kSmallestA + draws[0];
        const int32_t b = draws[1] - draws[2];
        const int32_t c = draws[3] - draws[4];
        const int32_t discriminant = b * b - 4 * a * c;
        const SquareSplit split = SplitSquare(discriminant);
        const int32_t k = split.out;
        const int32_t s = split.in;
        ExtractSquare(eq, discriminant);
        const bool fromC = u(rng, 0, 1) == 0;
        const int32_t e = RandomDivisor(rng, std::abs(fromC ? c : b));
        eq.aNum = a;
        eq.bNum = b;
        eq.cNum = c;
        DivideAll(eq, e);
        const bool allWhole = eq.aDen == 1 && eq.bDen == 1 && eq.cDen == 1;
        if (allWhole || std::abs(eq.aNum) == eq.aDen || AnyDenominatorUnwieldy(eq)) {
            continue;
        }
        answer = FormulaRootsFormula(-b, k, s, 2 * a);
        break;
    }
    ApplySignRule(card.leadPositive, eq);
    counters.altSigns += 1;
    return answer;
}

Formula CentreRadicalRoots(AlternationCounters& counters, const CardSlots& card, RandomSource& rng,
                               EquationParts& eq, int32_t form) {
    Fraction32 centre;
    for (;;) {
        centre = DrawIrrationalRoots(counters, card.cardNumber, rng, eq, form);
        ScaleByMultiplierAndDivider(rng, eq, DividerTest::Irrational);
        // A radical over the same denominator as h reads better as one fraction; such
        // equations are left to other draws.
        const bool sharedDenominator = eq.sqrtDen != 1 && eq.sqrtDen == centre.den;
        if (!IsUnit(eq.aNum, eq.aDen) && !sharedDenominator && !AnyDenominatorUnwieldy(eq)) {
            break;
        }
        ResetDenominators(eq);
    }
    StepDenPattern(counters);
    ApplySignRule(card.leadPositive, eq);
    counters.altSigns += 1;
    return IrrationalRootsFormula(eq, centre);
}

// How the irrational roots are drawn turn by turn, by altRadicandForm mod 6: by the formula
// from a, b and c drawn directly (with a square-free discriminant, or with a square factor in
// it), or as one of the reduced equation's four radicand forms, scaled.
struct IrrationalTurn {
    bool byFormula = false;
    bool squareFreeDiscriminant = false;
    int32_t radicandForm = 0;
};
constexpr IrrationalTurn kIrrationalTurns[] = {
    {.radicandForm = 0},
    {.radicandForm = 1},
    {.byFormula = true, .squareFreeDiscriminant = true},
    {.radicandForm = 2},
    {.radicandForm = 3},
    {.byFormula = true, .squareFreeDiscriminant = false},
};

Formula IrrationalRoots(AlternationCounters& counters, const CardSlots& card, RandomSource& rng,
                            EquationParts& eq) {
    constexpr int32_t kTurns = static_cast<int32_t>(std::size(kIrrationalTurns));
    const IrrationalTurn& turn = kIrrationalTurns[static_cast<size_t>(Cycle(counters.altRadicandForm, kTurns))];
    return turn.byFormula ? FormulaRoots(counters, card, rng, eq, turn.squareFreeDiscriminant)
                          : CentreRadicalRoots(counters, card, rng, eq, turn.radicandForm);
}

}  // namespace

MadeEquation MakeEqComplete(const RunChoices& choices, AlternationCounters& counters, CardSlots& card,
                             RandomSource& rng, int32_t selector, GeneratorMode mode) {
    const std::optional<SelectorClass> selectorClass = SelectorClassOf(selector);
    if (!selectorClass || !CompleteCaseDefined(counters, *selectorClass, mode)) {
        return {};
    }
    // x^2 + px + q = 0 until it is scaled or a, b and c are drawn.
    EquationParts eq;
    eq.aNum = 1;
    Formula answer;
    const bool negativeDouble = *selectorClass == SelectorClass::NegativeDoubleRoot;
    if (mode == GeneratorMode::IntegerRoots) {
        if (IsTwoRootClass(*selectorClass)) {
            answer = TwoIntegerRoots(counters, card, rng, eq, kRootRanges, 200, ScaleAndSign);
        } else if (IsDoubleRootClass(*selectorClass)) {
            answer = DoubleIntegerRoot(counters, card, rng, eq, negativeDouble, ScaleAndSign);
        } else {
            answer = NoIntegerRoots(counters, card, rng, eq);
        }
    } else if (mode == GeneratorMode::RationalRoots) {
        if (IsTwoRootClass(*selectorClass)) {
            answer = TwoRationalRoots(counters, card, rng, eq);
        } else {
            answer = DoubleRationalRoot(counters, card, rng, eq, negativeDouble);
        }
    } else {
        answer = IrrationalRoots(counters, card, rng, eq);
    }
    Formula equation =
        WriteEquation(choices, counters, eq.aNum, eq.aDen, eq.bNum, eq.bDen, eq.cNum, eq.cDen);
    return {std::move(equation), std::move(answer), eq};
}

}  // namespace quad
