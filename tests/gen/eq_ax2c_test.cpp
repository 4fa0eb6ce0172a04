// The generator of a x² + c = 0, pinned to its worked examples.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "gen/generators.h"
#include "gen/random_source.h"
#include "support/answer_checker.h"
#include "support/scripted_random.h"

namespace quad::test {
namespace {

struct Ax2CCase {
    const char* name;
    int32_t card;
    int32_t selector;
    int32_t mode;
    int32_t decimalMode;
    int32_t altRadicandForm;
    bool leadPositive;
    bool rootsWanted;
    std::function<void(DrawScript&)> draws;
    const char* equation;
    const char* answer;
    int32_t decimalModeAfter;
};

class SquareEquation : public ::testing::TestWithParam<Ax2CCase> {};

TEST_P(SquareEquation, WritesTheWorkedExample) {
    const Ax2CCase& c = GetParam();
    DrawScript script;
    c.draws(script);
    ScriptedRandom rng = script.source();
    GeneratorState st;
    st.card.cardNumber = c.card;
    st.counters.decimalMode = DecimalModeFromNumber(c.decimalMode).value();
    st.counters.altRadicandForm = c.altRadicandForm;
    st.card.leadPositive = c.leadPositive;
    st.card.rootsWanted = c.rootsWanted;
    const EquationTexts made = MakeEqAx2C(st.choices, st.counters, st.card, rng, c.selector,
                                          GeneratorModeFromNumber(c.mode).value());
    EXPECT_EQ(made.equation, c.equation);
    EXPECT_EQ(made.answer, c.answer);
    EXPECT_EQ(NumberOf(st.counters.decimalMode), c.decimalModeAfter);
    EXPECT_TRUE(st.card.rootsWanted) << "a no-roots request is answered once";
    EXPECT_EQ(rng.remaining(), 0U) << "draws left over";
    EXPECT_TRUE(AnswerIsExact(made.equation, made.answer));
}

const auto kName = [](const auto& p) { return std::string(p.param.name); };

INSTANTIATE_TEST_SUITE_P(
    IntegerRoots, SquareEquation,
    ::testing::Values(
        Ax2CCase{"AIsOne", 1, 1, 1, 0, 0, true, true, [](DrawScript& s) { s.draw(0, 1, 0).draw(1, 10, 7); },
                 "x^ - 49 = 0", "±7", 0},
        Ax2CCase{"NoRootsRequested", 1, 8, 1, 0, 0, true, false,
                 [](DrawScript& s) { s.draw(0, 1, 0).draw(1, 10, 7); }, "x^ + 49 = 0", "корней нет", 0},
        Ax2CCase{"LeadNotPositive", 1, 1, 1, 0, 0, false, true,
                 [](DrawScript& s) { s.draw(0, 1, 0).draw(1, 10, 7); }, "- x^ + 49 = 0", "±7", 0},
        Ax2CCase{"CommonFractionA", 1, 0, 1, 0, 0, true, true,
                 // t = 3, divisor 3 of 9 (list 1, 9, 3, 3), A = 7.
                 [](DrawScript& s) { s.draw(1, 20, 3).draw(0, 3, 2).draw(1, 9, 7); }, "2 1/3x^ - 21 = 0",
                 "±3", 0},
        Ax2CCase{"DecimalAWithItsLimits", 1, 3, 1, 0, 0, true, true,
                 [](DrawScript& s) {
                     // c = 150 is too large; a = 1/16 has 16 in its denominator; then a = 3/4.
                     s.draw(1, 20, 10).draw(0, 9, 2).draw(1, 9, 3);
                     s.draw(1, 20, 4).draw(0, 5, 1).draw(1, 9, 1);
                     s.draw(1, 20, 10).draw(0, 9, 4).draw(1, 9, 3);
                 },
                 "0,75x^ - 75 = 0", "±10", 0},
        Ax2CCase{"BothDecimals", 1, 6, 1, 0, 0, true, true,
                 [](DrawScript& s) { s.draw(1, 20, 2).draw(0, 3, 1).draw(1, 9, 1).draw(1, 9, 2); },
                 "0,125x^ - 0,5 = 0", "±2", 0},
        Ax2CCase{"BothWhole", 1, 5, 1, 0, 0, true, true,
                 [](DrawScript& s) { s.draw(0, 1, 0).draw(1, 9, 9).draw(0, 1, 0).draw(1, 10, 6); },
                 "9x^ - 324 = 0", "±6", 0},
        Ax2CCase{"BothWholeCBelow1000", 1, 12, 1, 0, 0, true, true,
                 [](DrawScript& s) {
                     // 11 · 10² = 1100 is too large.
                     s.draw(0, 1, 1).draw(11, 100, 11).draw(0, 1, 0).draw(1, 10, 10);
                     s.draw(0, 1, 1).draw(11, 100, 11).draw(0, 1, 0).draw(1, 10, 9);
                 },
                 "11x^ - 891 = 0", "±9", 0}),
    kName);

INSTANTIATE_TEST_SUITE_P(
    RationalRoots, SquareEquation,
    ::testing::Values(
        Ax2CCase{"ProperFraction", 1, 1, 2, 2, 0, true, true,
                 [](DrawScript& s) { s.draw(1, 25, 2).draw(2, 26, 3); }, "9x^ - 4 = 0", "±2/3", 2},
        Ax2CCase{"MixedNumber", 2, 5, 2, 2, 0, true, true,
                 [](DrawScript& s) { s.draw(1, 25, 22).draw(2, 26, 3); }, "9x^ - 484 = 0", "±7 1/3", 2},
        Ax2CCase{"TerminatingRefusedWhenOtherFractionAsked", 1, 1, 2, 2, 0, true, true,
                 [](DrawScript& s) { s.draw(1, 25, 5).draw(2, 26, 2).draw(1, 25, 2).draw(2, 26, 3); },
                 "9x^ - 4 = 0", "±2/3", 2},
        Ax2CCase{"Decimal", 1, 1, 2, 1, 0, true, true, [](DrawScript& s) { s.draw(1, 25, 5).draw(2, 26, 2); },
                 "4x^ - 25 = 0", "±2,5", 1},
        Ax2CCase{"DecimalBelowOne", 1, 5, 2, 1, 0, true, true,
                 [](DrawScript& s) { s.draw(1, 25, 5).draw(2, 26, 8); }, "64x^ - 25 = 0", "±0,625", 1},
        Ax2CCase{"DecimalASplitOnOddCard", 1, 3, 2, 1, 0, true, true,
                 // n₀ = 2, divisor 2 of 4 (list 1, 4, 2, 2), d₀ = 5.
                 [](DrawScript& s) { s.draw(1, 25, 2).draw(0, 3, 2).draw(2, 25, 5); }, "12,5x^ - 2 = 0",
                 "±0,4", 1},
        Ax2CCase{"CommonFractionCSplitOnEvenCard", 2, 0, 2, 1, 0, true, true,
                 // n₀ = 2, d₀ = 18, divisor 81 of 324 (list 1, 324, 2, 162, 3, 108, 4, 81, ...).
                 [](DrawScript& s) { s.draw(1, 25, 2).draw(2, 25, 18).draw(0, 15, 7); }, "4x^ - 4/81 = 0",
                 "±1/9", 2},
        Ax2CCase{"NoRootsRequestLowersDecimalMode", 1, 1, 2, 2, 0, true, false,
                 [](DrawScript& s) { s.draw(1, 25, 2).draw(2, 26, 3); }, "9x^ + 4 = 0", "корней нет", 1}),
    kName);

INSTANTIATE_TEST_SUITE_P(
    IrrationalRoots, SquareEquation,
    ::testing::Values(
        Ax2CCase{"SquareFreeRadicand", 1, 1, 3, 0, 2, true, true,
                 [](DrawScript& s) { s.draw(2, 20, 4).draw(2, 20, 19); }, "x^ - 19 = 0", "±KK(19)", 0},
        Ax2CCase{"RadicandWithSquareFactor", 1, 1, 3, 0, 1, true, true,
                 [](DrawScript& s) { s.draw(2, 100, 13).draw(2, 100, 12); }, "x^ - 12 = 0", "±2 KK(3)", 0},
        Ax2CCase{"WholeAOverSquareFreeAOnEvenCard", 2, 5, 3, 0, 2, true, true,
                 [](DrawScript& s) { s.draw(2, 21, 13).draw(2, 21, 6); }, "6x^ - 13 = 0", "±KK(78)/6", 0},
        Ax2CCase{"WholeAWithSquareFactorOnOddCard", 1, 5, 3, 0, 2, true, true,
                 [](DrawScript& s) { s.draw(2, 21, 14).draw(2, 21, 6).draw(2, 21, 9); }, "9x^ - 14 = 0",
                 "±KK(14)/3", 0},
        Ax2CCase{"RadicalLeftOverA", 1, 5, 3, 0, 3, true, true,
                 [](DrawScript& s) { s.draw(2, 21, 4).draw(2, 21, 12).draw(2, 21, 17); }, "12x^ - 17 = 0",
                 "±2 KK(51)/12", 0},
        Ax2CCase{"FractionRadicandWithSquareNumerator", 4, 2, 3, 0, 3, true, true,
                 [](DrawScript& s) { s.draw(1, 25, 5).draw(2, 26, 6).draw(1, 25, 10).draw(2, 26, 9); },
                 "5/6x^ - 1 1/9 = 0", "±2 KK(3)/3", 0},
        Ax2CCase{"DecimalCoefficientsSquareDenominator", 1, 6, 3, 0, 2, true, true,
                 [](DrawScript& s) { s.draw(1, 25, 1).draw(2, 26, 2).draw(1, 25, 7).draw(2, 26, 8); },
                 "0,5x^ - 0,875 = 0", "±KK(7)/2", 0},
        Ax2CCase{"DecimalCoefficientsSquareFreeDenominator", 2, 6, 3, 0, 2, true, true,
                 [](DrawScript& s) { s.draw(1, 25, 3).draw(2, 26, 4).draw(1, 25, 7).draw(2, 26, 2); },
                 "0,75x^ - 3,5 = 0", "±KK(42)/3", 0},
        Ax2CCase{"NoSizeLimitWhenCardMod4Is0", 4, 0, 3, 0, 2, true, true,
                 [](DrawScript& s) { s.draw(1, 25, 22).draw(1, 25, 3).draw(2, 26, 17); }, "22x^ - 3/17 = 0",
                 "±KK(1122)/374", 0}),
    kName);

TEST(SquareEquation, ReturnsTheRadicalWithItsParts) {
    DrawScript script;
    script.draw(2, 21, 4).draw(2, 21, 12).draw(2, 21, 17);
    ScriptedRandom rng = script.source();
    GeneratorState st;
    st.card.cardNumber = 1;
    st.counters.altRadicandForm = 3;
    st.card.leadPositive = true;
    st.card.rootsWanted = true;
    const EquationTexts made =
        MakeEqAx2C(st.choices, st.counters, st.card, rng, 5, GeneratorMode::IrrationalRoots);
    EXPECT_EQ(made.parts.sqrtOut, 2);
    EXPECT_EQ(made.parts.sqrtIn, 51);
    EXPECT_EQ(made.parts.sqrtDen, 12);
}

struct RefusedCall {
    const char* name;
    int32_t selector;
    int32_t mode;
    int32_t decimalMode;
    int32_t altRadicandForm;
};

class SquareEquationRefuses : public ::testing::TestWithParam<RefusedCall> {};

TEST_P(SquareEquationRefuses, WithEmptyTextsAndNoDraws) {
    const RefusedCall& c = GetParam();
    ScriptedRandom rng;  // any draw would throw
    GeneratorState st;
    st.card.cardNumber = 1;
    st.counters.decimalMode = DecimalModeFromNumber(c.decimalMode).value();
    st.counters.altRadicandForm = c.altRadicandForm;
    st.card.rootsWanted = true;
    const EquationTexts made = MakeEqAx2C(st.choices, st.counters, st.card, rng, c.selector,
                                          GeneratorModeFromNumber(c.mode).value());
    EXPECT_EQ(made.equation, "");
    EXPECT_EQ(made.answer, "");
}

INSTANTIATE_TEST_SUITE_P(OutsideTheContract, SquareEquationRefuses,
                         ::testing::Values(RefusedCall{"RationalWithDecimalMode0", 2, 2, 0, 0},
                                           RefusedCall{"RationalWithDecimalMode3", 2, 2, 3, 0},
                                           RefusedCall{"NegativeSelector", -3, 1, 1, 0},
                                           RefusedCall{"NegativeRadicandForm", 2, 3, 1, -1}),
                         kName);

// Every selector class, mode, decimal request, radicand form and card residue (cards 1 to
// 12 cover parity, mod 3 and mod 4): each call ends, and its answer is exact and of the kind
// asked for — terminating decimals or other fractions as decimalMode says after the call.
TEST(SquareEquation, EveryCombinationEndsWithAnExactAnswerOfTheKindAsked) {
    SeededRandomSource rng(99);
    GeneratorState st;
    int failures = 0;
    for (int32_t card = 1; card <= 12; ++card) {
        for (int32_t selector = 0; selector < 7; ++selector) {
            for (int32_t mode = 1; mode <= 3; ++mode) {
                for (int32_t variant = 1; variant <= 4; ++variant) {
                    for (int repeat = 0; repeat < 15; ++repeat) {
                        st.card.cardNumber = card;
                        st.counters.decimalMode =
                            DecimalModeFromNumber(mode == 2 ? 1 + variant % 2 : 0).value();
                        st.counters.altRadicandForm = variant - 1;
                        st.card.leadPositive = repeat % 3 != 0;
                        st.card.rootsWanted = true;
                        const EquationTexts made =
                            MakeEqAx2C(st.choices, st.counters, st.card, rng, selector + 7 * repeat,
                                       GeneratorModeFromNumber(mode).value());
                        AnswerExpectation expect;
                        expect.count = RootCount::Two;
                        expect.form = AnswerForm::PlusMinus;
                        if (mode == 1) {
                            expect.classes = {RootClass::Integer};
                        } else if (mode == 2) {
                            expect.classes = {st.counters.decimalMode == DecimalMode::Terminating
                                                  ? RootClass::TerminatingDecimal
                                                  : RootClass::OtherFraction};
                        } else {
                            expect.classes = {RootClass::Irrational};
                        }
                        const auto verdict = AnswerIsExact(made.equation, made.answer, expect);
                        if (!verdict && ++failures <= 10) {
                            ADD_FAILURE() << "card " << card << ", class " << selector << ", mode " << mode
                                          << ", variant " << variant << ": " << verdict.message();
                        }
                    }
                }
            }
        }
    }
    EXPECT_EQ(failures, 0);
}

TEST(SquareEquation, NoRootsRequestGivesNoRootsInEveryCombination) {
    SeededRandomSource rng(5);
    GeneratorState st;
    AnswerExpectation none;
    none.count = RootCount::None;
    none.form = AnswerForm::NoRoots;
    for (int32_t card = 1; card <= 12; ++card) {
        for (int32_t selector = 0; selector < 7; ++selector) {
            for (int32_t mode = 1; mode <= 3; ++mode) {
                st.card.cardNumber = card;
                st.counters.decimalMode = DecimalModeFromNumber(mode == 2 ? 1 + card % 2 : 0).value();
                st.counters.altRadicandForm = card % 4;
                st.card.leadPositive = card % 3 != 0;
                st.card.rootsWanted = false;
                const EquationTexts made = MakeEqAx2C(st.choices, st.counters, st.card, rng, selector,
                                                      GeneratorModeFromNumber(mode).value());
                EXPECT_TRUE(AnswerIsExact(made.equation, made.answer, none))
                    << "card " << card << ", class " << selector << ", mode " << mode;
                EXPECT_TRUE(st.card.rootsWanted);
            }
        }
    }
}

}  // namespace
}  // namespace quad::test
