// The answer checker itself: it must accept every right answer of the notation and name the
// fault of every wrong one, or the generator tests that lean on it prove nothing.
#include "support/answer_checker.h"
#include "notation/notation.h"

#include <gtest/gtest.h>

#include "gen/equation_writer.h"
#include "gen/random_source.h"

namespace quad::test {
namespace {

// Tells whether a fraction in lowest terms with denominator d has a finite decimal form: nothing
// but factors 2 and 5 may be left. 40 comes down to 1, 12 stops at 3. The denominator must not be
// 0, which would divide by 2 for ever.
bool IsTerminating(int32_t d) {
    while (d % 2 == 0) d /= 2;
    while (d % 5 == 0) d /= 5;
    return d == 1;
}

// Euclid's algorithm, with the sign of a dropped first; b is expected to be positive. For -9 and 6
// the pairs run (9, 6), (6, 3), (3, 0), so the common divisor is 3 and the answer is false.
bool Coprime(int32_t a, int32_t b) {
    a = a < 0 ? -a : a;
    while (b != 0) {
        const int32_t r = a % b;
        a = b;
        b = r;
    }
    return a == 1;
}

// In these lines x^ stands for x squared, KK(n) for the square root of n, and the comma is the
// decimal point.
struct RightCase {
    const char* equation;
    const char* answer;
};

class AcceptsRightAnswer : public ::testing::TestWithParam<RightCase> {};

TEST_P(AcceptsRightAnswer, InEveryForm) {
    EXPECT_TRUE(AnswerIsExact(GetParam().equation, GetParam().answer));
}

// The expected answers can be worked out by hand. 1 8/11x^ + x + 1/11 = 0 times 11 is 19x² + 11x +
// 1 = 0, with discriminant 121 - 76 = 45 = 9 · 5, hence (-11 ± 3 KK(5))/38. Note that ±2 KK(51)/12
// is right with its 2/12 left as it is, while the wrong cases below refuse an uncancelled factor
// in answers with a centre.
INSTANTIATE_TEST_SUITE_P(
    LineNotation, AcceptsRightAnswer,
    ::testing::Values(
        RightCase{"0,25x^ = 0", "0"}, RightCase{"0 = - 2 1/3x^", "0"}, RightCase{"3x^ - 5x = 0", "0; 1 2/3"},
        RightCase{"x^ + 7x = 0", "-7; 0"}, RightCase{"2/3x^ + 4x = 0", "-6; 0"},
        RightCase{"0,4x^ + 3x = 0", "-7,5; 0"}, RightCase{"8x^ + 5x = 0", "-0,625; 0"},
        RightCase{"- 5x = - 3x^", "0; 1 2/3"}, RightCase{"0 = 5x - 3x^", "0; 1 2/3"},
        RightCase{"4x^ = 9", "±1,5"}, RightCase{"- 9 + 4x^ = 0", "±1,5"}, RightCase{"- x^ + 49 = 0", "±7"},
        RightCase{"x^ + 49 = 0", "корней нет"}, RightCase{"9x^ - 484 = 0", "±7 1/3"},
        RightCase{"64x^ - 25 = 0", "±0,625"}, RightCase{"12,5x^ - 2 = 0", "±0,4"},
        RightCase{"4x^ - 4/81 = 0", "±1/9"}, RightCase{"x^ - 12 = 0", "±2 KK(3)"},
        RightCase{"6x^ - 13 = 0", "±KK(78)/6"}, RightCase{"9x^ - 14 = 0", "±KK(14)/3"},
        RightCase{"12x^ - 17 = 0", "±2 KK(51)/12"}, RightCase{"5/6x^ - 1 1/9 = 0", "±2 KK(3)/3"},
        RightCase{"22x^ - 3/17 = 0", "±KK(1122)/374"}, RightCase{"x^ - 8x + 16 = 0", "4"},
        RightCase{"x^ + 24x + 144 = 0", "-12"}, RightCase{"x^ - 33x - 280 = 0", "-7; 40"},
        RightCase{"x^ + 3x + 2,25 = 0", "-1,5"}, RightCase{"x^ - 6x + 4 = 0", "3 ± KK(5)"},
        RightCase{"x^ - 6x + 1 = 0", "3 ± 2 KK(2)"}, RightCase{"x^ - x - 1,25 = 0", "0,5 ± KK(6)/2"},
        RightCase{"2/3x^ - x - 1/3 = 0", "(3 ± KK(17))/4"},
        RightCase{"1 8/11x^ + x + 1/11 = 0", "(-11 ± 3 KK(5))/38"},
        RightCase{"0,6x^ - 3x - 8,4 = 0", "-2; 7"}, RightCase{"2 1/3x^ - 2x + 3/7 = 0", "3/7"},
        RightCase{"0,5x^ - 3x + 2 = 0", "3 ± KK(5)"}));

// All 24 arrangements of 2x² − 3x + 1 = 0, roots 1/2 and 1.
INSTANTIATE_TEST_SUITE_P(
    EveryArrangement, AcceptsRightAnswer,
    ::testing::Values(RightCase{"1 = 3x - 2x^", "0,5; 1"}, RightCase{"2x^ - 3x + 1 = 0", "0,5; 1"},
                      RightCase{"- 3x + 2x^ = - 1", "0,5; 1"}, RightCase{"0 = 1 + 2x^ - 3x", "0,5; 1"},
                      RightCase{"- 3x = - 2x^ - 1", "0,5; 1"}, RightCase{"- 3x + 2x^ + 1 = 0", "0,5; 1"},
                      RightCase{"1 + 2x^ = 3x", "0,5; 1"}, RightCase{"0 = 2x^ - 3x + 1", "0,5; 1"},
                      RightCase{"1 = - 2x^ + 3x", "0,5; 1"}, RightCase{"1 + 2x^ - 3x = 0", "0,5; 1"},
                      RightCase{"- 3x + 1 = - 2x^", "0,5; 1"}, RightCase{"0 = - 3x + 1 + 2x^", "0,5; 1"},
                      RightCase{"2x^ = - 1 + 3x", "0,5; 1"}, RightCase{"2x^ + 1 - 3x = 0", "0,5; 1"},
                      RightCase{"1 - 3x = - 2x^", "0,5; 1"}, RightCase{"0 = - 3x + 2x^ + 1", "0,5; 1"},
                      RightCase{"2x^ = 3x - 1", "0,5; 1"}, RightCase{"- 3x + 1 + 2x^ = 0", "0,5; 1"},
                      RightCase{"2x^ - 3x = - 1", "0,5; 1"}, RightCase{"0 = 1 - 3x + 2x^", "0,5; 1"},
                      RightCase{"- 3x = - 1 - 2x^", "0,5; 1"}, RightCase{"1 - 3x + 2x^ = 0", "0,5; 1"},
                      RightCase{"2x^ + 1 = 3x", "0,5; 1"}, RightCase{"0 = 2x^ + 1 - 3x", "0,5; 1"}));

// The fault is matched as a substring, so the message may be reworded around it, but these pieces
// must stay.
struct WrongCase {
    const char* equation;
    const char* answer;
    const char* fault;  // a piece of the message that names the fault
};

class RejectsWrongAnswer : public ::testing::TestWithParam<WrongCase> {};

TEST_P(RejectsWrongAnswer, NamingTheFault) {
    const auto result = AnswerIsExact(GetParam().equation, GetParam().answer);
    // Stops here on an accepted answer, as there would be no fault message to look into.
    ASSERT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find(GetParam().fault), std::string::npos) << result.message();
}

// Many of these answers have the right value and fail on form alone: ±KK(12) solves x^ - 12 = 0,
// but 12 still holds the square 4. In others the answer is right and the equation is misspelt,
// such as 0,50 for 0,5 or 2/6 for 1/3, so the notation of both strings is held to the rules.
INSTANTIATE_TEST_SUITE_P(
    LineNotation, RejectsWrongAnswer,
    ::testing::Values(
        WrongCase{"x^ - 49 = 0", "±6", "does not satisfy"},
        WrongCase{"x^ + 49 = 0", "±7", "does not satisfy"},
        WrongCase{"x^ - 49 = 0", "корней нет", "states no real roots"},
        WrongCase{"x^ - 5x + 6 = 0", "3; 2", "smaller first"},
        WrongCase{"x^ - 5x + 6 = 0", "2", "states one"},
        WrongCase{"x^ - 4x + 4 = 0", "2; 2", "smaller first"},
        WrongCase{"3x^ - 5x = 0", "0; 1 1/3", "satisfy"},
        WrongCase{"x^ - 2 = 0", "±KK(3)", "does not satisfy"},
        WrongCase{"x^ - 12 = 0", "±KK(12)", "square-free"}, WrongCase{"x^ - 3 = 0", "±1 KK(3)", "above 1"},
        WrongCase{"x^ - 3 = 0", "±KK(3)/1", "d > 1"}, WrongCase{"x^ - 4 = 0", "±-2", "positive"},
        WrongCase{"x^ - 0,25 = 0", "±1/2", "0,5"}, WrongCase{"x^ - 0,50 = 0", "±KK(2)/2", "0,5"},
        WrongCase{"x^ - 1/4 = 0", "±0,5", "0,25"}, WrongCase{"x^ - 2/6 = 0", "±KK(3)/3", "1/3"},
        WrongCase{"x^ - 4/3 = 0", "±2 KK(3)/3", "1 1/3"}, WrongCase{"1x^ - 4 = 0", "±2", "factor 1"},
        WrongCase{"+ x^ - 4 = 0", "±2", "starts with"}, WrongCase{"x^ - 4 = 0 = 0", "±2", "exactly one"},
        WrongCase{"x^ = x^ - 4", "±2", "twice"}, WrongCase{"4 = 0", "±2", "no x^"},
        WrongCase{"x^ 4 = 0", "±2", "no sign"}, WrongCase{"x^ - 4 = 0", "2; -2", "smaller first"},
        WrongCase{"x^ - 4 = 0", "±2;", "number"}, WrongCase{"x^ - 5 = 0", "0 ± KK(5)/", "d > 1"},
        WrongCase{"x^ - 6x + 4 = 0", "3 ± KK(5", "not closed"},
        WrongCase{"x^ - 6x + 4 = 0", "(6 ± KK(5))/", "2a"}, WrongCase{"x^ - 5 = 0", "0 ± KK(5)", "centre 0"},
        WrongCase{"x^ - 4x + 1 = 0", "2 ± 2 KK(3)/2", "cancelled"},
        WrongCase{"x^ - 2x - 2 = 0", "(2 ± 2 KK(3))/2", "cancelled"},
        WrongCase{"x^ - 4 = 0", "нет корней", "number"}));

TEST(AnswerChecker, ReadsMixedNumbersAndDecimalsExactly) {
    std::string problem;
    const auto eq = ParseEquation("2 1/3x^ - 1/6x + 0,0625 = 0", problem);
    // Ends the test with the parser's own message before the empty result could be dereferenced.
    ASSERT_TRUE(eq) << problem;
    EXPECT_EQ(eq->a, Rational(7, 3));
    EXPECT_EQ(eq->b, Rational(-1, 6));
    // 0,0625 is 625/10000, which equals 1/16 exactly; no rounding is allowed for.
    EXPECT_EQ(eq->c, Rational(1, 16));
}

// Only terms right of the equals sign change sign: -1 and -2x² become +1 and +2x², while -3x
// stays, giving 2x² - 3x + 1 = 0.
TEST(AnswerChecker, MovesRightSideTermsAcrossWithTheirSignsChanged) {
    std::string problem;
    const auto eq = ParseEquation("- 3x = - 1 - 2x^", problem);
    ASSERT_TRUE(eq) << problem;
    EXPECT_EQ(eq->a, Rational(2));
    EXPECT_EQ(eq->b, Rational(-3));
    EXPECT_EQ(eq->c, Rational(1));
}

TEST(AnswerChecker, RadicalAnswersGiveBothRootsSmallerFirst) {
    std::string problem;
    const auto parsed = ParseAnswer("(-11 ± 3 KK(5))/38", problem);
    ASSERT_TRUE(parsed) << problem;
    ASSERT_EQ(parsed->roots.size(), 2U);
    // The divisor 38 goes under both the centre and the radical. The root with the minus comes
    // first because it is the smaller one.
    EXPECT_EQ(parsed->roots[0], Surd::Of(Rational(-11, 38), Rational(-3, 38), 5));
    EXPECT_EQ(parsed->roots[1], Surd::Of(Rational(-11, 38), Rational(3, 38), 5));
}

// Surd::Of takes p, q and n for p + q√n and moves square factors out of n. √12 becomes 2√3, and 1
// + 3√4 becomes the plain number 7, so equal values compare equal however they were given.
TEST(AnswerChecker, NormalisesSquareFactorsOfARadicand) {
    EXPECT_EQ(Surd::Of(0, 1, 12), Surd::Of(0, 2, 3));
    EXPECT_TRUE(Surd::Of(1, 3, 4).isRational());
    EXPECT_EQ(Surd::Of(1, 3, 4).p, Rational(7));
}

struct KindCase {
    RootClass kind;
    Surd root;
};

// The kind depends on the reduced denominator: 8 has only the factor 2, so 5/8 terminates, while
// the 3 in 6 keeps 1/6 from doing so.
TEST(AnswerChecker, TellsTheKindOfARoot) {
    const KindCase cases[] = {
        {RootClass::Integer, Surd::Of(-7, 0, 1)},
        {RootClass::TerminatingDecimal, Surd::Of(Rational(5, 8), 0, 1)},
        {RootClass::OtherFraction, Surd::Of(Rational(7, 3), 0, 1)},
        {RootClass::OtherFraction, Surd::Of(Rational(1, 6), 0, 1)},
        {RootClass::Irrational, Surd::Of(0, Rational(1, 3), 14)},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ClassOf(c.root), c.kind) << ToString(c.root);
    }
}

// A value is written whole, else as a decimal if it terminates, else as a mixed number or
// fraction. Length does not matter: 80000 is 2^7 · 5^4, so 1/80000 is still written out, to seven
// places.
TEST(AnswerChecker, CanonicalTextIsTheNotationOfTheWriter) {
    EXPECT_EQ(CanonicalText(Rational(1, 8)), "0,125");
    EXPECT_EQ(CanonicalText(Rational(-5, 2)), "-2,5");
    EXPECT_EQ(CanonicalText(Rational(1, 80000)), "0,0000125");
    EXPECT_EQ(CanonicalText(Rational(7, 3)), "2 1/3");
    EXPECT_EQ(CanonicalText(Rational(-1, 6)), "-1/6");
    EXPECT_EQ(CanonicalText(Rational(-12)), "-12");
    EXPECT_EQ(CanonicalText(Rational(0)), "0");
}

TEST(AnswerChecker, HoldsTheSlotToTheKindOfRootItAskedFor) {
    AnswerExpectation decimal;
    decimal.classes = {RootClass::TerminatingDecimal};
    // Equations without a constant term have 0 as a root, which is no decimal fraction; the
    // exemption leaves only the other root to be judged. Without it the same answer is refused
    // further down.
    decimal.zeroExempt = true;
    EXPECT_TRUE(AnswerIsExact("8x^ + 5x = 0", "-0,625; 0", decimal));
    EXPECT_FALSE(AnswerIsExact("3x^ + 7x = 0", "-2 1/3; 0", decimal));
    decimal.zeroExempt = false;
    EXPECT_FALSE(AnswerIsExact("8x^ + 5x = 0", "-0,625; 0", decimal));

    AnswerExpectation irrational;
    irrational.classes = {RootClass::Irrational};
    irrational.form = AnswerForm::PlusMinus;
    EXPECT_TRUE(AnswerIsExact("9x^ - 14 = 0", "±KK(14)/3", irrational));
    // The answer is exact and has the ± form, so only the kind of root can refuse it.
    EXPECT_FALSE(AnswerIsExact("x^ - 49 = 0", "±7", irrational));
    // With no kinds listed the form is left to decide: 3 ± KK(5) has a centre, so it does not pass
    // as plain ±.
    irrational.classes.clear();
    EXPECT_FALSE(AnswerIsExact("x^ - 6x + 4 = 0", "3 ± KK(5)", irrational));
}

TEST(AnswerChecker, HoldsTheSlotToTheNumberOfRootsItAskedFor) {
    AnswerExpectation none;
    none.count = RootCount::None;
    EXPECT_TRUE(AnswerIsExact("x^ + 49 = 0", "корней нет", none));
    // ±7 solves the equation, so the refusal must come from the expected count; the message is
    // searched to make sure of that.
    const auto result = AnswerIsExact("x^ - 49 = 0", "±7", none);
    ASSERT_FALSE(result);
    EXPECT_NE(std::string(result.message()).find("asked for no real roots"), std::string::npos);
}

// Whatever the writer writes, in any arrangement, reads back as the same equation.
TEST(AnswerChecker, ReadsBackEveryLineTheWriterWrites) {
    // The fixed seed makes a failing line come up again on the next run.
    SeededRandomSource rng(2024);
    RunChoices choices;
    choices.varyOrder = true;
    AlternationCounters counters;
    // A coefficient as the generators pass it: whole with denominator 1, or not whole and
    // either terminating (any pair) or in lowest terms.
    const auto draw = [&](int32_t& num, int32_t& den, bool zeroAllowed) {
        for (;;) {
            num = u(rng, -60, 60);
            den = u(rng, 1, 40);
            if (num == 0 && !zeroAllowed) {
                continue;
            }
            // Draws are repeated until a pair fits. 6/4 is kept unreduced because 4 terminates,
            // 6/9 is dropped for its common factor 3, and 12/4 is dropped because a whole value
            // must have denominator 1. A zero passes with any denominator.
            if (num == 0 || den == 1 || (num % den != 0 && (IsTerminating(den) || Coprime(num, den)))) {
                return;
            }
        }
    };
    for (int i = 0; i < 3000; ++i) {
        int32_t an = 0, ad = 1, bn = 0, bd = 1, cn = 0, cd = 1;
        // The leading coefficient may not be 0: the line would have no x^ term, and the sign below
        // could not be told from it.
        draw(an, ad, false);
        draw(bn, bd, true);
        draw(cn, cd, true);
        const std::string line = NotationOf(WriteEquation(choices, counters, an, ad, bn, bd, cn, cd));
        std::string problem;
        const auto eq = ParseEquation(line, problem);
        ASSERT_TRUE(eq) << problem;
        // The arrangement may have multiplied the whole line by -1.
        const Rational a(an, ad);
        // As a is not 0, a and -a differ and the comparison settles the sign. If the parsed value
        // is neither, the sign becomes -1 and the next check fails.
        const Rational sign = eq->a == a ? Rational(1) : Rational(-1);
        EXPECT_EQ(eq->a, sign * a) << line;
        // The sign found from a must also fit b and c, so a line with just one term flipped is
        // caught.
        EXPECT_EQ(eq->b, sign * Rational(bn, bd)) << line;
        EXPECT_EQ(eq->c, sign * Rational(cn, cd)) << line;
    }
}

TEST(AnswerChecker, RefusesArithmeticThatLeavesItsRange) {
    // 2^100 fits in 128 bits, but its square, 2^200, does not. The product must throw rather than
    // wrap, since a wrapped value could make a wrong answer look exact.
    const Rational big(Int128(1) << 100, Int128(1));
    EXPECT_THROW(big * big, std::overflow_error);
}

}  // namespace
}  // namespace quad::test

namespace quad::test {
namespace {

// When the two parts differ in sign, comparing their squares settles the matter without rounding:
// for -3 + 2√2 it is 9 against 8, so the negative part wins.
TEST(AnswerChecker, SignOfAnIrrationalRootIsExact) {
    // 3 - √5 > 0, 2 - √5 < 0, -3 + 2√2 < 0 by a hair, 0,5 - √6/2 < 0.
    EXPECT_EQ(SignOf(Surd::Of(3, -1, 5)), 1);
    EXPECT_EQ(SignOf(Surd::Of(2, -1, 5)), -1);
    EXPECT_EQ(SignOf(Surd::Of(-3, 2, 2)), -1);
    EXPECT_EQ(SignOf(Surd::Of(Rational(1, 2), Rational(-1, 2), 6)), -1);
    EXPECT_EQ(SignOf(Surd::Of(-1, -1, 7)), -1);
    EXPECT_EQ(SignOf(Surd::Of(0, 1, 7)), 1);
    EXPECT_EQ(SignOf(Surd::Of(Rational(-3, 2), 0, 1)), -1);
    // √4 is 2, so the parts cancel to exactly 0, the one case here with no sign.
    EXPECT_EQ(SignOf(Surd::Of(2, -1, 4)), 0);
}

}  // namespace
}  // namespace quad::test
