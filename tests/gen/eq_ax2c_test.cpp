// The generator of a x² + c = 0, pinned to exact draws.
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

// One pinned call of MakeEqAx2C: what goes into the state and the arguments, the random values it
// will be fed, and the texts expected back. The tables fill it with designated initializers, which
// C++ accepts only in declaration order, so moving a field here means moving it in each row.
struct Ax2CCase {
    const char* name;
    int32_t card;
    int32_t selector;
    GeneratorMode mode;
    int32_t decimalMode;
    int32_t altRadicandForm;
    bool leadPositive;
    bool rootsWanted;
    // Records the whole sequence of draws the call should make. Each draw(low, high, value) names
    // the range asked for and the number handed back, so draw(1, 10, 7) answers a request for 1 to
    // 10 with 7. Values that the generator refuses belong in the sequence too, before the ones it
    // accepts.
    std::function<void(DrawScript&)> draws;
    const char* equation;
    const char* answer;
    // Expected decimalMode after the call. It is a field of its own because the generator can
    // change the counter: one rational row goes from 1 to 2 and another from 2 to 1.
    int32_t decimalModeAfter;
};

// Adds nothing but the parameter type. The single TEST_P body below runs for the rows of the three
// tables, which are split by the kind of root.
class SquareEquation : public ::testing::TestWithParam<Ax2CCase> {};

// Builds a fresh state for the row, plays the scripted draws through one call and compares both
// texts. st.choices keeps its default value, so a row depends only on its own fields.
TEST_P(SquareEquation, WritesThePinnedEquation) {
    const Ax2CCase& c = GetParam();
    DrawScript script;
    c.draws(script);
    // The script is filled before the source is taken from it, so the row's draws are all in place
    // when the generator starts.
    ScriptedRandom rng = script.source();
    GeneratorState st;
    st.card.cardNumber = c.card;
    st.counters.decimalMode = DecimalModeFromNumber(c.decimalMode).value();
    st.counters.altRadicandForm = c.altRadicandForm;
    st.card.leadPositive = c.leadPositive;
    st.card.rootsWanted = c.rootsWanted;
    // The state goes in as separate members, and the checks below read st again, because
    // decimalMode and rootsWanted are results of the call as well as inputs.
    const MadeEquation made = MakeEqAx2C(st.choices, st.counters, st.card, rng, c.selector, c.mode);
    EXPECT_EQ(NotationOf(made.equation), c.equation);
    EXPECT_EQ(NotationOf(made.answer), c.answer);
    EXPECT_EQ(NumberOf(st.counters.decimalMode), c.decimalModeAfter);
    // Rows that start with rootsWanted false must find it true afterwards, and the others must
    // leave it true. Without the reset, the next equation made from the same card state would have
    // no roots either.
    EXPECT_TRUE(st.card.rootsWanted) << "a no-roots request is answered once";
    // Catches a generator that accepts a value the row expects it to refuse: it would stop early
    // and leave the second attempt in the script.
    EXPECT_EQ(rng.remaining(), 0U) << "draws left over";
    // Checks the two produced texts against each other, independently of the pinned strings, so a
    // row whose expected answer does not solve its expected equation is caught as well.
    EXPECT_TRUE(AnswerIsExact(NotationOf(made.equation), NotationOf(made.answer)));
}

// Turns a row's name into the test name suffix. GoogleTest accepts only letters, digits and
// underscores there, and the names must differ within one instantiation. The generic parameter
// lets the same lambda serve both Ax2CCase and RefusedCall.
const auto kName = [](const auto& p) { return std::string(p.param.name); };

// Here the root t is drawn first and c follows as a · t². With a fractional a, the second draw is
// an index into the divisors of t², listed in pairs, so its upper bound is the list length minus
// one: t = 3 gives 1, 9, 3, 3 and the range 0 to 3. BothDecimals takes divisor 4 and a further
// factor 2, so a = 1/(4 · 2) = 0,125 and c = 0,125 · 4 = 0,5. Selectors 8 and 12 act like 1 and 5,
// seven lower.
INSTANTIATE_TEST_SUITE_P(
    IntegerRoots, SquareEquation,
    ::testing::Values(
        Ax2CCase{.name = "AIsOne",
                 .card = 1,
                 .selector = 1,
                 .mode = GeneratorMode::IntegerRoots,
                 .decimalMode = 0,
                 .altRadicandForm = 0,
                 .leadPositive = true,
                 .rootsWanted = true,
                 .draws = [](DrawScript& s) { s.draw(0, 1, 0).draw(1, 10, 7); },
                 .equation = "x^ - 49 = 0",
                 .answer = "±7",
                 .decimalModeAfter = 0},
        Ax2CCase{.name = "NoRootsRequested",
                 .card = 1,
                 .selector = 8,
                 .mode = GeneratorMode::IntegerRoots,
                 .decimalMode = 0,
                 .altRadicandForm = 0,
                 .leadPositive = true,
                 .rootsWanted = false,
                 .draws = [](DrawScript& s) { s.draw(0, 1, 0).draw(1, 10, 7); },
                 .equation = "x^ + 49 = 0",
                 .answer = "корней нет",
                 .decimalModeAfter = 0},
        Ax2CCase{.name = "LeadNotPositive",
                 .card = 1,
                 .selector = 1,
                 .mode = GeneratorMode::IntegerRoots,
                 .decimalMode = 0,
                 .altRadicandForm = 0,
                 .leadPositive = false,
                 .rootsWanted = true,
                 .draws = [](DrawScript& s) { s.draw(0, 1, 0).draw(1, 10, 7); },
                 .equation = "- x^ + 49 = 0",
                 .answer = "±7",
                 .decimalModeAfter = 0},
        Ax2CCase{.name = "CommonFractionA",
                 .card = 1,
                 .selector = 0,
                 .mode = GeneratorMode::IntegerRoots,
                 .decimalMode = 0,
                 .altRadicandForm = 0,
                 .leadPositive = true,
                 .rootsWanted = true,
                 // t = 3, divisor 3 of 9 (list 1, 9, 3, 3), A = 7.
                 .draws = [](DrawScript& s) { s.draw(1, 20, 3).draw(0, 3, 2).draw(1, 9, 7); },
                 .equation = "2 1/3x^ - 21 = 0",
                 .answer = "±3",
                 .decimalModeAfter = 0},
        Ax2CCase{.name = "DecimalAWithItsLimits",
                 .card = 1,
                 .selector = 3,
                 .mode = GeneratorMode::IntegerRoots,
                 .decimalMode = 0,
                 .altRadicandForm = 0,
                 .leadPositive = true,
                 .rootsWanted = true,
                 .draws =
                     [](DrawScript& s) {
                         // c = 150 is too large; a = 1/16 has 16 in its denominator; then a = 3/4.
                         s.draw(1, 20, 10).draw(0, 9, 2).draw(1, 9, 3);
                         // Second attempt: t = 4, and the divisors of 16 are listed as 1, 16, 2,
                         // 8, 4, 4, so index 1 picks 16 and a = 1/16. Here c would be just 1, so
                         // it is the denominator alone that gets this attempt refused.
                         s.draw(1, 20, 4).draw(0, 5, 1).draw(1, 9, 1);
                         // Third attempt: t = 10, with the list 1, 100, 2, 50, 4, 25, 5, 20, 10,
                         // 10. Index 4 picks 4, so a = 3/4 and c = 75. The first attempt took
                         // index 2 from the same list, which gave a = 3/2 and c = 150.
                         s.draw(1, 20, 10).draw(0, 9, 4).draw(1, 9, 3);
                     },
                 .equation = "0,75x^ - 75 = 0",
                 .answer = "±10",
                 .decimalModeAfter = 0},
        Ax2CCase{.name = "BothDecimals",
                 .card = 1,
                 .selector = 6,
                 .mode = GeneratorMode::IntegerRoots,
                 .decimalMode = 0,
                 .altRadicandForm = 0,
                 .leadPositive = true,
                 .rootsWanted = true,
                 .draws = [](DrawScript& s) { s.draw(1, 20, 2).draw(0, 3, 1).draw(1, 9, 1).draw(1, 9, 2); },
                 .equation = "0,125x^ - 0,5 = 0",
                 .answer = "±2",
                 .decimalModeAfter = 0},
        Ax2CCase{.name = "BothWhole",
                 .card = 1,
                 .selector = 5,
                 .mode = GeneratorMode::IntegerRoots,
                 .decimalMode = 0,
                 .altRadicandForm = 0,
                 .leadPositive = true,
                 .rootsWanted = true,
                 .draws = [](DrawScript& s) { s.draw(0, 1, 0).draw(1, 9, 9).draw(0, 1, 0).draw(1, 10, 6); },
                 .equation = "9x^ - 324 = 0",
                 .answer = "±6",
                 .decimalModeAfter = 0},
        Ax2CCase{.name = "BothWholeCBelow1000",
                 .card = 1,
                 .selector = 12,
                 .mode = GeneratorMode::IntegerRoots,
                 .decimalMode = 0,
                 .altRadicandForm = 0,
                 .leadPositive = true,
                 .rootsWanted = true,
                 .draws =
                     [](DrawScript& s) {
                         // 11 · 10² = 1100 is too large.
                         s.draw(0, 1, 1).draw(11, 100, 11).draw(0, 1, 0).draw(1, 10, 10);
                         // A refusal discards the whole attempt, so all four values are drawn
                         // again, including the 0 or 1 that chooses between the ranges 1 to 9 and
                         // 11 to 100 for a. This time c = 11 · 9² = 891 fits.
                         s.draw(0, 1, 1).draw(11, 100, 11).draw(0, 1, 0).draw(1, 10, 9);
                     },
                 .equation = "11x^ - 891 = 0",
                 .answer = "±9",
                 .decimalModeAfter = 0}),
    kName);

// The root is a fraction n/d, and the plain rows print d²x² - n² = 0: 5 and 8 give 64x² - 25 = 0
// and ±0,625. decimalMode 1 asks for a terminating decimal and 2 for another fraction, so 5/2 is
// refused under 2 and both numbers are drawn again. In the split rows both coefficients are
// divided by one divisor, of n² on the odd card (25/2 and 4/2) and of d² on the even card (324/81
// and 4/81). The latter root, 1/9, does not terminate, and decimalMode moves from 1 to 2 to match.
INSTANTIATE_TEST_SUITE_P(
    RationalRoots, SquareEquation,
    ::testing::Values(
        Ax2CCase{.name = "ProperFraction",
                 .card = 1,
                 .selector = 1,
                 .mode = GeneratorMode::RationalRoots,
                 .decimalMode = 2,
                 .altRadicandForm = 0,
                 .leadPositive = true,
                 .rootsWanted = true,
                 .draws = [](DrawScript& s) { s.draw(1, 25, 2).draw(2, 26, 3); },
                 .equation = "9x^ - 4 = 0",
                 .answer = "±2/3",
                 .decimalModeAfter = 2},
        Ax2CCase{.name = "MixedNumber",
                 .card = 2,
                 .selector = 5,
                 .mode = GeneratorMode::RationalRoots,
                 .decimalMode = 2,
                 .altRadicandForm = 0,
                 .leadPositive = true,
                 .rootsWanted = true,
                 .draws = [](DrawScript& s) { s.draw(1, 25, 22).draw(2, 26, 3); },
                 .equation = "9x^ - 484 = 0",
                 .answer = "±7 1/3",
                 .decimalModeAfter = 2},
        Ax2CCase{
            .name = "TerminatingRefusedWhenOtherFractionAsked",
            .card = 1,
            .selector = 1,
            .mode = GeneratorMode::RationalRoots,
            .decimalMode = 2,
            .altRadicandForm = 0,
            .leadPositive = true,
            .rootsWanted = true,
            .draws = [](DrawScript& s) { s.draw(1, 25, 5).draw(2, 26, 2).draw(1, 25, 2).draw(2, 26, 3); },
            .equation = "9x^ - 4 = 0",
            .answer = "±2/3",
            .decimalModeAfter = 2},
        Ax2CCase{.name = "Decimal",
                 .card = 1,
                 .selector = 1,
                 .mode = GeneratorMode::RationalRoots,
                 .decimalMode = 1,
                 .altRadicandForm = 0,
                 .leadPositive = true,
                 .rootsWanted = true,
                 .draws = [](DrawScript& s) { s.draw(1, 25, 5).draw(2, 26, 2); },
                 .equation = "4x^ - 25 = 0",
                 .answer = "±2,5",
                 .decimalModeAfter = 1},
        Ax2CCase{.name = "DecimalBelowOne",
                 .card = 1,
                 .selector = 5,
                 .mode = GeneratorMode::RationalRoots,
                 .decimalMode = 1,
                 .altRadicandForm = 0,
                 .leadPositive = true,
                 .rootsWanted = true,
                 .draws = [](DrawScript& s) { s.draw(1, 25, 5).draw(2, 26, 8); },
                 .equation = "64x^ - 25 = 0",
                 .answer = "±0,625",
                 .decimalModeAfter = 1},
        Ax2CCase{.name = "DecimalASplitOnOddCard",
                 .card = 1,
                 .selector = 3,
                 .mode = GeneratorMode::RationalRoots,
                 .decimalMode = 1,
                 .altRadicandForm = 0,
                 .leadPositive = true,
                 .rootsWanted = true,
                 // n₀ = 2, divisor 2 of 4 (list 1, 4, 2, 2), d₀ = 5.
                 .draws = [](DrawScript& s) { s.draw(1, 25, 2).draw(0, 3, 2).draw(2, 25, 5); },
                 .equation = "12,5x^ - 2 = 0",
                 .answer = "±0,4",
                 .decimalModeAfter = 1},
        Ax2CCase{.name = "CommonFractionCSplitOnEvenCard",
                 .card = 2,
                 .selector = 0,
                 .mode = GeneratorMode::RationalRoots,
                 .decimalMode = 1,
                 .altRadicandForm = 0,
                 .leadPositive = true,
                 .rootsWanted = true,
                 // n₀ = 2, d₀ = 18, divisor 81 of 324 (list 1, 324, 2, 162, 3, 108, 4, 81, ...).
                 .draws = [](DrawScript& s) { s.draw(1, 25, 2).draw(2, 25, 18).draw(0, 15, 7); },
                 .equation = "4x^ - 4/81 = 0",
                 .answer = "±1/9",
                 .decimalModeAfter = 2},
        Ax2CCase{.name = "NoRootsRequestLowersDecimalMode",
                 .card = 1,
                 .selector = 1,
                 .mode = GeneratorMode::RationalRoots,
                 .decimalMode = 2,
                 .altRadicandForm = 0,
                 .leadPositive = true,
                 .rootsWanted = false,
                 .draws = [](DrawScript& s) { s.draw(1, 25, 2).draw(2, 26, 3); },
                 .equation = "9x^ + 4 = 0",
                 .answer = "корней нет",
                 .decimalModeAfter = 1}),
    kName);

// KK(n) is the square root of n in the notation. Form 2 with selector 1 refuses 4, a perfect
// square, and form 1 refuses the square-free 13 but takes 12, printed as 2 KK(3). With other
// selectors the answer has its denominator cleared: 6x² = 13 gives √(13/6) = √78/6, and a = 5/6
// with c = 10/9 gives √(4/3) = 2√3/3. RadicalLeftOverA pins an unreduced result: 12 · 17 = 204 = 4
// · 51, so the text is 2 KK(51)/12, not KK(51)/6.
INSTANTIATE_TEST_SUITE_P(
    IrrationalRoots, SquareEquation,
    ::testing::Values(
        Ax2CCase{.name = "SquareFreeRadicand",
                 .card = 1,
                 .selector = 1,
                 .mode = GeneratorMode::IrrationalRoots,
                 .decimalMode = 0,
                 .altRadicandForm = 2,
                 .leadPositive = true,
                 .rootsWanted = true,
                 .draws = [](DrawScript& s) { s.draw(2, 20, 4).draw(2, 20, 19); },
                 .equation = "x^ - 19 = 0",
                 .answer = "±KK(19)",
                 .decimalModeAfter = 0},
        Ax2CCase{.name = "RadicandWithSquareFactor",
                 .card = 1,
                 .selector = 1,
                 .mode = GeneratorMode::IrrationalRoots,
                 .decimalMode = 0,
                 .altRadicandForm = 1,
                 .leadPositive = true,
                 .rootsWanted = true,
                 .draws = [](DrawScript& s) { s.draw(2, 100, 13).draw(2, 100, 12); },
                 .equation = "x^ - 12 = 0",
                 .answer = "±2 KK(3)",
                 .decimalModeAfter = 0},
        Ax2CCase{.name = "WholeAOverSquareFreeAOnEvenCard",
                 .card = 2,
                 .selector = 5,
                 .mode = GeneratorMode::IrrationalRoots,
                 .decimalMode = 0,
                 .altRadicandForm = 2,
                 .leadPositive = true,
                 .rootsWanted = true,
                 .draws = [](DrawScript& s) { s.draw(2, 21, 13).draw(2, 21, 6); },
                 .equation = "6x^ - 13 = 0",
                 .answer = "±KK(78)/6",
                 .decimalModeAfter = 0},
        Ax2CCase{.name = "WholeAWithSquareFactorOnOddCard",
                 .card = 1,
                 .selector = 5,
                 .mode = GeneratorMode::IrrationalRoots,
                 .decimalMode = 0,
                 .altRadicandForm = 2,
                 .leadPositive = true,
                 .rootsWanted = true,
                 .draws = [](DrawScript& s) { s.draw(2, 21, 14).draw(2, 21, 6).draw(2, 21, 9); },
                 .equation = "9x^ - 14 = 0",
                 .answer = "±KK(14)/3",
                 .decimalModeAfter = 0},
        Ax2CCase{.name = "RadicalLeftOverA",
                 .card = 1,
                 .selector = 5,
                 .mode = GeneratorMode::IrrationalRoots,
                 .decimalMode = 0,
                 .altRadicandForm = 3,
                 .leadPositive = true,
                 .rootsWanted = true,
                 .draws = [](DrawScript& s) { s.draw(2, 21, 4).draw(2, 21, 12).draw(2, 21, 17); },
                 .equation = "12x^ - 17 = 0",
                 .answer = "±2 KK(51)/12",
                 .decimalModeAfter = 0},
        Ax2CCase{
            .name = "FractionRadicandWithSquareNumerator",
            .card = 4,
            .selector = 2,
            .mode = GeneratorMode::IrrationalRoots,
            .decimalMode = 0,
            .altRadicandForm = 3,
            .leadPositive = true,
            .rootsWanted = true,
            .draws = [](DrawScript& s) { s.draw(1, 25, 5).draw(2, 26, 6).draw(1, 25, 10).draw(2, 26, 9); },
            .equation = "5/6x^ - 1 1/9 = 0",
            .answer = "±2 KK(3)/3",
            .decimalModeAfter = 0},
        Ax2CCase{
            .name = "DecimalCoefficientsSquareDenominator",
            .card = 1,
            .selector = 6,
            .mode = GeneratorMode::IrrationalRoots,
            .decimalMode = 0,
            .altRadicandForm = 2,
            .leadPositive = true,
            .rootsWanted = true,
            .draws = [](DrawScript& s) { s.draw(1, 25, 1).draw(2, 26, 2).draw(1, 25, 7).draw(2, 26, 8); },
            .equation = "0,5x^ - 0,875 = 0",
            .answer = "±KK(7)/2",
            .decimalModeAfter = 0},
        Ax2CCase{
            .name = "DecimalCoefficientsSquareFreeDenominator",
            .card = 2,
            .selector = 6,
            .mode = GeneratorMode::IrrationalRoots,
            .decimalMode = 0,
            .altRadicandForm = 2,
            .leadPositive = true,
            .rootsWanted = true,
            .draws = [](DrawScript& s) { s.draw(1, 25, 3).draw(2, 26, 4).draw(1, 25, 7).draw(2, 26, 2); },
            .equation = "0,75x^ - 3,5 = 0",
            .answer = "±KK(42)/3",
            .decimalModeAfter = 0},
        Ax2CCase{.name = "NoSizeLimitWhenCardMod4Is0",
                 .card = 4,
                 .selector = 0,
                 .mode = GeneratorMode::IrrationalRoots,
                 .decimalMode = 0,
                 .altRadicandForm = 2,
                 .leadPositive = true,
                 .rootsWanted = true,
                 .draws = [](DrawScript& s) { s.draw(1, 25, 22).draw(1, 25, 3).draw(2, 26, 17); },
                 .equation = "22x^ - 3/17 = 0",
                 .answer = "±KK(1122)/374",
                 .decimalModeAfter = 0}),
    kName);

// Repeats the inputs of the RadicalLeftOverA row, but checks the numbers in made.parts, which the
// table test does not look at. A plain TEST may share the fixture's name because the parameterized
// suites are registered with their instantiation prefix in front.
TEST(SquareEquation, ReturnsTheRadicalWithItsParts) {
    DrawScript script;
    script.draw(2, 21, 4).draw(2, 21, 12).draw(2, 21, 17);
    ScriptedRandom rng = script.source();
    GeneratorState st;
    st.card.cardNumber = 1;
    st.counters.altRadicandForm = 3;
    st.card.leadPositive = true;
    st.card.rootsWanted = true;
    const MadeEquation made =
        MakeEqAx2C(st.choices, st.counters, st.card, rng, 5, GeneratorMode::IrrationalRoots);
    // The parts describe sqrtOut · √sqrtIn / sqrtDen, here 2√51/12. The common factor 2 stays in
    // them just as it does in the printed answer, so reducing one without the other would break a
    // test.
    EXPECT_EQ(made.parts.sqrtOut, 2);
    EXPECT_EQ(made.parts.sqrtIn, 51);
    EXPECT_EQ(made.parts.sqrtDen, 12);
}

// Inputs that the generator must turn down. There are no expected texts, because both must come
// back empty, and no draws, because the refusal has to come before the first one.
struct RefusedCall {
    const char* name;
    int32_t selector;
    GeneratorMode mode;
    int32_t decimalMode;
    int32_t altRadicandForm;
};

// A separate fixture is needed because a parameterized fixture has one parameter type, and these
// rows are RefusedCall.
class SquareEquationRefuses : public ::testing::TestWithParam<RefusedCall> {};

TEST_P(SquareEquationRefuses, WithEmptyTextsAndNoDraws) {
    const RefusedCall& c = GetParam();
    ScriptedRandom rng;  // any draw would throw
    GeneratorState st;
    st.card.cardNumber = 1;
    st.counters.decimalMode = DecimalModeFromNumber(c.decimalMode).value();
    st.counters.altRadicandForm = c.altRadicandForm;
    st.card.rootsWanted = true;
    const MadeEquation made = MakeEqAx2C(st.choices, st.counters, st.card, rng, c.selector, c.mode);
    // A refusal shows as two empty texts rather than an exception, so a caller has to look at the
    // result to notice it.
    EXPECT_EQ(NotationOf(made.equation), "");
    EXPECT_EQ(NotationOf(made.answer), "");
}

// Each row has one input out of range for its mode. decimalMode 0 is wrong only because the mode
// is RationalRoots, where 1 or 2 must say which kind of fraction is wanted; the integer and
// irrational tables pass 0 and get equations.
INSTANTIATE_TEST_SUITE_P(OutsideTheContract, SquareEquationRefuses,
                         ::testing::Values(RefusedCall{.name = "RationalWithDecimalMode0",
                                                       .selector = 2,
                                                       .mode = GeneratorMode::RationalRoots,
                                                       .decimalMode = 0,
                                                       .altRadicandForm = 0},
                                           RefusedCall{.name = "RationalWithDecimalMode3",
                                                       .selector = 2,
                                                       .mode = GeneratorMode::RationalRoots,
                                                       .decimalMode = 3,
                                                       .altRadicandForm = 0},
                                           RefusedCall{.name = "NegativeSelector",
                                                       .selector = -3,
                                                       .mode = GeneratorMode::IntegerRoots,
                                                       .decimalMode = 1,
                                                       .altRadicandForm = 0},
                                           RefusedCall{.name = "NegativeRadicandForm",
                                                       .selector = 2,
                                                       .mode = GeneratorMode::IrrationalRoots,
                                                       .decimalMode = 1,
                                                       .altRadicandForm = -1}),
                         kName);

// Every selector class, mode, decimal request, radicand form and card residue (cards 1 to
// 12 cover parity, mod 3 and mod 4): each call ends, and its answer is exact and of the kind
// asked for — terminating decimals or other fractions as decimalMode says after the call.
TEST(SquareEquation, EveryCombinationEndsWithAnExactAnswerOfTheKindAsked) {
    // The fixed seed makes the 12 · 7 · 3 · 4 · 15 = 15120 calls repeat the same way on each run,
    // so a reported combination can be reproduced.
    SeededRandomSource rng(99);
    // One state serves the whole sweep, so whatever a call leaves in st.choices is carried into
    // the next. The card fields and counters that the test relies on are set again before each
    // call, because calls can change them.
    GeneratorState st;
    int failures = 0;
    for (int32_t card = 1; card <= 12; ++card) {
        for (int32_t selector = 0; selector < 7; ++selector) {
            for (int32_t mode = 1; mode <= 3; ++mode) {
                for (int32_t variant = 1; variant <= 4; ++variant) {
                    for (int repeat = 0; repeat < 15; ++repeat) {
                        st.card.cardNumber = card;
                        // Rational mode gets 2 for odd variants and 1 for even ones, the two
                        // values it accepts; the other modes get 0.
                        st.counters.decimalMode =
                            DecimalModeFromNumber(mode == 2 ? 1 + variant % 2 : 0).value();
                        // Variants 1 to 4 become radicand forms 0 to 3.
                        st.counters.altRadicandForm = variant - 1;
                        // Repeats 0, 3, 6, 9 and 12 ask for a lead that is not positive, so both
                        // signs occur in each combination.
                        st.card.leadPositive = repeat % 3 != 0;
                        st.card.rootsWanted = true;
                        // Adding 7 · repeat keeps the selector's remainder modulo 7, so class 3 is
                        // tried as 3, 10, 17 and so on up to 101.
                        const MadeEquation made =
                            MakeEqAx2C(st.choices, st.counters, st.card, rng, selector + 7 * repeat,
                                       GeneratorModeFromNumber(mode).value());
                        AnswerExpectation expect;
                        expect.count = RootCount::Two;
                        expect.form = AnswerForm::PlusMinus;
                        if (mode == 1) {
                            expect.classes = {RootClass::Integer};
                        } else if (mode == 2) {
                            // Reads the counter after the call on purpose. A request for a
                            // terminating decimal can end as another fraction, as in the row
                            // CommonFractionCSplitOnEvenCard, and the expectation has to follow
                            // that change.
                            expect.classes = {st.counters.decimalMode == DecimalMode::Terminating
                                                  ? RootClass::TerminatingDecimal
                                                  : RootClass::OtherFraction};
                        } else {
                            expect.classes = {RootClass::Irrational};
                        }
                        const auto verdict = AnswerIsExact(NotationOf(made.equation), NotationOf(made.answer), expect);
                        // The increment runs only for a failed verdict, thanks to the short
                        // circuit. The first ten failures are described and later ones are merely
                        // counted, which keeps the log readable if a whole class breaks.
                        if (!verdict && ++failures <= 10) {
                            ADD_FAILURE() << "card " << card << ", class " << selector << ", mode " << mode
                                          << ", variant " << variant << ": " << verdict.message();
                        }
                    }
                }
            }
        }
    }
    // Gives the full number of failures, including those past the tenth that were not printed.
    EXPECT_EQ(failures, 0);
}

// Covers the same cards, selector classes and modes with one call each, 252 in all. Decimal
// request, radicand form and lead sign are derived from the card number instead of having loops of
// their own.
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
                // In rational mode odd cards ask for 2 and even cards for 1. It is set on each
                // pass because a request for no roots can lower the counter.
                st.counters.decimalMode = DecimalModeFromNumber(mode == 2 ? 1 + card % 2 : 0).value();
                // Cards 1 to 12 run through the forms 1, 2, 3, 0 three times.
                st.counters.altRadicandForm = card % 4;
                st.card.leadPositive = card % 3 != 0;
                // Must be set inside the loop: each call turns the flag back to true, so a single
                // assignment before the loops would cover only the first combination.
                st.card.rootsWanted = false;
                const MadeEquation made = MakeEqAx2C(st.choices, st.counters, st.card, rng, selector,
                                                      GeneratorModeFromNumber(mode).value());
                // The expectation object can be shared by all passes, since the answer wanted is
                // the same whatever the mode: no roots, written in the no-roots form.
                EXPECT_TRUE(AnswerIsExact(NotationOf(made.equation), NotationOf(made.answer), none))
                    << "card " << card << ", class " << selector << ", mode " << mode;
                EXPECT_TRUE(st.card.rootsWanted);
            }
        }
    }
}

}  // namespace
}  // namespace quad::test
