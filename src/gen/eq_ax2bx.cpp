// Equations a x^2 + b x = 0: roots 0 and -b/a, built backwards from the kind of root asked for.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

#include "gen/coefficient_pattern.h"
#include "gen/equation_writer.h"
#include "gen/generators.h"
#include "notation/notation.h"
#include "gen/number_helpers.h"

namespace quad {

namespace {

// Every numerator and denominator drawn here lies in 1..100, so the fraction tests below are
// looked up: a few bits per fraction.
constexpr int32_t kLargestPart = 100;
// In lowest terms and not whole.
constexpr uint8_t kProperlyFractional = 1;
// Properly fractional, and no terminating decimal.
constexpr uint8_t kCommonFraction = 2;
// Properly fractional, and a terminating decimal.
constexpr uint8_t kDecimalFraction = 4;

constexpr auto kFractionKinds = [] {
    std::array<std::array<uint8_t, kLargestPart + 1>, kLargestPart + 1> table{};
    for (int32_t n = 1; n <= kLargestPart; ++n) {
        for (int32_t d = 1; d <= kLargestPart; ++d) {
            const bool lowest = detail::kGcdTable[static_cast<size_t>(n)][static_cast<size_t>(d)] == 1;
            const bool notWhole = lowest && d != 1;
            const bool finite = detail::kFiniteDecimalDen[static_cast<size_t>(d)];
            table[static_cast<size_t>(n)][static_cast<size_t>(d)] = static_cast<uint8_t>(
                (notWhole ? kProperlyFractional : 0) | (notWhole && !finite ? kCommonFraction : 0) |
                (notWhole && finite ? kDecimalFraction : 0));
        }
    }
    return table;
}();

[[gnu::always_inline]] inline uint8_t FractionKind(int64_t n, int64_t d) {
    if (n >= 1 && d >= 1 && n <= kLargestPart && d <= kLargestPart) [[likely]] {
        return kFractionKinds[static_cast<size_t>(n)][static_cast<size_t>(d)];
    }
    const bool notWhole = Gcd(n, d) == 1 && d != 1;
    const bool finite = IsFiniteDecimalDen(d);
    return static_cast<uint8_t>((notWhole ? kProperlyFractional : 0) |
                                (notWhole && !finite ? kCommonFraction : 0) |
                                (notWhole && finite ? kDecimalFraction : 0));
}

// Whether a = aNum/aDen has every kind bit of aWanted and b = bNum/bDen every bit of bWanted.
// One test for the pair: nearly every draw fails it, and a branch per fraction would be a coin
// toss for the processor.
[[gnu::always_inline]] inline bool KindsAre(const EquationParts& eq, uint8_t aWanted, uint8_t bWanted) {
    // Both kinds side by side in one word, so that the test is one comparison: the compiler
    // splits a test of each into two branches.
    const auto kinds = static_cast<uint32_t>(FractionKind(eq.aNum, eq.aDen)) |
                       (static_cast<uint32_t>(FractionKind(eq.bNum, eq.bDen)) << 8U);
    const uint32_t wanted = static_cast<uint32_t>(aWanted) | (static_cast<uint32_t>(bWanted) << 8U);
    return (kinds & wanted) == wanted;
}

// Whether x divides y, for x and y in 1..kLargestPart: a bit per pair.
constexpr auto kDivides = [] {
    std::array<std::array<uint64_t, 2>, kLargestPart + 1> table{};
    for (int32_t x = 1; x <= kLargestPart; ++x) {
        for (int32_t y = x; y <= kLargestPart; y += x) {
            table[static_cast<size_t>(x)][static_cast<size_t>(y) / 64] |= uint64_t{1}
                                                                          << (static_cast<unsigned>(y) % 64);
        }
    }
    return table;
}();

[[gnu::always_inline]] inline uint32_t DividesBit(int32_t x, int32_t y) {
    return static_cast<uint32_t>(
        (kDivides[static_cast<size_t>(x)][static_cast<size_t>(y) / 64] >> (static_cast<unsigned>(y) % 64)) &
        1U);
}

// Whether both fractions, drawn with parts in 1..kLargestPart, have the kind bits asked and the
// root b/a is whole. For fractions in lowest terms, aDen*bNum / (aNum*bDen) is whole exactly
// when aNum divides bNum and bDen divides aDen, so the division of the products becomes two
// looked-up bits; all four tests make one word and one comparison, as the retry loops fail them
// nearly every time.
[[gnu::always_inline]] inline bool KindsAreWithWholeRoot(const EquationParts& eq, uint8_t aWanted,
                                                         uint8_t bWanted) {
    const auto found =
        static_cast<uint32_t>(kFractionKinds[static_cast<size_t>(eq.aNum)][static_cast<size_t>(eq.aDen)]) |
        (static_cast<uint32_t>(kFractionKinds[static_cast<size_t>(eq.bNum)][static_cast<size_t>(eq.bDen)])
         << 8U) |
        (DividesBit(eq.aNum, eq.bNum) << 16U) | (DividesBit(eq.bDen, eq.aDen) << 17U);
    const uint32_t wanted =
        static_cast<uint32_t>(aWanted) | (static_cast<uint32_t>(bWanted) << 8U) | (3U << 16U);
    return (found & wanted) == wanted;
}

// N/D with D >= 2 in lowest terms and not terminating: neither whole nor a decimal.
bool IsCommonFraction(int64_t n, int64_t d) { return (FractionKind(n, d) & kCommonFraction) != 0; }

// The four draws shared by several classes: a and b both as fractions.
[[gnu::always_inline]] inline void DrawTwoFractions(RandomSource& rng, EquationParts& eq) {
    static constexpr int32_t kLo[] = {1, 2, 1, 2};
    static constexpr int32_t kHi[] = {9, 10, 9, 10};
    int32_t drawn[4];
    RandomSmallOrLargeEach(rng, kLo, kHi, drawn);
    eq.aNum = drawn[0];
    eq.aDen = drawn[1];
    eq.bNum = drawn[2];
    eq.bDen = drawn[3];
}

// Two fractions drawn attempt after attempt until passes(eq) holds. A function of its own for
// each test, so that the loop keeps its values in registers.
template <class Passes>
[[gnu::noinline]] void DrawTwoFractionsUntil(RandomSource& rng, EquationParts& eq, Passes passes) {
    do {
        DrawTwoFractions(rng, eq);
    } while (!passes(eq));
}

// The root's fraction b/a, cancelled; its denominator is what the decimal tests look at. It
// costs a gcd of two products, so the retry loops work it out only for a draw that passed
// every other test.
void SetRootFraction(EquationParts& eq) {
    eq.rootNum = eq.bNum * eq.aDen;
    eq.rootDen = eq.bDen * eq.aNum;
    ReduceFraction(eq.rootNum, eq.rootDen);
}

void DrawWholeRoot(RandomSource& rng, EquationParts& eq, CoefficientPattern pattern) {
    const auto aN = [&] { return static_cast<int64_t>(eq.aNum); };
    const auto aD = [&] { return static_cast<int64_t>(eq.aDen); };
    const auto bN = [&] { return static_cast<int64_t>(eq.bNum); };
    switch (pattern) {
        case CoefficientPattern::CommonAndWhole:
            for (;;) {
                static constexpr int32_t kLo[] = {1, 2, 1};
                static constexpr int32_t kHi[] = {9, 10, 9};
                int32_t drawn[3];
                RandomSmallOrLargeEach(rng, kLo, kHi, drawn);
                eq.aNum = drawn[0];
                eq.aDen = drawn[1];
                eq.bNum = drawn[2];
                if (IsCommonFraction(aN(), aD()) && Divides(aN(), bN() * aD()) &&
                    std::llabs(bN() * aD() / aN()) < 500) {
                    return;
                }
            }
        case CoefficientPattern::UnitLead:
            eq.aNum = 1;
            eq.bNum = RandomSmallOrLarge(rng, 1, 10);
            return;
        case CoefficientPattern::TwoCommon:
            return DrawTwoFractionsUntil(rng, eq, [](const EquationParts& drawn) {
                return KindsAreWithWholeRoot(drawn, kCommonFraction, kCommonFraction);
            });
        case CoefficientPattern::DecimalAndWhole:
            for (;;) {
                const int32_t d = PowerOfTen(u(rng, 2, 3));
                eq.aNum = RandomSmallOrLarge(rng, 2, 10);
                eq.bNum = RandomSmallOrLarge(rng, 1, 10);
                if (Divides(aN(), bN() * d) && !Divides(d, aN())) {
                    eq.aDen = d;
                    return;
                }
            }
        case CoefficientPattern::CommonAndDecimal:
            return DrawTwoFractionsUntil(rng, eq, [](const EquationParts& drawn) {
                return KindsAreWithWholeRoot(drawn, kCommonFraction, kDecimalFraction);
            });
        case CoefficientPattern::WholeLead:
            for (;;) {
                eq.aNum = RandomSmallOrLarge(rng, 2, 10);
                const int32_t t = RandomSmallOrLarge(rng, 1, 10);
                if (aN() * t < 1000) {
                    eq.bNum = eq.aNum * t;
                    return;
                }
            }
        default:
            return DrawTwoFractionsUntil(rng, eq, [](const EquationParts& drawn) {
                return KindsAreWithWholeRoot(drawn, kDecimalFraction, kDecimalFraction) &&
                       !Divides(32, drawn.aDen);
            });
    }
}

void DrawFractionalRoot(AlternationCounters& counters, const CardSlots& card, RandomSource& rng,
                        EquationParts& eq, CoefficientPattern pattern) {
    const bool oddCard = card.cardNumber % 2 == 1;
    const auto aN = [&] { return static_cast<int64_t>(eq.aNum); };
    const auto aD = [&] { return static_cast<int64_t>(eq.aDen); };
    const auto bN = [&] { return static_cast<int64_t>(eq.bNum); };
    const auto bD = [&] { return static_cast<int64_t>(eq.bDen); };
    // Limits shared by the classes with two fractions: the root is no whole number, its parts
    // stay small, and its denominator avoids 16, which makes long decimals.
    const auto fractionLimits = [&] {
        return !Divides(bD() * aN(), bN() * aD()) && bD() * aN() < 200 && bN() * aD() < 200 &&
               !Divides(16, bD() * aN());
    };
    const auto rootFits = [&] { return MatchesDecimalMode(counters.decimalMode, eq.rootDen); };

    switch (pattern) {
        case CoefficientPattern::UnitLead:
        case CoefficientPattern::WholeLead:
            for (;;) {
                eq.aNum = RandomSmallOrLarge(rng, 2, 10);
                eq.bNum = RandomSmallOrLarge(rng, 1, 10);
                const bool sizeFits = oddCard ? eq.aNum < eq.bNum : eq.aNum > eq.bNum;
                if (sizeFits && Gcd(aN(), bN()) == 1 && !Divides(16, aN()) &&
                    MatchesDecimalMode(counters.decimalMode, aN())) {
                    return;
                }
            }
        case CoefficientPattern::TwoCommon:
            for (;;) {
                DrawTwoFractions(rng, eq);
                if (!(KindsAre(eq, kCommonFraction, kCommonFraction) && fractionLimits())) {
                    continue;
                }
                SetRootFraction(eq);
                if (rootFits()) {
                    return;
                }
            }
        case CoefficientPattern::DecimalAndWhole:
            if (!oddCard) {
                for (;;) {
                    eq.aDen = PowerOfTen(u(rng, 2, 3));
                    eq.aNum = RandomSmallOrLarge(rng, 2, 10);
                    eq.bNum = RandomSmallOrLarge(rng, 1, 10);
                    if (!(!Divides(aN(), bN() * aD()) && !Divides(aD(), aN()) && bN() * aD() < 200)) {
                        continue;
                    }
                    SetRootFraction(eq);
                    if (!Divides(16, eq.rootDen) && rootFits()) {
                        return;
                    }
                }
            }
            for (;;) {
                eq.aNum = RandomSmallOrLarge(rng, 1, 10);
                eq.bDen = PowerOfTen(u(rng, 2, 3));
                eq.bNum = RandomSmallOrLarge(rng, 2, 10);
                if (!(!Divides(bD(), bN()) && bD() * aN() < 200)) {
                    continue;
                }
                SetRootFraction(eq);
                if (!Divides(16, eq.rootDen) && rootFits()) {
                    return;
                }
            }
        case CoefficientPattern::CommonAndDecimal:
            if (!oddCard) {
                for (;;) {
                    DrawTwoFractions(rng, eq);
                    if (!(KindsAre(eq, kCommonFraction, kDecimalFraction) && fractionLimits())) {
                        continue;
                    }
                    SetRootFraction(eq);
                    if (rootFits()) {
                        return;
                    }
                }
            }
            // A decimal a and a common b: the root cannot terminate, so the request follows suit.
            if (counters.decimalMode == DecimalMode::Terminating) {
                counters.decimalMode = DecimalMode::NonTerminating;
            }
            for (;;) {
                DrawTwoFractions(rng, eq);
                if (!(KindsAre(eq, kDecimalFraction, kCommonFraction) && !Divides(16, aD()) &&
                      fractionLimits())) {
                    continue;
                }
                SetRootFraction(eq);
                return;
            }
        case CoefficientPattern::TwoDecimal:
            for (;;) {
                DrawTwoFractions(rng, eq);
                if (!(KindsAre(eq, kDecimalFraction, kDecimalFraction) && !Divides(32, aD()) &&
                      fractionLimits())) {
                    continue;
                }
                SetRootFraction(eq);
                if (rootFits()) {
                    return;
                }
            }
        default:
            if (!oddCard) {
                for (;;) {
                    eq.aNum = RandomSmallOrLarge(rng, 1, 9);
                    eq.aDen = RandomSmallOrLarge(rng, 2, 10);
                    eq.bNum = RandomSmallOrLarge(rng, 1, 10);
                    if (!(IsCommonFraction(aN(), aD()) && !Divides(aN(), bN() * aD()) && bN() * aD() < 200)) {
                        continue;
                    }
                    SetRootFraction(eq);
                    if (!Divides(16, eq.rootDen) && rootFits()) {
                        return;
                    }
                }
            }
            // A whole a and a common b: the root cannot terminate, so the request follows suit.
            if (counters.decimalMode == DecimalMode::Terminating) {
                counters.decimalMode = DecimalMode::NonTerminating;
            }
            for (;;) {
                eq.aNum = RandomSmallOrLarge(rng, 1, 10);
                eq.bNum = RandomSmallOrLarge(rng, 1, 9);
                eq.bDen = RandomSmallOrLarge(rng, 2, 10);
                if (!(IsCommonFraction(bN(), bD()) && bD() * aN() < 200)) {
                    continue;
                }
                SetRootFraction(eq);
                if (!Divides(16, eq.rootDen)) {
                    return;
                }
            }
    }
}

// Roots in increasing order: "0; r" for a positive root, "r; 0" for a negative one.
Formula PairWithZero(bool rootPositive, const Formula& root) {
    return rootPositive ? TwoRootsFormula(Formula("0"), root) : TwoRootsFormula(root, Formula("0"));
}

}  // namespace

MadeEquation MakeEqAx2Bx(const RunChoices& choices, AlternationCounters& counters, CardSlots& card,
                          RandomSource& rng, int32_t selector, GeneratorMode mode) {
    // Only these combinations have draws that pass; anything else gets an empty slot instead
    // of an endless search.
    const bool integerRoots = mode == GeneratorMode::IntegerRoots;
    const bool decimalModeFits = integerRoots || AsksForRationalRoot(counters.decimalMode);
    if (selector < 0 || card.cardNumber < 0 || mode == GeneratorMode::IrrationalRoots || !decimalModeFits) {
        return {};
    }
    EquationParts eq;
    const CoefficientPattern pattern = CoefficientPatternOf(selector);
    if (integerRoots) {
        DrawWholeRoot(rng, eq, pattern);
    } else {
        DrawFractionalRoot(counters, card, rng, eq, pattern);
    }

    // Which sign the root gets: all positive on even all-kinds cards, otherwise alternating.
    const bool evenCard = card.cardNumber % 2 == 0;
    if (choices.equationKind == EquationKind::AllKinds
            ? evenCard
            : (static_cast<int64_t>(card.cardNumber) + counters.altSlot) % 2 == 0) {
        eq.bNum = -eq.bNum;
    }

    Formula answer;
    if (integerRoots) {
        const int64_t r =
            -static_cast<int64_t>(eq.bNum) * eq.aDen / (static_cast<int64_t>(eq.bDen) * eq.aNum);
        answer = PairWithZero(r >= 0, WholeFormula(r));
    } else {
        SetRootFraction(eq);
        const int32_t magnitude = std::abs(eq.rootNum);
        const bool rootPositive = eq.bNum < 0;  // -b/a with a > 0
        answer = PairWithZero(rootPositive, RationalFormula(rootPositive ? magnitude : -magnitude, eq.rootDen));
    }

    ApplyLeadSign(card.leadPositive, eq);
    Formula equation = WriteEquation(choices, counters, eq.aNum, eq.aDen, eq.bNum, eq.bDen, 0, 1);
    return {std::move(equation), std::move(answer), eq};
}

}  // namespace quad
