// The generator of complete equations ax² + bx + c = 0, pinned to its worked examples.
#include <gtest/gtest.h>

#include <string>

#include "gen/generators.h"
#include "generator_example.h"

namespace quad::test {
namespace {

class CompleteEquation : public ::testing::TestWithParam<GeneratorExample> {};

TEST_P(CompleteEquation, WritesTheWorkedExample) {
    GeneratorState st;
    RunExample(MakeEqComplete, GetParam(), st);
}

const auto kName = [](const auto& p) { return std::string(p.param.name); };

INSTANTIATE_TEST_SUITE_P(
    IntegerRoots, CompleteEquation,
    ::testing::Values(
        GeneratorExample{"TwoRootsScaledByMAndD",
                         1,
                         0,
                         1,
                         true,
                         {.altSigns = 1, .altRootRange = 2},
                         [](DrawScript& s) {
                             s.draw(1, 5, 2).draw(6, 10, 7).draw(2, 10, 3);
                             // Divisors of b = -15: 1, 15, 3, 5; 3 = m is never taken.
                             s.draw(0, 1, 0).draw(0, 3, 2).draw(0, 1, 0).draw(0, 3, 3);
                         },
                         "0,6x^ - 3x - 8,4 = 0",
                         "-2; 7",
                         {.altSigns = 2, .altRootRange = 3, .altDenPattern = 1}},
        GeneratorExample{
            "LeadNotPositive",
            1,
            3,
            1,
            false,
            {.altSigns = 1, .altRootRange = 2},
            [](DrawScript& s) { s.draw(1, 5, 2).draw(6, 10, 7).draw(2, 10, 3).draw(0, 1, 0).draw(0, 3, 3); },
            "- 0,6x^ + 3x + 8,4 = 0",
            "-2; 7",
            {.altSigns = 2, .altRootRange = 3, .altDenPattern = 1}},
        GeneratorExample{"DoubleRootScaled",
                         2,
                         2,
                         1,
                         true,
                         {},
                         [](DrawScript& s) {
                             // 2x² - 16x + 32; divisors of 16: 1, 16, 2, 8, 4, 4.
                             s.draw(1, 9, 4).draw(2, 10, 2).draw(0, 1, 0).draw(0, 5, 3);
                         },
                         "0,25x^ - 2x + 4 = 0",
                         "4",
                         {.altDoubleRootSize = 1}},
        GeneratorExample{"NoRootsDividedByADivisorOfA",
                         1,
                         4,
                         1,
                         true,
                         {.altNoRootsSigns = 6},
                         [](DrawScript& s) {
                             // d = 6 would leave a = 1: a, b and c are drawn again.
                             s.draw(2, 20, 6).draw(1, 20, 4).draw(1, 20, 5).draw(0, 3, 1);
                             s.draw(2, 20, 6).draw(1, 20, 4).draw(1, 20, 5).draw(0, 3, 2);
                         },
                         "3x^ + 2x + 2,5 = 0",
                         "корней нет",
                         {.altNoRootsSigns = 7}},
        GeneratorExample{"NoRootsAllNegativeKeepsANegativeLead",
                         1,
                         4,
                         1,
                         false,
                         {.altNoRootsSigns = 3},
                         [](DrawScript& s) { s.draw(2, 20, 6).draw(1, 20, 4).draw(1, 20, 5).draw(0, 3, 2); },
                         "- 3x^ - 2x - 2,5 = 0",
                         "корней нет",
                         {.altNoRootsSigns = 4}},
        GeneratorExample{"NoRootsAllNegativeTurnedPositive",
                         1,
                         4,
                         1,
                         true,
                         {.altNoRootsSigns = 3},
                         [](DrawScript& s) { s.draw(2, 20, 6).draw(1, 20, 4).draw(1, 20, 5).draw(0, 3, 2); },
                         "3x^ + 2x + 2,5 = 0",
                         "корней нет",
                         {.altNoRootsSigns = 4}}),
    kName);

INSTANTIATE_TEST_SUITE_P(
    RationalRoots, CompleteEquation,
    ::testing::Values(GeneratorExample{"DoubleRootScaledByMAndT",
                                       1,
                                       2,
                                       2,
                                       true,
                                       {.decimalMode = 2},
                                       [](DrawScript& s) {
                                           // m from the divisors 1, 49, 7, 7 of 49; t from 1, 9, 3, 3.
                                           s.draw(1, 25, 3).draw(2, 26, 7).draw(0, 3, 2).draw(0, 1, 0).draw(
                                               0, 3, 2);
                                       },
                                       "2 1/3x^ - 2x + 3/7 = 0",
                                       "3/7",
                                       {.decimalMode = 2}},
                      GeneratorExample{
                          "DoubleRootWithAOfOneRedrawn",
                          1,
                          6,
                          2,
                          true,
                          {.decimalMode = 1},
                          [](DrawScript& s) {
                              // -1/2: m = 4 and t = 4 give a = 1; then -3/2 with m = 2, t = 1.
                              s.draw(1, 25, 1).draw(2, 26, 2).draw(0, 3, 1).draw(0, 1, 1).draw(0, 3, 1);
                              s.draw(1, 25, 3).draw(2, 26, 2).draw(0, 3, 2).draw(0, 1, 1).draw(0, 3, 0);
                          },
                          "2x^ + 6x + 4,5 = 0",
                          "-1,5",
                          {.decimalMode = 1}},
                      GeneratorExample{"TwoRootsScaledByMAndT",
                                       1,
                                       0,
                                       2,
                                       true,
                                       {.altDenPattern = 3},
                                       [](DrawScript& s) {
                                           s.draw(1, 25, 1).draw(2, 26, 3).draw(1, 25, 4).draw(2, 26, 2);
                                           // m = 3 from the divisors 1, 3 of 3; t = 2 from the divisors 1, 2
                                           // of c = 2.
                                           s.draw(0, 1, 1).draw(0, 1, 0).draw(0, 1, 1);
                                       },
                                       "1,5x^ - 3,5x + 1 = 0",
                                       "1/3; 2",
                                       {.altSigns = 1, .altDenPattern = 4, .writerCalls = 2}}),
    kName);

INSTANTIATE_TEST_SUITE_P(
    IrrationalRoots, CompleteEquation,
    ::testing::Values(
        GeneratorExample{"FormulaWithASquareFreeDiscriminant",
                         1,
                         0,
                         3,
                         true,
                         {.altRadicandForm = 2},
                         [](DrawScript& s) {
                             s.draw(2, 26, 2).draw(0, 24, 0).draw(0, 24, 3).draw(0, 24, 0).draw(0, 24, 1);
                             s.draw(0, 1, 1).draw(0, 1, 1);  // e = 3 from the divisors 1, 3 of b
                         },
                         "2/3x^ - x - 1/3 = 0",
                         "(3 ± KK(17))/4",
                         {.altSigns = 1, .altRadicandForm = 2}},
        GeneratorExample{"FormulaWithASquareFactor",
                         1,
                         1,
                         3,
                         true,
                         {.altRadicandForm = 5},
                         [](DrawScript& s) {
                             // b = 1, c = -1: every e is 1 and all three stay whole, so drawn again.
                             s.draw(2, 26, 11).draw(0, 24, 1).draw(0, 24, 0).draw(0, 24, 0).draw(0, 24, 1);
                             s.draw(0, 1, 0).draw(0, 1, 0);
                             s.draw(2, 26, 19).draw(0, 24, 11).draw(0, 24, 0).draw(0, 24, 1).draw(0, 24, 0);
                             s.draw(0, 1, 1).draw(0, 1, 1);
                         },
                         "1 8/11x^ + x + 1/11 = 0",
                         "(-11 ± 3 KK(5))/38",
                         {.altSigns = 1, .altRadicandForm = 5}},
        GeneratorExample{
            "CentreAndRadicalScaled",
            1,
            3,
            3,
            true,
            {.altRadicandForm = 6},
            [](DrawScript& s) {
                // t = 1 leaves a = 1: h and the radicand are drawn again.
                s.draw(0, 24, 3).draw(0, 24, 0).draw(2, 26, 5).draw(0, 1, 0).draw(0, 1, 0).draw(0, 3, 0);
                s.draw(0, 24, 3).draw(0, 24, 0).draw(2, 26, 5).draw(0, 1, 0).draw(0, 1, 0).draw(0, 3, 2);
            },
            "0,5x^ - 3x + 2 = 0",
            "3 ± KK(5)",
            {.altSigns = 1, .altDenPattern = 1, .altRadicandForm = 6}},
        GeneratorExample{"RadicalOverTheDenominatorOfTheCentreRedrawn",
                         2,
                         5,
                         3,
                         true,
                         {.altSigns = 4, .altRadicandForm = 3},
                         [](DrawScript& s) {
                             // h = 1/2 and the radical KK(6)/2 share their denominator.
                             s.draw(0, 24, 1).draw(0, 24, 0).draw(2, 26, 2).draw(2, 26, 3).draw(2, 26, 2);
                             s.draw(0, 3, 1).draw(0, 1, 0).draw(0, 1, 0);  // m = 4, then t = 1 of c = -5
                             // h = 1/3, r = 3/2: p = -2/3, q = -25/18.
                             s.draw(0, 24, 1).draw(0, 24, 0).draw(2, 26, 3).draw(2, 26, 3).draw(2, 26, 2);
                             s.draw(0, 5, 1).draw(0, 1, 1).draw(0, 5, 0);  // m = 18, then t = 1 of b = -12
                         },
                         "18x^ - 12x - 25 = 0",
                         "1/3 ± KK(6)/2",
                         {.altSigns = 5, .altDenPattern = 1, .altRadicandForm = 3}}),
    kName);

struct UndefinedCall {
    const char* name;
    int32_t selector;
    int32_t mode;
    Counters before;
};

class CompleteUndefined : public ::testing::TestWithParam<UndefinedCall> {};

TEST_P(CompleteUndefined, ReturnsEmptyWithoutDrawing) {
    const UndefinedCall& c = GetParam();
    ScriptedRandom rng;
    GeneratorState st;
    st.card.cardNumber = 7;
    st.card.leadPositive = true;
    st.counters.altDenPattern = c.before.altDenPattern;
    st.counters.decimalMode = DecimalModeFromNumber(c.before.decimalMode).value();
    st.counters.altNoRootsSigns = c.before.altNoRootsSigns;
    const EquationTexts made = MakeEqComplete(st.choices, st.counters, st.card, rng, c.selector,
                                              GeneratorModeFromNumber(c.mode).value());
    EXPECT_EQ(made.equation, "");
    EXPECT_EQ(made.answer, "");
    EXPECT_TRUE(rng.bounds().empty());
    Counters expected = c.before;
    expected.writerCalls = 0;
    ExpectCounters(Read(st.counters, st.counters.altOrderA + st.counters.altOrderB + st.counters.altOrderC),
                   expected);
}

INSTANTIATE_TEST_SUITE_P(
    OpenPoints, CompleteUndefined,
    ::testing::Values(UndefinedCall{"RationalNoRoots", 4, 2, {.decimalMode = 1}},
                      UndefinedCall{"IrrationalPositiveDoubleRoot", 2, 3, {}},
                      UndefinedCall{"IrrationalNoRoots", 11, 3, {.altNoRootsSigns = 3}},
                      UndefinedCall{"IrrationalNegativeDoubleRoot", 6, 3, {}},
                      UndefinedCall{"NegativeSelector", -1, 1, {}},
                      UndefinedCall{"RationalPairAtPattern5", 5, 2, {.altDenPattern = 5}},
                      UndefinedCall{"RationalDoubleRootWithDecimalMode0", 2, 2, {.decimalMode = 0}},
                      UndefinedCall{"RationalDoubleRootWithDecimalMode3", 6, 2, {.decimalMode = 3}}),
    kName);

}  // namespace
}  // namespace quad::test
