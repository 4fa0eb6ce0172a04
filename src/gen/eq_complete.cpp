// Complete equations ax^2 + bx + c = 0 whose a is not ±1: a reduced equation built from its
// roots and then scaled, or, without real roots and for one irrational form, a, b, c drawn
// directly.
#include <array>
#include <cstdint>
#include <cstdlib>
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
bool CompleteCaseDefined(const GeneratorState& st, SelectorClass selectorClass, GeneratorMode mode) {
    switch (mode) {
        case GeneratorMode::IntegerRoots:
            return true;
        case GeneratorMode::RationalRoots:
            if (IsTwoRootClass(selectorClass)) {
                return Cycle(st.altDenPattern, 6) <= 4;
            }
            return IsDoubleRootClass(selectorClass) && AsksForRationalRoot(st.decimalMode);
        default:
            return IsTwoRootClass(selectorClass);
    }
}

// The leading coefficient takes the sign leadPositive asks for; the equation is negated as a
// whole, so the roots stay.
void ApplySignRule(GeneratorState& st) {
    const bool positive = (st.aNum > 0) == (st.aDen > 0);
    if (positive != st.leadPositive) {
        st.aNum = -st.aNum;
        st.bNum = -st.bNum;
        st.cNum = -st.cNum;
    }
}

bool IsUnit(int32_t num, int32_t den) { return std::abs(num) == 1 && std::abs(den) == 1; }

bool AnyDenominatorUnwieldy(const GeneratorState& st) {
    return DivisibleBy16Or25(st.aDen) || DivisibleBy16Or25(st.bDen) || DivisibleBy16Or25(st.cDen);
}

void ResetDenominators(GeneratorState& st) {
    st.aNum = 1;
    st.aDen = 1;
    st.bDen = 1;
    st.cDen = 1;
}

// Divides a, b and c (whole so far) by d, each into lowest terms.
void DivideAll(GeneratorState& st, int32_t d) {
    st.aDen *= d;
    st.bDen *= d;
    st.cDen *= d;
    ReduceFraction(st.aNum, st.aDen);
    ReduceFraction(st.bNum, st.bDen);
    ReduceFraction(st.cNum, st.cDen);
}

// Integer equations: times m, then over a divisor d of b or c, so that a = m/d is a fraction
// (or a whole number other than 1, never d = m).
void ScaleByMultiplierAndDivisor(GeneratorState& st) {
    const int32_t m = u(st, 2, 10);
    st.aNum *= m;
    st.bNum *= m;
    st.cNum *= m;
    int32_t d = 1;
    do {
        const bool fromB = u(st, 0, 1) == 0;
        d = RandomDivisor(st, std::abs(fromB ? st.bNum : st.cNum));
    } while (d == m || d == 1 || d >= 32 || d % 16 == 0);
    DivideAll(st, d);
}

enum class DividerTest { RationalPair, RationalDouble, Irrational };

bool DividerFits(const GeneratorState& st, DividerTest test, int64_t t) {
    const bool small = t * std::abs(st.bDen) < 200 && t * std::abs(st.cDen) < 200;
    const bool unitCoefficients = std::abs(st.bNum) == 1 && std::abs(st.cNum) == 1;
    switch (test) {
        case DividerTest::RationalPair:
            return (small && t * std::abs(st.aDen) < 200) || unitCoefficients;
        case DividerTest::RationalDouble:
            return small || unitCoefficients;
        default:
            return small;
    }
}

// Fractional equations: a = m, a divisor of a denominator, clears part of the fractions of b
// and c; then all three are divided by a divisor t of b or c.
void ScaleByMultiplierAndDivider(GeneratorState& st, DividerTest test) {
    const bool wholeCoefficients = st.bDen == 1 && st.cDen == 1;
    int32_t m = 1;
    do {
        m = RandomDivisor(st, st.cDen != 1 ? st.cDen : st.bDen);
    } while (m == 1 && !wholeCoefficients);
    st.aNum = m;
    st.bNum *= m;
    ReduceFraction(st.bNum, st.bDen);
    st.cNum *= m;
    ReduceFraction(st.cNum, st.cDen);
    int32_t t = 1;
    do {
        const bool fromC = u(st, 0, 1) == 0;
        t = RandomDivisor(st, std::abs(fromC ? st.cNum : st.bNum));
    } while (!DividerFits(st, test, t));
    DivideAll(st, t);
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
void ScaleAndSign(GeneratorState& st) {
    ScaleByMultiplierAndDivisor(st);
    ApplySignRule(st);
}

bool AnyPairCoprime(int32_t a, int32_t b, int32_t c) {
    const int64_t x = std::abs(a), y = std::abs(b), z = std::abs(c);
    return Gcd(x, y) == 1 || Gcd(x, z) == 1 || Gcd(y, z) == 1;
}

std::string NoIntegerRoots(GeneratorState& st) {
    st.altNoRootsSigns += 1;
    // Signs of a, b, c by altNoRootsSigns mod 4; a and c always agree, or 4ac could not
    // exceed b^2.
    static constexpr int32_t kSigns[4][3] = {{-1, -1, -1}, {1, -1, 1}, {-1, 1, -1}, {1, 1, 1}};
    const int32_t* sign = kSigns[Cycle(st.altNoRootsSigns, 4)];
    const int32_t divisorSource = Cycle(st.altNoRootsSigns, 3);
    for (;;) {
        st.aDen = 1;
        st.bDen = 1;
        st.cDen = 1;
        int32_t a = 0, b = 0, c = 0;
        do {
            a = sign[0] * u(st, 2, 20);
            b = sign[1] * u(st, 1, 20);
            c = sign[2] * u(st, 1, 20);
        } while (4 * a * c <= b * b || (b % a == 0 && c % a == 0));
        const int32_t source = divisorSource == 0 ? c : (divisorSource == 1 ? a : b);
        const int32_t d = RandomDivisor(st, std::abs(source));
        st.aNum = a;
        st.bNum = b;
        st.cNum = c;
        DivideAll(st, d);
        const bool rejected = d == 1 || (std::abs(st.aNum) == 1 && st.aDen == 1) ||
                              !AnyPairCoprime(st.aNum, st.bNum, st.cNum) || AnyDenominatorUnwieldy(st);
        if (!rejected) {
            break;
        }
    }
    ApplySignRule(st);
    return kNoRealRoots;
}

std::string TwoRationalRoots(GeneratorState& st) {
    RationalRootPair roots;
    for (;;) {
        roots = DrawTwoRationalRoots(st, true);
        ScaleByMultiplierAndDivider(st, DividerTest::RationalPair);
        if (!IsUnit(st.aNum, st.aDen) && !AnyDenominatorUnwieldy(st)) {
            break;
        }
        ResetDenominators(st);
    }
    st.altSigns += 1;
    StepDenPattern(st);
    ApplySignRule(st);
    // As for reduced equations the writer runs twice here, stepping its arrangement counter
    // twice; the second line is kept.
    static_cast<void>(WriteEquation(st, st.aNum, st.aDen, st.bNum, st.bDen, st.cNum, st.cDen));
    return TwoRationalRootsText(roots);
}

std::string DoubleRationalRoot(GeneratorState& st, bool negative) {
    Fraction32 root;
    for (;;) {
        root = DrawRationalDoubleRoot(st, negative, 199);
        ScaleByMultiplierAndDivider(st, DividerTest::RationalDouble);
        if (!IsUnit(st.aNum, st.aDen) && !AnyDenominatorUnwieldy(st)) {
            break;
        }
        ResetDenominators(st);
    }
    ApplySignRule(st);
    return RootText(root.num, root.den);
}

// Which draws of a, b and c the formula roots keep, before their divisor is drawn: the
// discriminant b^2 - 4ac is positive, b and c are not 0, b is prime to 2a, and the radical k√s
// of the discriminant has k prime to 2a and 1 < s < 20; bit 1 when k = 1, bit 2 when k > 1.
constexpr uint8_t kSquareFreeRadical = 1;
constexpr uint8_t kRadicalWithFactor = 2;
constexpr int32_t kSmallestA = 2;
constexpr int32_t kLargestA = 26;
constexpr int32_t kLargestDifference = 24;
constexpr size_t kDifferences = 2 * kLargestDifference + 1;
using FormulaTable =
    std::array<std::array<std::array<uint8_t, kDifferences>, kDifferences>, kLargestA - kSmallestA + 1>;

const FormulaTable& FormulaFits() {
    static const FormulaTable table = [] {
        FormulaTable fits{};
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
                    fits[static_cast<size_t>(a - kSmallestA)][static_cast<size_t>(b + kLargestDifference)]
                        [static_cast<size_t>(c + kLargestDifference)] =
                            split.out == 1 ? kSquareFreeRadical : kRadicalWithFactor;
                }
            }
        }
        return fits;
    }();
    return table;
}

// The roots (-b ± k√s)/(2a) of a, b, c drawn directly; the answer keeps the drawn a and b,
// which are coprime to the radical part so the formula needs no cancelling.
std::string FormulaRoots(GeneratorState& st, bool squareFreeDiscriminant) {
    std::string answer;
    const FormulaTable& fits = FormulaFits();
    const uint8_t wanted = squareFreeDiscriminant ? kSquareFreeRadical : kRadicalWithFactor;
    for (;;) {
        st.aDen = 1;
        st.bDen = 1;
        st.cDen = 1;
        int32_t a = 0, b = 0, c = 0;
        // Nearly every draw goes back, so the loop is a look-up and one branch the processor
        // predicts.
        do {
            a = u(st, kSmallestA, kLargestA);
            b = DrawDifference(st);
            c = DrawDifference(st);
        } while ((fits[static_cast<size_t>(a - kSmallestA)][static_cast<size_t>(b + kLargestDifference)]
                      [static_cast<size_t>(c + kLargestDifference)] &
                  wanted) == 0);
        const int32_t discriminant = b * b - 4 * a * c;
        const SquareSplit split = SplitSquare(discriminant);
        const int32_t k = split.out;
        const int32_t s = split.in;
        ExtractSquare(st, discriminant);
        const bool fromC = u(st, 0, 1) == 0;
        const int32_t e = RandomDivisor(st, std::abs(fromC ? c : b));
        st.aNum = a;
        st.bNum = b;
        st.cNum = c;
        DivideAll(st, e);
        const bool allWhole = st.aDen == 1 && st.bDen == 1 && st.cDen == 1;
        if (allWhole || std::abs(st.aNum) == st.aDen || AnyDenominatorUnwieldy(st)) {
            continue;
        }
        answer = FormulaRootsText(-b, k, s, 2 * a);
        break;
    }
    ApplySignRule(st);
    st.altSigns += 1;
    return answer;
}

std::string CentreRadicalRoots(GeneratorState& st, int32_t form) {
    Fraction32 centre;
    for (;;) {
        centre = DrawIrrationalRoots(st, form);
        ScaleByMultiplierAndDivider(st, DividerTest::Irrational);
        // A radical over the same denominator as h reads better as one fraction; such
        // equations are left to other draws.
        const bool sharedDenominator = st.sqrtDen != 1 && st.sqrtDen == centre.den;
        if (!IsUnit(st.aNum, st.aDen) && !sharedDenominator && !AnyDenominatorUnwieldy(st)) {
            break;
        }
        ResetDenominators(st);
    }
    StepDenPattern(st);
    ApplySignRule(st);
    st.altSigns += 1;
    return IrrationalRootsText(st, centre);
}

std::string IrrationalRoots(GeneratorState& st) {
    // altRadicandForm mod 6: 2 and 5 draw a, b, c; 0, 1, 3, 4 are the radicand forms 0 to 3
    // of the reduced equation, scaled.
    switch (Cycle(st.altRadicandForm, 6)) {
        case 2:
            return FormulaRoots(st, true);
        case 5:
            return FormulaRoots(st, false);
        case 0:
            return CentreRadicalRoots(st, 0);
        case 1:
            return CentreRadicalRoots(st, 1);
        case 3:
            return CentreRadicalRoots(st, 2);
        default:
            return CentreRadicalRoots(st, 3);
    }
}

}  // namespace

EquationTexts MakeEqComplete(GeneratorState& st, int32_t selector, GeneratorMode mode) {
    const std::optional<SelectorClass> selectorClass = SelectorClassOf(selector);
    if (!selectorClass || !CompleteCaseDefined(st, *selectorClass, mode)) {
        return {};
    }
    st.aNum = 1;
    st.aDen = 1;
    st.bDen = 1;
    st.cDen = 1;
    std::string answer;
    const bool negativeDouble = *selectorClass == SelectorClass::NegativeDoubleRoot;
    if (mode == GeneratorMode::IntegerRoots) {
        if (IsTwoRootClass(*selectorClass)) {
            answer = TwoIntegerRoots(st, kRootRanges, 200, ScaleAndSign);
        } else if (IsDoubleRootClass(*selectorClass)) {
            answer = DoubleIntegerRoot(st, negativeDouble, ScaleAndSign);
        } else {
            answer = NoIntegerRoots(st);
        }
    } else if (mode == GeneratorMode::RationalRoots) {
        if (IsTwoRootClass(*selectorClass)) {
            answer = TwoRationalRoots(st);
        } else {
            answer = DoubleRationalRoot(st, negativeDouble);
        }
    } else {
        answer = IrrationalRoots(st);
    }
    return {WriteEquation(st, st.aNum, st.aDen, st.bNum, st.bDen, st.cNum, st.cDen), std::move(answer)};
}

}  // namespace quad
