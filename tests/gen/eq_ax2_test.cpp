// The generators of a x² = 0 and a x² + b x = 0, pinned to exact draws.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "notation/notation.h"
#include "gen/generators.h"
#include "gen/random_source.h"
#include "support/answer_checker.h"
#include "support/scripted_random.h"

namespace quad::test {
namespace {

// S(lo..hi) drawn on its small side and on its large side.
DrawScript& Small(DrawScript& s, int32_t lo, int32_t hi, int32_t v) {
    // One S value takes two draws, the side first (0 is small) and then the value. Both belong
    // together in the script, in this order.
    return s.draw(0, 1, 0).draw(lo, hi, v);
}
// The large side draws from 11 to 100 whatever the small range is, so no bounds are passed in.
DrawScript& Large(DrawScript& s, int32_t v) { return s.draw(0, 1, 1).draw(11, 100, v); }

// One pinned call of MakeEqAx2: the inputs, the draws it must make and the equation it must write.
// The answer is not listed because it is "0" in every case.
struct Ax2Case {
    const char* name;
    int32_t card;
    int32_t selector;
    bool leadPositive;
    // Fills the script when the test runs, so each case gets a fresh one of its own.
    std::function<void(DrawScript&)> draws;
    const char* equation;
};

class ZeroRootEquation : public ::testing::TestWithParam<Ax2Case> {};

// The draws are fixed, so the text can be compared word for word. A generator that draws in
// another order or draws more or less often fails here even if its equation is correct.
TEST_P(ZeroRootEquation, WritesThePinnedEquation) {
    const Ax2Case& c = GetParam();
    DrawScript script;
    c.draws(script);
    ScriptedRandom rng = script.source();
    GeneratorState st;
    st.card.cardNumber = c.card;
    st.card.leadPositive = c.leadPositive;
    const MadeEquation made = MakeEqAx2(st.choices, st.counters, st.card, rng, c.selector);
    EXPECT_EQ(NotationOf(made.equation), c.equation);
    EXPECT_EQ(NotationOf(made.answer), "0");
    EXPECT_EQ(rng.remaining(), 0U) << "draws left over";
    // Solves the question a second way: the checker judges the answer against the equation as
    // written, so a wrong expected text in the table would be noticed too.
    EXPECT_TRUE(AnswerIsExact(NotationOf(made.equation), NotationOf(made.answer)));
}

// The selector picks the form of a by its remainder modulo 3: 0 and 3 give a whole number, 1 and 4
// a decimal, 2 and 5 a common fraction. The card number then picks the size: one digit or two by
// parity, above or below one by its remainder modulo 4. A fraction above one is written as a mixed
// number, so 7/3 becomes 2 1/3.
INSTANTIATE_TEST_SUITE_P(
    PinnedDraws, ZeroRootEquation,
    ::testing::Values(
        Ax2Case{.name = "OneDigitOnOddCard",
                .card = 3,
                .selector = 0,
                .leadPositive = true,
                .draws = [](DrawScript& s) { s.draw(2, 9, 7); },
                .equation = "7x^ = 0"},
        Ax2Case{.name = "TwoDigitsOnEvenCard",
                .card = 4,
                .selector = 3,
                .leadPositive = true,
                .draws = [](DrawScript& s) { s.draw(10, 99, 42); },
                .equation = "42x^ = 0"},
        Ax2Case{.name = "DecimalAboveOneWhenCardMod4Is1",
                .card = 5,
                .selector = 1,
                .leadPositive = true,
                .draws =
                    [](DrawScript& s) {
                        // 0,37 is below 1 and drawn again; 3,7 is kept.
                        s.draw(1, 3, 2).draw(1, 9, 3).draw(0, 9, 7).draw(2, 3, 3);
                        // The digits 3 and 7 make 37, and the last draw places the comma: 3 gives
                        // 0,37 and 2 gives 3,7. After a refusal the whole number is drawn afresh,
                        // starting with the first draw.
                        s.draw(1, 3, 2).draw(1, 9, 3).draw(0, 9, 7).draw(2, 3, 2);
                    },
                .equation = "3,7x^ = 0"},
        Ax2Case{.name = "DecimalBelowOneWhenCardMod4Is2",
                .card = 6,
                .selector = 4,
                .leadPositive = true,
                .draws =
                    [](DrawScript& s) {
                        // The reverse of the case above: card 6 wants a value below one, so 3,7 is
                        // refused here and the second round, 0,37, is kept.
                        s.draw(1, 3, 2).draw(1, 9, 3).draw(0, 9, 7).draw(2, 3, 2);
                        s.draw(1, 3, 2).draw(1, 9, 3).draw(0, 9, 7).draw(2, 3, 3);
                    },
                .equation = "0,37x^ = 0"},
        Ax2Case{.name = "DecimalNeverEndsInZero",
                .card = 2,
                .selector = 1,
                .leadPositive = true,
                .draws =
                    [](DrawScript& s) {
                        // 50 ends in zero, so its two digits are drawn again, but the first draw
                        // is kept. Then 55 passes, and the last draw 3 turns it into 0,55.
                        s.draw(1, 3, 2).draw(1, 9, 5).draw(0, 9, 0).draw(1, 9, 5).draw(0, 9, 5).draw(2, 3, 3);
                    },
                .equation = "0,55x^ = 0"},
        Ax2Case{.name = "MixedNumberWhenCardMod4Is2",
                .card = 6,
                .selector = 2,
                .leadPositive = true,
                .draws = [](DrawScript& s) { s.draw(2, 32, 7).draw(2, 32, 3); },
                .equation = "2 1/3x^ = 0"},
        Ax2Case{.name = "ProperFractionWhenCardMod4Is0",
                .card = 4,
                .selector = 5,
                .leadPositive = true,
                .draws =
                    [](DrawScript& s) {
                        // 4/6 is not in lowest terms and 3/8 terminates: both drawn again.
                        s.draw(2, 32, 4).draw(2, 32, 6).draw(2, 32, 3).draw(2, 32, 8).draw(2, 32, 2).draw(
                            2, 32, 9);
                    },
                .equation = "2/9x^ = 0"},
        Ax2Case{.name = "NegatedWhenLeadIsNotPositive",
                .card = 3,
                .selector = 0,
                .leadPositive = false,
                .draws = [](DrawScript& s) { s.draw(2, 9, 7); },
                .equation = "- 7x^ = 0"}),
    [](const auto& p) { return std::string(p.param.name); });

// One pinned call of MakeEqAx2Bx. The roots of a x² + b x = 0 are 0 and -b/a, so the draws fix a
// and b and the case states the root that follows from them.
struct Ax2BxCase {
    const char* name;
    int32_t card;
    // On incomplete cards b is negated when card number plus altSlot is even: card 1 with 3 gives
    // 4 and a minus, card 2 with 3 gives 5 and a plus.
    int32_t altSlot;
    // With AllKinds the sign of b follows the card number alone: at altSlot 3, card 2 negates b
    // and card 1 keeps it, the opposite of what incomplete cards do there.
    EquationKind equationKind;
    // Counts modulo 7 for the forms of a and b: selector 8 writes the same kind of equation as 1,
    // and selector 7 belongs to class 0.
    int32_t selector;
    GeneratorMode mode;
    // Read in rational mode: 1 asks for a root that is a terminating decimal, 2 for one that is
    // not. It is a plain number here and is converted in the test.
    int32_t decimalMode;
    // When false, both terms of the equation change sign. The roots stay the same, so the answer
    // must not change: - x² - 7x = 0 still has -7 and 0.
    bool leadPositive;
    std::function<void(DrawScript&)> draws;
    const char* equation;
    // Both roots, smaller first: a positive b gives "-7; 0", a negative one "0; 7".
    const char* answer;
    // The generator may change the request it was given, so the value after the call is part of
    // the expected result.
    int32_t decimalModeAfter;
};

class LinearTermEquation : public ::testing::TestWithParam<Ax2BxCase> {};

TEST_P(LinearTermEquation, WritesThePinnedEquation) {
    const Ax2BxCase& c = GetParam();
    DrawScript script;
    c.draws(script);
    ScriptedRandom rng = script.source();
    // Everything the generator reads from the state is set before the call; the state is new for
    // each case, so nothing carries over from one case to the next.
    GeneratorState st;
    st.card.cardNumber = c.card;
    st.counters.altSlot = c.altSlot;
    st.choices.equationKind = c.equationKind;
    st.counters.decimalMode = DecimalModeFromNumber(c.decimalMode).value();
    st.card.leadPositive = c.leadPositive;
    const MadeEquation made = MakeEqAx2Bx(st.choices, st.counters, st.card, rng, c.selector, c.mode);
    EXPECT_EQ(NotationOf(made.equation), c.equation);
    EXPECT_EQ(NotationOf(made.answer), c.answer);
    // Must come after the call, since MakeEqAx2Bx receives the counters by reference and may have
    // turned the request around.
    EXPECT_EQ(NumberOf(st.counters.decimalMode), c.decimalModeAfter);
    EXPECT_EQ(rng.remaining(), 0U) << "draws left over";
    EXPECT_TRUE(AnswerIsExact(NotationOf(made.equation), NotationOf(made.answer)));
}

// Card 1 with altSlot 2 keeps b's sign (1 + 2 is odd); altSlot 3 negates it.
INSTANTIATE_TEST_SUITE_P(
    PinnedDraws, LinearTermEquation,
    ::testing::Values(Ax2BxCase{.name = "WholeRootBKeptPositive",
                                .card = 1,
                                .altSlot = 2,
                                .equationKind = EquationKind::Incomplete,
                                .selector = 1,
                                .mode = GeneratorMode::IntegerRoots,
                                .decimalMode = 0,
                                .leadPositive = true,
                                .draws = [](DrawScript& s) { Small(s, 1, 10, 7); },
                                .equation = "x^ + 7x = 0",
                                .answer = "-7; 0",
                                .decimalModeAfter = 0},
                      Ax2BxCase{.name = "WholeRootBNegated",
                                .card = 1,
                                .altSlot = 3,
                                .equationKind = EquationKind::Incomplete,
                                .selector = 8,
                                .mode = GeneratorMode::IntegerRoots,
                                .decimalMode = 0,
                                .leadPositive = true,
                                .draws = [](DrawScript& s) { Small(s, 1, 10, 7); },
                                .equation = "x^ - 7x = 0",
                                .answer = "0; 7",
                                .decimalModeAfter = 0},
                      Ax2BxCase{.name = "CommonFractionAWholeB",
                                .card = 1,
                                .altSlot = 2,
                                .equationKind = EquationKind::Incomplete,
                                .selector = 7,
                                .mode = GeneratorMode::IntegerRoots,
                                .decimalMode = 0,
                                .leadPositive = true,
                                .draws =
                                    [](DrawScript& s) {
                                        // Numerator and denominator of a are drawn before b. With
                                        // a = 2/3 and b = 4 the root is -4 : 2/3 = -6, a whole
                                        // number as the mode demands.
                                        Small(s, 1, 9, 2);
                                        Small(s, 2, 10, 3);
                                        Small(s, 1, 9, 4);
                                    },
                                .equation = "2/3x^ + 4x = 0",
                                .answer = "-6; 0",
                                .decimalModeAfter = 0},
                      Ax2BxCase{.name = "DecimalAWholeB",
                                .card = 1,
                                .altSlot = 2,
                                .equationKind = EquationKind::Incomplete,
                                .selector = 3,
                                .mode = GeneratorMode::IntegerRoots,
                                .decimalMode = 0,
                                .leadPositive = true,
                                .draws =
                                    [](DrawScript& s) {
                                        // The first draw sets the decimal places, and 2 makes
                                        // tenths of the 4 that follows: a = 0,4. With b = 6 the
                                        // root is -6 : 0,4 = -15.
                                        s.draw(2, 3, 2);
                                        Small(s, 2, 10, 4);
                                        Small(s, 1, 10, 6);
                                    },
                                .equation = "0,4x^ + 6x = 0",
                                .answer = "-15; 0",
                                .decimalModeAfter = 0},
                      Ax2BxCase{.name = "BMultipleOfA",
                                .card = 1,
                                .altSlot = 2,
                                .equationKind = EquationKind::Incomplete,
                                .selector = 5,
                                .mode = GeneratorMode::IntegerRoots,
                                .decimalMode = 0,
                                .leadPositive = true,
                                .draws =
                                    [](DrawScript& s) {
                                        // 50 · 20 = 1000 is too large and drawn again.
                                        Large(s, 50);
                                        // Completes the refused pair. Both numbers are drawn again
                                        // afterwards, not just the second one.
                                        Large(s, 20);
                                        // The second pair is kept: a = 4 and the factor 9 give b =
                                        // 4 · 9 = 36. Because b is built as a multiple of a, the
                                        // root -9 is a whole number without any further test.
                                        Small(s, 2, 10, 4);
                                        Small(s, 1, 10, 9);
                                    },
                                .equation = "4x^ + 36x = 0",
                                .answer = "-9; 0",
                                .decimalModeAfter = 0},
                      Ax2BxCase{.name = "BothCommonFractions",
                                .card = 1,
                                .altSlot = 2,
                                .equationKind = EquationKind::Incomplete,
                                .selector = 2,
                                .mode = GeneratorMode::IntegerRoots,
                                .decimalMode = 0,
                                .leadPositive = true,
                                .draws =
                                    [](DrawScript& s) {
                                        // Two fractions in turn, each with its numerator first: a
                                        // = 1/3 and b = 2/3. The thirds cancel in the quotient, so
                                        // the root is -2.
                                        Small(s, 1, 9, 1);
                                        Small(s, 2, 10, 3);
                                        Small(s, 1, 9, 2);
                                        Small(s, 2, 10, 3);
                                    },
                                .equation = "1/3x^ + 2/3x = 0",
                                .answer = "-2; 0",
                                .decimalModeAfter = 0},
                      Ax2BxCase{.name = "TerminatingRootOnEvenCard",
                                .card = 2,
                                .altSlot = 3,
                                .equationKind = EquationKind::Incomplete,
                                .selector = 1,
                                .mode = GeneratorMode::RationalRoots,
                                .decimalMode = 1,
                                .leadPositive = true,
                                .draws =
                                    [](DrawScript& s) {
                                        // The quotient 5/8 = 0,625 ends after three places, which
                                        // is what decimalMode 1 asks for, so the first pair is
                                        // kept.
                                        Small(s, 2, 10, 8);
                                        Small(s, 1, 10, 5);
                                    },
                                .equation = "8x^ + 5x = 0",
                                .answer = "-0,625; 0",
                                .decimalModeAfter = 1},
                      Ax2BxCase{.name = "TerminatingRootRefusedWhenOtherFractionAsked",
                                .card = 2,
                                .altSlot = 3,
                                .equationKind = EquationKind::Incomplete,
                                .selector = 1,
                                .mode = GeneratorMode::RationalRoots,
                                .decimalMode = 2,
                                .leadPositive = true,
                                .draws =
                                    [](DrawScript& s) {
                                        // The same 8 and 5 as in the case above, now with
                                        // decimalMode 2: 5/8 terminates and the pair is refused.
                                        Small(s, 2, 10, 8);
                                        Small(s, 1, 10, 5);
                                        // Both coefficients are drawn again. With 3 and 1 the root
                                        // is -1/3, which does not terminate, and the b of 1 is
                                        // written as plain x.
                                        Small(s, 2, 10, 3);
                                        Small(s, 1, 10, 1);
                                    },
                                .equation = "3x^ + x = 0",
                                .answer = "-1/3; 0",
                                .decimalModeAfter = 2},
                      Ax2BxCase{.name = "MixedNumberRootOnOddCard",
                                .card = 1,
                                .altSlot = 2,
                                .equationKind = EquationKind::Incomplete,
                                .selector = 5,
                                .mode = GeneratorMode::RationalRoots,
                                .decimalMode = 2,
                                .leadPositive = true,
                                .draws =
                                    [](DrawScript& s) {
                                        // The quotient 7/3 does not terminate, so it suits
                                        // decimalMode 2. It is above one and is written as the
                                        // mixed number 2 1/3.
                                        Small(s, 2, 10, 3);
                                        Small(s, 1, 10, 7);
                                    },
                                .equation = "3x^ + 7x = 0",
                                .answer = "-2 1/3; 0",
                                .decimalModeAfter = 2},
                      Ax2BxCase{.name = "MixedNumberRootNegatedB",
                                .card = 1,
                                .altSlot = 3,
                                .equationKind = EquationKind::Incomplete,
                                .selector = 5,
                                .mode = GeneratorMode::RationalRoots,
                                .decimalMode = 2,
                                .leadPositive = true,
                                .draws =
                                    [](DrawScript& s) {
                                        // The same draws as before with altSlot 3 instead of 2: 1
                                        // + 3 is even, b becomes -7 and the root positive, so it
                                        // moves behind the 0 in the answer.
                                        Small(s, 2, 10, 3);
                                        Small(s, 1, 10, 7);
                                    },
                                .equation = "3x^ - 7x = 0",
                                .answer = "0; 2 1/3",
                                .decimalModeAfter = 2},
                      Ax2BxCase{.name = "DecimalAOnEvenCard",
                                .card = 2,
                                .altSlot = 3,
                                .equationKind = EquationKind::Incomplete,
                                .selector = 3,
                                .mode = GeneratorMode::RationalRoots,
                                .decimalMode = 1,
                                .leadPositive = true,
                                .draws =
                                    [](DrawScript& s) {
                                        // a is 0,4 again, built from the places and the digit.
                                        // With b = 3 the root is -3 : 0,4 = -7,5, a terminating
                                        // decimal as asked.
                                        s.draw(2, 3, 2);
                                        Small(s, 2, 10, 4);
                                        Small(s, 1, 10, 3);
                                    },
                                .equation = "0,4x^ + 3x = 0",
                                .answer = "-7,5; 0",
                                .decimalModeAfter = 1},
                      Ax2BxCase{.name = "WholeACommonBOnOddCardTurnsDecimalRequestAround",
                                .card = 1,
                                .altSlot = 2,
                                .equationKind = EquationKind::Incomplete,
                                .selector = 0,
                                .mode = GeneratorMode::RationalRoots,
                                .decimalMode = 1,
                                .leadPositive = true,
                                .draws =
                                    [](DrawScript& s) {
                                        // a = 2 and b = 1/3 give the root -1/6. That is no
                                        // terminating decimal although 1 was asked for; the
                                        // generator has changed the request to 2, and the pair is
                                        // accepted under the new one.
                                        Small(s, 1, 10, 2);
                                        Small(s, 1, 9, 1);
                                        Small(s, 2, 10, 3);
                                    },
                                .equation = "2x^ + 1/3x = 0",
                                .answer = "-1/6; 0",
                                .decimalModeAfter = 2},
                      Ax2BxCase{.name = "DecimalACommonBOnOddCardTurnsDecimalRequestAround",
                                .card = 1,
                                .altSlot = 2,
                                .equationKind = EquationKind::Incomplete,
                                .selector = 4,
                                .mode = GeneratorMode::RationalRoots,
                                .decimalMode = 1,
                                .leadPositive = true,
                                .draws =
                                    [](DrawScript& s) {
                                        // a is drawn as the fraction 1/2 but written as 0,5, so
                                        // numerator and denominator are needed in the script. With
                                        // b = 1/3 the root is -2/3, again accepted because the
                                        // request was changed from 1 to 2.
                                        Small(s, 1, 9, 1);
                                        Small(s, 2, 10, 2);
                                        Small(s, 1, 9, 1);
                                        Small(s, 2, 10, 3);
                                    },
                                .equation = "0,5x^ + 1/3x = 0",
                                .answer = "-2/3; 0",
                                .decimalModeAfter = 2},
                      Ax2BxCase{.name = "AllKindsEvenCardAlwaysNegatesB",
                                .card = 2,
                                .altSlot = 3,
                                .equationKind = EquationKind::AllKinds,
                                .selector = 1,
                                .mode = GeneratorMode::IntegerRoots,
                                .decimalMode = 0,
                                .leadPositive = true,
                                .draws = [](DrawScript& s) { Small(s, 1, 10, 7); },
                                .equation = "x^ - 7x = 0",
                                .answer = "0; 7",
                                .decimalModeAfter = 0},
                      Ax2BxCase{.name = "AllKindsOddCardKeepsB",
                                .card = 1,
                                .altSlot = 3,
                                .equationKind = EquationKind::AllKinds,
                                .selector = 1,
                                .mode = GeneratorMode::IntegerRoots,
                                .decimalMode = 0,
                                .leadPositive = true,
                                .draws = [](DrawScript& s) { Small(s, 1, 10, 7); },
                                .equation = "x^ + 7x = 0",
                                .answer = "-7; 0",
                                .decimalModeAfter = 0},
                      Ax2BxCase{.name = "LeadNotPositiveNegatesTheEquationNotTheAnswer",
                                .card = 1,
                                .altSlot = 2,
                                .equationKind = EquationKind::Incomplete,
                                .selector = 1,
                                .mode = GeneratorMode::IntegerRoots,
                                .decimalMode = 0,
                                .leadPositive = false,
                                .draws = [](DrawScript& s) { Small(s, 1, 10, 7); },
                                .equation = "- x^ - 7x = 0",
                                .answer = "-7; 0",
                                .decimalModeAfter = 0}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(LinearTermEquation, ReturnsTheRootFractionWithItsParts) {
    DrawScript script;
    // The first value is a = 3, the second b = 7, so the root is -7/3.
    Small(script, 2, 10, 3);
    Small(script, 1, 10, 7);
    ScriptedRandom rng = script.source();
    GeneratorState st;
    st.card.cardNumber = 1;
    st.counters.altSlot = 2;
    st.choices.equationKind = EquationKind::Incomplete;
    st.counters.decimalMode = DecimalMode::NonTerminating;
    st.card.leadPositive = true;
    const MadeEquation made =
        MakeEqAx2Bx(st.choices, st.counters, st.card, rng, 1, GeneratorMode::RationalRoots);
    // The parts hold the size of the root as an improper fraction: 7 and 3, without the minus and
    // not split into 2 1/3 as in the text.
    EXPECT_EQ(made.parts.rootNum, 7);
    EXPECT_EQ(made.parts.rootDen, 3);
}

// Outside the combinations that admit an accepted draw the generators give an empty slot and
// return, instead of drawing forever.
struct RefusedCall {
    // The case name becomes the test name through the lambda given to INSTANTIATE_TEST_SUITE_P, so
    // it has to be unique and may contain only letters, digits and underscores.
    const char* name;
    int32_t selector;
    GeneratorMode mode;
    // In rational mode the values 0 and 3 name no kind of rational root, so no draw could ever
    // satisfy them.
    int32_t decimalMode;
    int32_t card;
};

class LinearTermEquationRefuses : public ::testing::TestWithParam<RefusedCall> {};

TEST_P(LinearTermEquationRefuses, WithEmptyTextsAndNoDraws) {
    const RefusedCall& c = GetParam();
    ScriptedRandom rng;  // any draw would throw
    GeneratorState st;
    st.card.cardNumber = c.card;
    st.counters.decimalMode = DecimalModeFromNumber(c.decimalMode).value();
    // The refusal has to come before the first draw. An equation and an answer that are both empty
    // are the sign of it; no exception and no separate status is involved.
    const MadeEquation made = MakeEqAx2Bx(st.choices, st.counters, st.card, rng, c.selector, c.mode);
    EXPECT_EQ(NotationOf(made.equation), "");
    EXPECT_EQ(NotationOf(made.answer), "");
}

// Each case breaks one rule: a decimalMode that asks for nothing in rational mode, a mode this
// generator does not offer, a negative selector or a negative card number.
INSTANTIATE_TEST_SUITE_P(OutsideTheContract, LinearTermEquationRefuses,
                         ::testing::Values(RefusedCall{.name = "RationalWithDecimalMode0",
                                                       .selector = 2,
                                                       .mode = GeneratorMode::RationalRoots,
                                                       .decimalMode = 0,
                                                       .card = 1},
                                           RefusedCall{.name = "RationalWithDecimalMode3",
                                                       .selector = 2,
                                                       .mode = GeneratorMode::RationalRoots,
                                                       .decimalMode = 3,
                                                       .card = 1},
                                           RefusedCall{.name = "Mode3",
                                                       .selector = 2,
                                                       .mode = GeneratorMode::IrrationalRoots,
                                                       .decimalMode = 1,
                                                       .card = 1},
                                           RefusedCall{.name = "NegativeSelector",
                                                       .selector = -1,
                                                       .mode = GeneratorMode::IntegerRoots,
                                                       .decimalMode = 1,
                                                       .card = 1},
                                           RefusedCall{.name = "NegativeCard",
                                                       .selector = 3,
                                                       .mode = GeneratorMode::IntegerRoots,
                                                       .decimalMode = 1,
                                                       .card = -4}),
                         [](const auto& p) { return std::string(p.param.name); });

TEST(ZeroRootEquation, RefusesANegativeSelectorWithEmptyTexts) {
    ScriptedRandom rng;
    GeneratorState st;
    st.card.cardNumber = 1;
    // A negative selector is refused before anything is drawn, as the source has no script to draw
    // from.
    const MadeEquation made = MakeEqAx2(st.choices, st.counters, st.card, rng, -2);
    EXPECT_EQ(NotationOf(made.equation), "");
    EXPECT_EQ(NotationOf(made.answer), "");
}

// Every selector class, mode, decimal request and card residue: each call ends, and its
// answer is exact, smaller root first, with the non-zero root of the kind asked for.
TEST(LinearTermEquation, EveryCombinationEndsWithAnExactAnswerOfTheKindAsked) {
    // The fixed seed makes the run repeatable, so a failure can be brought back. The loops make 2
    // · 4 · 7 · 2 · 40 = 4480 calls.
    SeededRandomSource rng(42);
    GeneratorState st;
    int failures = 0;
    // Equation kinds are numbered from 1 here, hence the minus one in the index below. These two
    // kinds have different rules for the sign of b.
    for (int32_t equationKind : {1, 4}) {
        for (int32_t card = 1; card <= 4; ++card) {
            for (int32_t selector = 0; selector < 7; ++selector) {
                for (int32_t mode = 1; mode <= 2; ++mode) {
                    for (int repeat = 0; repeat < 40; ++repeat) {
                        st.card.cardNumber = card;
                        st.choices.equationKind = kEquationKinds[static_cast<size_t>(equationKind - 1)];
                        // Varying altSlot changes the parity of card number plus altSlot, so both
                        // signs of b occur on incomplete cards.
                        st.counters.altSlot = repeat;
                        // Set anew before each call, because the generator may have changed it in
                        // the last one. Rational mode alternates between 1 at even repeats and 2
                        // at odd ones; integer mode gets 0.
                        st.counters.decimalMode =
                            DecimalModeFromNumber(mode == 2 ? 1 + repeat % 2 : 0).value();
                        st.card.leadPositive = repeat % 3 != 0;
                        // Adding multiples of 7 keeps the class of the selector while its value
                        // grows, up to 6 + 7 · 39 = 279.
                        const MadeEquation made =
                            MakeEqAx2Bx(st.choices, st.counters, st.card, rng, selector + 7 * repeat,
                                        GeneratorModeFromNumber(mode).value());
                        AnswerExpectation expect;
                        expect.count = RootCount::Two;
                        expect.form = AnswerForm::Pair;
                        // One root is 0 in every equation of this form, so it is left out of the
                        // class check; otherwise a rational request could never be met.
                        expect.zeroExempt = true;
                        // This has to be read after the call: a request for a terminating decimal
                        // may have been turned into one for another fraction, and the root must
                        // match the request as it stands now.
                        expect.classes = {mode == 1 ? RootClass::Integer
                                                    : (st.counters.decimalMode == DecimalMode::Terminating
                                                           ? RootClass::TerminatingDecimal
                                                           : RootClass::OtherFraction)};
                        const auto verdict = AnswerIsExact(NotationOf(made.equation), NotationOf(made.answer), expect);
                        // The count goes up on failures alone, since the right side is evaluated
                        // only when the verdict is bad. The first ten are reported in detail, so a
                        // broad error does not flood the log.
                        if (!verdict && ++failures <= 10) {
                            ADD_FAILURE() << "card " << card << ", class " << selector << ", mode " << mode
                                          << ": " << verdict.message();
                        }
                    }
                }
            }
        }
    }
    // Fails the test for any number of failures and shows how many there were in total, including
    // those not printed.
    EXPECT_EQ(failures, 0);
}

TEST(ZeroRootEquation, EveryCombinationEndsWithTheDoubleRootZero) {
    SeededRandomSource rng(3);
    GeneratorState st;
    AnswerExpectation zero;
    // The equation has one root counted twice, and the answer must show it once, as a single 0.
    zero.count = RootCount::Double;
    zero.form = AnswerForm::Single;
    // Eight cards go twice through the remainders modulo 4 and thirty selectors ten times through
    // the three forms of a, which makes 240 calls.
    for (int32_t card = 1; card <= 8; ++card) {
        for (int32_t selector = 0; selector < 30; ++selector) {
            st.card.cardNumber = card;
            // Multiples of 4 get a negative lead. As 4 and 3 have no common factor, each of the
            // three forms of a also appears with a minus.
            st.card.leadPositive = selector % 4 != 0;
            const MadeEquation made = MakeEqAx2(st.choices, st.counters, st.card, rng, selector);
            EXPECT_TRUE(AnswerIsExact(NotationOf(made.equation), NotationOf(made.answer), zero)) << "card " << card;
        }
    }
}

}  // namespace
}  // namespace quad::test
