// The generator of reduced equations x² + px + q = 0, pinned to its worked examples.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "gen/generators.h"
#include "generator_example.h"

namespace quad::test {
namespace {

class ReducedEquation : public ::testing::TestWithParam<GeneratorExample> {};

TEST_P(ReducedEquation, WritesTheWorkedExample) {
    GeneratorState st;
    RunExample(MakeEqReduced, GetParam(), st);
}

const auto kName = [](const auto& p) { return std::string(p.param.name); };

INSTANTIATE_TEST_SUITE_P(
    IntegerRoots, ReducedEquation,
    ::testing::Values(GeneratorExample{"DoubleRootSmallOnEvenParity",
                                       2,
                                       2,
                                       1,
                                       true,
                                       {},
                                       [](DrawScript& s) { s.draw(1, 9, 4); },
                                       "x^ - 8x + 16 = 0",
                                       "4",
                                       {.altDoubleRootSize = 1}},
                      GeneratorExample{"LeadNotPositiveNegatesTheEquationOnly",
                                       2,
                                       9,
                                       1,
                                       false,
                                       {},
                                       [](DrawScript& s) { s.draw(1, 9, 4); },
                                       "- x^ + 8x - 16 = 0",
                                       "4",
                                       {.altDoubleRootSize = 1}},
                      GeneratorExample{"NegativeDoubleRootLargeOnOddParity",
                                       1,
                                       6,
                                       1,
                                       true,
                                       {},
                                       [](DrawScript& s) { s.draw(10, 20, 12); },
                                       "x^ + 24x + 144 = 0",
                                       "-12",
                                       {.altDoubleRootSize = 1}},
                      GeneratorExample{"TwoRootsFirstNegated",
                                       1,
                                       0,
                                       1,
                                       true,
                                       {.altSigns = 1, .altRootRange = 4},
                                       [](DrawScript& s) { s.draw(1, 9, 7).draw(20, 100, 40); },
                                       "x^ - 33x - 280 = 0",
                                       "-7; 40",
                                       {.altSigns = 2, .altRootRange = 5, .altDenPattern = 1}},
                      GeneratorExample{"TwoRootsRedrawnUntilSmallAndDistinctThenBothNegated",
                                       1,
                                       5,
                                       1,
                                       true,
                                       {.altSigns = 2, .altRootRange = 5, .altDenPattern = 5},
                                       [](DrawScript& s) {
                                           s.draw(10, 100, 50).draw(10, 100, 30);  // product 1500
                                           s.draw(10, 100, 12).draw(10, 100, 12);  // equal
                                           s.draw(10, 100, 12).draw(10, 100, 15);
                                       },
                                       "x^ + 27x + 180 = 0",
                                       "-15; -12",
                                       {.altSigns = 3, .altRootRange = 6, .altDenPattern = 0}},
                      GeneratorExample{"NoRootsRedrawnWhileBIsZero",
                                       1,
                                       4,
                                       1,
                                       true,
                                       {.altDenPattern = 2},
                                       [](DrawScript& s) {
                                           s.draw(0, 24, 3).draw(0, 24, 3).draw(0, 24, 4).draw(0, 24, 0);
                                           s.draw(0, 24, 5).draw(0, 24, 2).draw(0, 24, 5).draw(0, 24, 0);
                                       },
                                       "x^ + 3x + 5 = 0",
                                       "корней нет",
                                       {.altDenPattern = 3}}),
    kName);

INSTANTIATE_TEST_SUITE_P(
    RationalRoots, ReducedEquation,
    ::testing::Values(
        GeneratorExample{"IntegerAndCommonFraction",
                         1,
                         0,
                         2,
                         true,
                         {.altDenPattern = 3},
                         [](DrawScript& s) { s.draw(1, 25, 1).draw(2, 26, 3).draw(1, 25, 4).draw(2, 26, 2); },
                         "x^ - 2 1/3x + 2/3 = 0",
                         "1/3; 2",
                         {.altSigns = 1, .altDenPattern = 4, .writerCalls = 2}},
        GeneratorExample{"OppositeRootsAndOtherPatternsRedrawn",
                         1,
                         3,
                         2,
                         true,
                         {.altSigns = 1, .altDenPattern = 2},
                         [](DrawScript& s) {
                             s.draw(1, 25, 1).draw(2, 26, 2).draw(1, 25, 1).draw(2, 26, 2);  // -1/2 and 1/2
                             s.draw(1, 25, 1).draw(2, 26, 3).draw(1, 25, 1).draw(2, 26,
                                                                                 2);  // 1/3 not decimal
                             s.draw(1, 25, 1).draw(2, 26, 4).draw(1, 25, 1).draw(2, 26, 2);
                         },
                         "x^ - 0,25x - 0,125 = 0",
                         "-0,25; 0,5",
                         {.altSigns = 2, .altDenPattern = 3, .writerCalls = 2}},
        GeneratorExample{"BothNegativeSmallerFirst",
                         1,
                         1,
                         2,
                         false,
                         {.altSigns = 2, .altDenPattern = 2},
                         [](DrawScript& s) { s.draw(1, 25, 1).draw(2, 26, 4).draw(1, 25, 1).draw(2, 26, 2); },
                         "- x^ - 0,75x - 0,125 = 0",
                         "-0,5; -0,25",
                         {.altSigns = 3, .altDenPattern = 3, .writerCalls = 2}},
        GeneratorExample{"NegativeDoubleRootAsDecimal",
                         1,
                         6,
                         2,
                         true,
                         {.decimalMode = 1},
                         [](DrawScript& s) {
                             s.draw(1, 25, 1).draw(2, 26, 4);  // q = 1/16
                             s.draw(1, 25, 3).draw(2, 26, 2);
                         },
                         "x^ + 3x + 2,25 = 0",
                         "-1,5",
                         {.decimalMode = 1}},
        GeneratorExample{"DoubleRootAsCommonFraction",
                         1,
                         2,
                         2,
                         true,
                         {.decimalMode = 2},
                         [](DrawScript& s) {
                             s.draw(1, 25, 3).draw(2, 26, 2);  // a decimal
                             s.draw(1, 25, 2).draw(2, 26, 3);
                         },
                         "x^ - 1 1/3x + 4/9 = 0",
                         "2/3",
                         {.decimalMode = 2}},
        GeneratorExample{
            "NoRootsWithADecimalCoefficient",
            1,
            4,
            2,
            true,
            {.decimalMode = 1},
            [](DrawScript& s) {
                // 1/3 and 1/3 have no decimal; then 1/2 and 1/3.
                s.draw(0, 24, 1).draw(0, 24, 0).draw(2, 26, 3).draw(0, 24, 1).draw(0, 24, 0).draw(2, 26, 3);
                s.draw(0, 24, 1).draw(0, 24, 0).draw(2, 26, 2).draw(0, 24, 1).draw(0, 24, 0).draw(2, 26, 3);
            },
            "x^ + 0,5x + 1/3 = 0",
            "корней нет",
            {.decimalMode = 1}},
        GeneratorExample{
            "NoRootsWithACommonFraction",
            1,
            11,
            2,
            true,
            {.decimalMode = 2},
            [](DrawScript& s) {
                s.draw(0, 24, 1).draw(0, 24, 0).draw(2, 26, 3).draw(0, 24, 1).draw(0, 24, 0).draw(2, 26, 3);
            },
            "x^ + 1/3x + 1/3 = 0",
            "корней нет",
            {.decimalMode = 2}}),
    kName);

INSTANTIATE_TEST_SUITE_P(
    IrrationalRoots, ReducedEquation,
    ::testing::Values(
        GeneratorExample{"SquareFreeRadicandWholeCentre",
                         1,
                         0,
                         3,
                         true,
                         {},
                         [](DrawScript& s) { s.draw(0, 24, 3).draw(0, 24, 0).draw(2, 26, 5); },
                         "x^ - 6x + 4 = 0",
                         "3 ± KK(5)",
                         {.altSigns = 1}},
        GeneratorExample{"RadicandWithASquareFactorRedrawnAlone",
                         1,
                         0,
                         3,
                         true,
                         {.altRadicandForm = 1},
                         [](DrawScript& s) { s.draw(0, 24, 3).draw(0, 24, 0).draw(2, 26, 5).draw(2, 26, 8); },
                         "x^ - 6x + 1 = 0",
                         "3 ± 2 KK(2)",
                         {.altSigns = 1, .altRadicandForm = 1}},
        GeneratorExample{"RadicalOverASquareFreeDenominator",
                         2,
                         1,
                         3,
                         true,
                         {.altSigns = 4, .altRadicandForm = 2},
                         [](DrawScript& s) {
                             s.draw(0, 24, 1).draw(0, 24, 0).draw(2, 26, 2).draw(2, 26, 3).draw(2, 26, 2);
                         },
                         "x^ - x - 1,25 = 0",
                         "0,5 ± KK(6)/2",
                         {.altSigns = 5, .altRadicandForm = 2}},
        GeneratorExample{"RadicalOverASquareDenominator",
                         4,
                         3,
                         3,
                         true,
                         {.altRadicandForm = 6},
                         [](DrawScript& s) {
                             s.draw(0, 24, 3).draw(0, 24, 0).draw(2, 26, 2).draw(2, 26, 3).draw(2, 26, 4);
                         },
                         "x^ - 3x + 1,5 = 0",
                         "1,5 ± KK(3)/2",
                         {.altSigns = 1, .altRadicandForm = 6}},
        GeneratorExample{"SquareNumeratorOverAFreeDenominator",
                         1,
                         5,
                         3,
                         true,
                         {.altRadicandForm = 3},
                         [](DrawScript& s) { s.draw(0, 24, 3).draw(0, 24, 0).draw(2, 26, 4).draw(2, 26, 3); },
                         "x^ - 6x + 7 2/3 = 0",
                         "3 ± 2 KK(3)/3",
                         {.altSigns = 1, .altRadicandForm = 3}},
        GeneratorExample{
            "RadicandReducedToAWholeNumber",
            3,
            0,
            3,
            true,
            {.altRadicandForm = 3},
            [](DrawScript& s) { s.draw(0, 24, 4).draw(0, 24, 0).draw(2, 26, 24).draw(2, 26, 2); },
            "x^ - 8x + 4 = 0",
            "4 ± 2 KK(3)",
            {.altSigns = 1, .altRadicandForm = 3}},
        GeneratorExample{"SignPatternRedrawsTheCentre",
                         1,
                         0,
                         3,
                         true,
                         {.altSigns = 2},
                         [](DrawScript& s) {
                             s.draw(0, 24, 0).draw(0, 24, 0);                 // h = 0 on a whole-centre card
                             s.draw(0, 24, 3).draw(0, 24, 0).draw(2, 26, 5);  // both roots positive
                             s.draw(0, 24, 0).draw(0, 24, 3).draw(2, 26, 5);
                         },
                         "x^ + 6x + 4 = 0",
                         "-3 ± KK(5)",
                         {.altSigns = 3}},
        GeneratorExample{"NoRootsWholeCoefficients",
                         1,
                         4,
                         3,
                         true,
                         {.altNoRootsForm = 0},
                         [](DrawScript& s) { s.draw(0, 24, 3).draw(0, 24, 0).draw(1, 25, 5); },
                         "x^ + 3x + 5 = 0",
                         "корней нет",
                         {}},
        GeneratorExample{"NoRootsFractionalQ",
                         1,
                         4,
                         3,
                         true,
                         {.altNoRootsForm = 1},
                         [](DrawScript& s) {
                             s.draw(0, 24, 2).draw(0, 24, 0).draw(1, 25, 6).draw(2, 26, 3);  // q = 2 is whole
                             s.draw(0, 24, 2).draw(0, 24, 0).draw(1, 25, 7).draw(2, 26, 3);
                         },
                         "x^ + 2x + 2 1/3 = 0",
                         "корней нет",
                         {.altNoRootsForm = 1}},
        GeneratorExample{"NoRootsBothFractional",
                         1,
                         4,
                         3,
                         true,
                         {.altNoRootsForm = 2},
                         [](DrawScript& s) {
                             s.draw(0, 24, 4).draw(0, 24, 0).draw(2, 26, 2).draw(1, 25, 1).draw(2, 26,
                                                                                                3);  // p = 2
                             s.draw(0, 24, 1).draw(0, 24, 0).draw(2, 26, 2).draw(1, 25, 1).draw(2, 26, 3);
                         },
                         "x^ + 0,5x + 1/3 = 0",
                         "корней нет",
                         {.altNoRootsForm = 2}},
        GeneratorExample{"NoRootsFractionalP",
                         1,
                         4,
                         3,
                         true,
                         {.altNoRootsForm = 7},
                         [](DrawScript& s) {
                             s.draw(0, 24, 0).draw(0, 24, 7).draw(2, 26, 3).draw(1, 25, 1);  // p²/4 > q
                             s.draw(0, 24, 1).draw(0, 24, 0).draw(2, 26, 3).draw(1, 25, 2);
                         },
                         "x^ + 1/3x + 2 = 0",
                         "корней нет",
                         {.altNoRootsForm = 7}}),
    kName);

TEST(ReducedEquation, IrrationalRootsLeaveTheirPartsInTheState) {
    GeneratorExample example{
        "",
        2,
        1,
        3,
        true,
        {.altSigns = 4, .altRadicandForm = 2},
        [](DrawScript& s) { s.draw(0, 24, 1).draw(0, 24, 0).draw(2, 26, 2).draw(2, 26, 3).draw(2, 26, 2); },
        "x^ - x - 1,25 = 0",
        "0,5 ± KK(6)/2",
        {.altSigns = 5, .altRadicandForm = 2}};
    GeneratorState st;
    const EquationTexts made = RunExample(MakeEqReduced, example, st);
    EXPECT_EQ(made.parts.sqrtOut, 1);
    EXPECT_EQ(made.parts.sqrtIn, 6);
    EXPECT_EQ(made.parts.sqrtDen, 2);
    EXPECT_EQ(made.parts.rootNum, 1);
    EXPECT_EQ(made.parts.rootDen, 3);
    EXPECT_NEAR(made.parts.realRoot1, 0.5 - std::sqrt(1.5), 1e-12);
    EXPECT_NEAR(made.parts.realRoot2, 0.5 + std::sqrt(1.5), 1e-12);
    EXPECT_EQ(made.parts.bNum, -1);
    EXPECT_EQ(made.parts.bDen, 1);
    EXPECT_EQ(made.parts.cNum, -5);
    EXPECT_EQ(made.parts.cDen, 4);
}

// Arguments for which no draw could ever be accepted: the call returns at once, draws
// nothing, leaves both texts empty and every counter as it was.
struct UndefinedCall {
    const char* name;
    int32_t selector;
    int32_t mode;
    Counters before;
};

class ReducedUndefined : public ::testing::TestWithParam<UndefinedCall> {};

TEST_P(ReducedUndefined, ReturnsEmptyWithoutDrawing) {
    const UndefinedCall& c = GetParam();
    ScriptedRandom rng;  // any draw throws
    GeneratorState st;
    st.card.cardNumber = 7;
    st.card.leadPositive = true;
    st.counters.altSigns = c.before.altSigns;
    st.counters.altDenPattern = c.before.altDenPattern;
    st.counters.decimalMode = DecimalModeFromNumber(c.before.decimalMode).value();
    const EquationTexts made = MakeEqReduced(st.choices, st.counters, st.card, rng, c.selector,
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
    OpenPoints, ReducedUndefined,
    ::testing::Values(UndefinedCall{"IrrationalPositiveDoubleRoot", 2, 3, {}},
                      UndefinedCall{"IrrationalNegativeDoubleRoot", 13, 3, {}},
                      UndefinedCall{"NegativeSelector", -3, 1, {}},
                      UndefinedCall{"RationalPairAtPattern5", 0, 2, {.altDenPattern = 5}},
                      UndefinedCall{"RationalPairAtPattern11", 3, 2, {.altDenPattern = 11}},
                      UndefinedCall{"RationalDoubleRootWithDecimalMode0", 2, 2, {.decimalMode = 0}},
                      UndefinedCall{"RationalDoubleRootWithDecimalMode3", 6, 2, {.decimalMode = 3}},
                      UndefinedCall{"RationalNoRootsWithDecimalMode3", 4, 2, {.decimalMode = 3}},
                      UndefinedCall{"RationalNoRootsWithDecimalMode0", 4, 2, {.decimalMode = 0}}),
    kName);

}  // namespace
}  // namespace quad::test
