// The generator of reduced equations x² + px + q = 0, pinned to exact draws.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "gen/generators.h"
#include "generator_example.h"

namespace quad::test {
namespace {

// Pins the generator of reduced equations to scripted draws, covering the ways it chooses roots or
// coefficients and the reasons it draws again. Rows in three tables, one per mode, give the
// arguments, the starting counters, the draws in order, and the expected texts and counters. The
// counters steer the choice of signs, ranges and number forms, so a row reaches a given branch by
// setting them beforehand. A separate test looks at the numeric parts returned beside the texts,
// and a last table lists the calls that make nothing.
class ReducedEquation : public ::testing::TestWithParam<GeneratorExample> {};

// The rows differ just in data, so a failure points to a row by its name and not to a separate
// test body.
TEST_P(ReducedEquation, WritesThePinnedEquation) {
    // A new state for each row keeps the counters of one equation from steering the next, as they
    // would if the generator were called repeatedly on one state.
    GeneratorState st;
    RunExample(MakeEqReduced, GetParam(), st);
}

// The name is turned into a std::string because GoogleTest expects that type from a name
// generator. Names must stay unique within a table and free of spaces and punctuation.
const auto kName = [](const auto& p) { return std::string(p.param.name); };

// Roots are drawn as positive numbers and signed afterwards, and the answer lists them in
// ascending order. Selectors 2 and 9 give a positive double root, 6 a negative one, 0 and 5 two
// roots, and 4 none. At altDoubleRootSize 0, card 2 draws the double root from 1 to 9 and card 1
// from 10 to 20. Two whole roots also advance altDenPattern, though it does not shape them, and
// that counter wraps from 5 to 0 while altSigns and altRootRange go on to 3 and 6.
INSTANTIATE_TEST_SUITE_P(
    IntegerRoots, ReducedEquation,
    ::testing::Values(GeneratorExample{.name = "DoubleRootSmallOnEvenParity",
                                       .card = 2,
                                       .selector = 2,
                                       .mode = GeneratorMode::IntegerRoots,
                                       .leadPositive = true,
                                       .before = {},
                                       .draws = [](DrawScript& s) { s.draw(1, 9, 4); },
                                       .equation = "x^ - 8x + 16 = 0",
                                       .answer = "4",
                                       .after = {.altDoubleRootSize = 1}},
                      GeneratorExample{.name = "LeadNotPositiveNegatesTheEquationOnly",
                                       .card = 2,
                                       .selector = 9,
                                       .mode = GeneratorMode::IntegerRoots,
                                       .leadPositive = false,
                                       .before = {},
                                       .draws = [](DrawScript& s) { s.draw(1, 9, 4); },
                                       .equation = "- x^ + 8x - 16 = 0",
                                       .answer = "4",
                                       .after = {.altDoubleRootSize = 1}},
                      GeneratorExample{.name = "NegativeDoubleRootLargeOnOddParity",
                                       .card = 1,
                                       .selector = 6,
                                       .mode = GeneratorMode::IntegerRoots,
                                       .leadPositive = true,
                                       .before = {},
                                       .draws = [](DrawScript& s) { s.draw(10, 20, 12); },
                                       .equation = "x^ + 24x + 144 = 0",
                                       .answer = "-12",
                                       .after = {.altDoubleRootSize = 1}},
                      GeneratorExample{.name = "TwoRootsFirstNegated",
                                       .card = 1,
                                       .selector = 0,
                                       .mode = GeneratorMode::IntegerRoots,
                                       .leadPositive = true,
                                       .before = {.altSigns = 1, .altRootRange = 4},
                                       .draws = [](DrawScript& s) { s.draw(1, 9, 7).draw(20, 100, 40); },
                                       .equation = "x^ - 33x - 280 = 0",
                                       .answer = "-7; 40",
                                       .after = {.altSigns = 2, .altRootRange = 5, .altDenPattern = 1}},
                      GeneratorExample{.name = "TwoRootsRedrawnUntilSmallAndDistinctThenBothNegated",
                                       .card = 1,
                                       .selector = 5,
                                       .mode = GeneratorMode::IntegerRoots,
                                       .leadPositive = true,
                                       .before = {.altSigns = 2, .altRootRange = 5, .altDenPattern = 5},
                                       .draws =
                                           [](DrawScript& s) {
                                               // At altRootRange 5 both roots come from 10 to 100,
                                               // so the product can grow large. The pair 50 and 30
                                               // is dropped for that reason, while 280 in the case
                                               // above and 180 below pass. The exact limit is not
                                               // pinned here.
                                               s.draw(10, 100, 50).draw(10, 100, 30);  // product 1500
                                               // Equal values would make a double root, which
                                               // belongs to other selectors. Both numbers are drawn
                                               // again, not just the second.
                                               s.draw(10, 100, 12).draw(10, 100, 12);  // equal
                                               // With altSigns at 2 both roots are negated, and
                                               // then -15 comes before -12 although 12 was drawn
                                               // first. The sum -27 and the product 180 give x² +
                                               // 27x + 180.
                                               s.draw(10, 100, 12).draw(10, 100, 15);
                                           },
                                       .equation = "x^ + 27x + 180 = 0",
                                       .answer = "-15; -12",
                                       .after = {.altSigns = 3, .altRootRange = 6, .altDenPattern = 0}},
                      GeneratorExample{.name = "NoRootsRedrawnWhileBIsZero",
                                       .card = 1,
                                       .selector = 4,
                                       .mode = GeneratorMode::IntegerRoots,
                                       .leadPositive = true,
                                       .before = {.altDenPattern = 2},
                                       .draws =
                                           [](DrawScript& s) {
                                               // Each coefficient is the difference of two draws
                                               // from 0 to 24, so it can be negative or zero. Here
                                               // b = 3 - 3 = 0, but c is still drawn before the
                                               // attempt is dropped, which is why four draws are
                                               // used up.
                                               s.draw(0, 24, 3).draw(0, 24, 3).draw(0, 24, 4).draw(0, 24, 0);
                                               // Now b = 5 - 2 = 3 and c = 5 - 0 = 5, and the
                                               // discriminant 9 - 20 = -11 is negative.
                                               // altDenPattern goes up by one for the two attempts
                                               // together.
                                               s.draw(0, 24, 5).draw(0, 24, 2).draw(0, 24, 5).draw(0, 24, 0);
                                           },
                                       .equation = "x^ + 3x + 5 = 0",
                                       .answer = "корней нет",
                                       .after = {.altDenPattern = 3}}),
    kName);

// Fractions are drawn as numerator and denominator and reduced before their form is judged. For
// two roots altDenPattern selects the form: 2 wants two decimals, 3 accepts a whole number beside
// a common fraction, as with 4/2 = 2 and 1/3. For a double root or no roots decimalMode does this,
// with 1 for decimals and 2 for common fractions. The two-root cases raise altSigns and
// altDenPattern by one and leave writerCalls at 2, while the others leave all counters as they
// were.
INSTANTIATE_TEST_SUITE_P(
    RationalRoots, ReducedEquation,
    ::testing::Values(
        GeneratorExample{
            .name = "IntegerAndCommonFraction",
            .card = 1,
            .selector = 0,
            .mode = GeneratorMode::RationalRoots,
            .leadPositive = true,
            .before = {.altDenPattern = 3},
            .draws = [](DrawScript& s) { s.draw(1, 25, 1).draw(2, 26, 3).draw(1, 25, 4).draw(2, 26, 2); },
            .equation = "x^ - 2 1/3x + 2/3 = 0",
            .answer = "1/3; 2",
            .after = {.altSigns = 1, .altDenPattern = 4, .writerCalls = 2}},
        GeneratorExample{.name = "OppositeRootsAndOtherPatternsRedrawn",
                         .card = 1,
                         .selector = 3,
                         .mode = GeneratorMode::RationalRoots,
                         .leadPositive = true,
                         .before = {.altSigns = 1, .altDenPattern = 2},
                         .draws =
                             [](DrawScript& s) {
                                 // -1/2 and 1/2
                                 s.draw(1, 25, 1).draw(2, 26, 2).draw(1, 25, 1).draw(2, 26, 2);
                                 // 1/3 not decimal
                                 s.draw(1, 25, 1).draw(2, 26, 3).draw(1, 25, 1).draw(2, 26, 2);
                                 // With altSigns at 1 the first root is negated, giving -1/4 and
                                 // 1/2. The sum 1/4 and the product -1/8 become -0,25 and -0,125.
                                 // The first attempt failed because opposite roots add up to zero,
                                 // which would lose the x term.
                                 s.draw(1, 25, 1).draw(2, 26, 4).draw(1, 25, 1).draw(2, 26, 2);
                             },
                         .equation = "x^ - 0,25x - 0,125 = 0",
                         .answer = "-0,25; 0,5",
                         .after = {.altSigns = 2, .altDenPattern = 3, .writerCalls = 2}},
        GeneratorExample{
            .name = "BothNegativeSmallerFirst",
            .card = 1,
            .selector = 1,
            .mode = GeneratorMode::RationalRoots,
            .leadPositive = false,
            .before = {.altSigns = 2, .altDenPattern = 2},
            .draws = [](DrawScript& s) { s.draw(1, 25, 1).draw(2, 26, 4).draw(1, 25, 1).draw(2, 26, 2); },
            .equation = "- x^ - 0,75x - 0,125 = 0",
            .answer = "-0,5; -0,25",
            .after = {.altSigns = 3, .altDenPattern = 3, .writerCalls = 2}},
        GeneratorExample{.name = "NegativeDoubleRootAsDecimal",
                         .card = 1,
                         .selector = 6,
                         .mode = GeneratorMode::RationalRoots,
                         .leadPositive = true,
                         .before = {.decimalMode = 1},
                         .draws =
                             [](DrawScript& s) {
                                 // The root itself would be a fine decimal, -0,25, so the
                                 // rejection comes from the constant term. 1/16 = 0,0625 does
                                 // terminate but needs four places, while 0,125 with three places
                                 // is accepted in the pair cases above.
                                 s.draw(1, 25, 1).draw(2, 26, 4);  // q = 1/16
                                 // The root -3/2 gives p = 3 and q = 9/4 = 2,25, and both the root
                                 // and the coefficients can be written as short decimals.
                                 s.draw(1, 25, 3).draw(2, 26, 2);
                             },
                         .equation = "x^ + 3x + 2,25 = 0",
                         .answer = "-1,5",
                         .after = {.decimalMode = 1}},
        GeneratorExample{.name = "DoubleRootAsCommonFraction",
                         .card = 1,
                         .selector = 2,
                         .mode = GeneratorMode::RationalRoots,
                         .leadPositive = true,
                         .before = {.decimalMode = 2},
                         .draws =
                             [](DrawScript& s) {
                                 // 3/2 would be written as 1,5, the form that decimalMode 1 asks
                                 // for, so with mode 2 it is drawn again.
                                 s.draw(1, 25, 3).draw(2, 26, 2);  // a decimal
                                 // 2/3 has no finite decimal. The coefficients are -4/3, written
                                 // as the mixed number 1 1/3 with a minus, and 4/9.
                                 s.draw(1, 25, 2).draw(2, 26, 3);
                             },
                         .equation = "x^ - 1 1/3x + 4/9 = 0",
                         .answer = "2/3",
                         .after = {.decimalMode = 2}},
        GeneratorExample{.name = "NoRootsWithADecimalCoefficient",
                         .card = 1,
                         .selector = 4,
                         .mode = GeneratorMode::RationalRoots,
                         .leadPositive = true,
                         .before = {.decimalMode = 1},
                         .draws =
                             [](DrawScript& s) {
                                 // 1/3 and 1/3 have no decimal; then 1/2 and 1/3.
                                 s.draw(0, 24, 1).draw(0, 24, 0).draw(2, 26, 3);
                                 // Without roots there is nothing to build from, so p and q are
                                 // drawn directly: the numerator is the difference of two draws,
                                 // the denominator comes from 2 to 26. This is q of the rejected
                                 // pair, and both fractions are drawn before the pair is judged.
                                 s.draw(0, 24, 1).draw(0, 24, 0).draw(2, 26, 3);
                                 // p = 1/2 is a decimal, and one such coefficient is enough for
                                 // decimalMode 1.
                                 s.draw(0, 24, 1).draw(0, 24, 0).draw(2, 26, 2);
                                 // q = 1/3 may stay a common fraction beside it. The discriminant
                                 // 1/4 - 4/3 is negative, so the equation has no real roots.
                                 s.draw(0, 24, 1).draw(0, 24, 0).draw(2, 26, 3);
                             },
                         .equation = "x^ + 0,5x + 1/3 = 0",
                         .answer = "корней нет",
                         .after = {.decimalMode = 1}},
        GeneratorExample{.name = "NoRootsWithACommonFraction",
                         .card = 1,
                         .selector = 11,
                         .mode = GeneratorMode::RationalRoots,
                         .leadPositive = true,
                         .before = {.decimalMode = 2},
                         .draws =
                             [](DrawScript& s) {
                                 // The pair 1/3 and 1/3 is the one turned down in the case above.
                                 // With decimalMode 2 it is accepted at once, so the two cases
                                 // together show that the mode alone decides.
                                 s.draw(0, 24, 1).draw(0, 24, 0).draw(2, 26, 3);
                                 // The discriminant is 1/9 - 4/3 = -11/9, negative as required.
                                 // Selector 11 takes the same path as 4.
                                 s.draw(0, 24, 1).draw(0, 24, 0).draw(2, 26, 3);
                             },
                         .equation = "x^ + 1/3x + 1/3 = 0",
                         .answer = "корней нет",
                         .after = {.decimalMode = 2}}),
    kName);

// The roots are h ± KK(r), so p = -2h and q = h² - r stay rational. In these cases cards 1 and 3
// draw a whole centre from two draws, and cards 2 and 4 add a third draw for its denominator.
// altRadicandForm picks the kind of radicand and altSigns the signs of the roots; just altSigns
// advances. The no-root cases follow altNoRootsForm instead, draw p and q directly and advance
// nothing.
INSTANTIATE_TEST_SUITE_P(
    IrrationalRoots, ReducedEquation,
    ::testing::Values(
        GeneratorExample{.name = "SquareFreeRadicandWholeCentre",
                         .card = 1,
                         .selector = 0,
                         .mode = GeneratorMode::IrrationalRoots,
                         .leadPositive = true,
                         .before = {},
                         .draws = [](DrawScript& s) { s.draw(0, 24, 3).draw(0, 24, 0).draw(2, 26, 5); },
                         .equation = "x^ - 6x + 4 = 0",
                         .answer = "3 ± KK(5)",
                         .after = {.altSigns = 1}},
        GeneratorExample{
            .name = "RadicandWithASquareFactorRedrawnAlone",
            .card = 1,
            .selector = 0,
            .mode = GeneratorMode::IrrationalRoots,
            .leadPositive = true,
            .before = {.altRadicandForm = 1},
            .draws = [](DrawScript& s) { s.draw(0, 24, 3).draw(0, 24, 0).draw(2, 26, 5).draw(2, 26, 8); },
            .equation = "x^ - 6x + 1 = 0",
            .answer = "3 ± 2 KK(2)",
            .after = {.altSigns = 1, .altRadicandForm = 1}},
        GeneratorExample{.name = "RadicalOverASquareFreeDenominator",
                         .card = 2,
                         .selector = 1,
                         .mode = GeneratorMode::IrrationalRoots,
                         .leadPositive = true,
                         .before = {.altSigns = 4, .altRadicandForm = 2},
                         .draws =
                             [](DrawScript& s) {
                                 // The centre is 1/2 and the radicand 3/2, whose root is KK(6)/2
                                 // once the denominator is made rational. q = 1/4 - 3/2 = -1,25.
                                 // The roots are about -0,72 and 1,72, the mixed signs that
                                 // altSigns 4 asks for here. The complete generator rejects the
                                 // same pair for its shared denominator, but this one keeps it.
                                 s.draw(0, 24, 1).draw(0, 24, 0).draw(2, 26, 2).draw(2, 26, 3).draw(2, 26, 2);
                             },
                         .equation = "x^ - x - 1,25 = 0",
                         .answer = "0,5 ± KK(6)/2",
                         .after = {.altSigns = 5, .altRadicandForm = 2}},
        GeneratorExample{.name = "RadicalOverASquareDenominator",
                         .card = 4,
                         .selector = 3,
                         .mode = GeneratorMode::IrrationalRoots,
                         .leadPositive = true,
                         .before = {.altRadicandForm = 6},
                         .draws =
                             [](DrawScript& s) {
                                 // The radicand 3/4 has a square below the line, so its root is
                                 // KK(3)/2 with no factor moved inside the radical. The centre 3/2
                                 // gives q = 9/4 - 3/4 = 1,5.
                                 s.draw(0, 24, 3).draw(0, 24, 0).draw(2, 26, 2).draw(2, 26, 3).draw(2, 26, 4);
                             },
                         .equation = "x^ - 3x + 1,5 = 0",
                         .answer = "1,5 ± KK(3)/2",
                         .after = {.altSigns = 1, .altRadicandForm = 6}},
        GeneratorExample{
            .name = "SquareNumeratorOverAFreeDenominator",
            .card = 1,
            .selector = 5,
            .mode = GeneratorMode::IrrationalRoots,
            .leadPositive = true,
            .before = {.altRadicandForm = 3},
            .draws = [](DrawScript& s) { s.draw(0, 24, 3).draw(0, 24, 0).draw(2, 26, 4).draw(2, 26, 3); },
            .equation = "x^ - 6x + 7 2/3 = 0",
            .answer = "3 ± 2 KK(3)/3",
            .after = {.altSigns = 1, .altRadicandForm = 3}},
        GeneratorExample{
            .name = "RadicandReducedToAWholeNumber",
            .card = 3,
            .selector = 0,
            .mode = GeneratorMode::IrrationalRoots,
            .leadPositive = true,
            .before = {.altRadicandForm = 3},
            .draws = [](DrawScript& s) { s.draw(0, 24, 4).draw(0, 24, 0).draw(2, 26, 24).draw(2, 26, 2); },
            .equation = "x^ - 8x + 4 = 0",
            .answer = "4 ± 2 KK(3)",
            .after = {.altSigns = 1, .altRadicandForm = 3}},
        GeneratorExample{.name = "SignPatternRedrawsTheCentre",
                         .card = 1,
                         .selector = 0,
                         .mode = GeneratorMode::IrrationalRoots,
                         .leadPositive = true,
                         .before = {.altSigns = 2},
                         .draws =
                             [](DrawScript& s) {
                                 // The centre is rejected as soon as it is known, before a
                                 // radicand is drawn, so this attempt takes two draws and not
                                 // three. A zero centre would leave the equation without its x
                                 // term.
                                 s.draw(0, 24, 0).draw(0, 24, 0);  // h = 0 on a whole-centre card
                                 // 3 ± KK(5) is about 0,76 and 5,24. altSigns 2 wants two negative
                                 // roots, and since the signs depend on the centre and the
                                 // radicand together, both are drawn again.
                                 s.draw(0, 24, 3).draw(0, 24, 0).draw(2, 26, 5);  // both roots positive
                                 // The centre is 0 - 3 = -3, and the roots of about -5,24 and
                                 // -0,76 are both negative. The sign comes from the draws
                                 // themselves; the roots are not negated afterwards as whole or
                                 // rational ones are.
                                 s.draw(0, 24, 0).draw(0, 24, 3).draw(2, 26, 5);
                             },
                         .equation = "x^ + 6x + 4 = 0",
                         .answer = "-3 ± KK(5)",
                         .after = {.altSigns = 3}},
        GeneratorExample{.name = "NoRootsWholeCoefficients",
                         .card = 1,
                         .selector = 4,
                         .mode = GeneratorMode::IrrationalRoots,
                         .leadPositive = true,
                         .before = {.altNoRootsForm = 0},
                         .draws = [](DrawScript& s) { s.draw(0, 24, 3).draw(0, 24, 0).draw(1, 25, 5); },
                         .equation = "x^ + 3x + 5 = 0",
                         .answer = "корней нет",
                         .after = {}},
        GeneratorExample{.name = "NoRootsFractionalQ",
                         .card = 1,
                         .selector = 4,
                         .mode = GeneratorMode::IrrationalRoots,
                         .leadPositive = true,
                         .before = {.altNoRootsForm = 1},
                         .draws =
                             [](DrawScript& s) {
                                 // q = 2 is whole
                                 s.draw(0, 24, 2).draw(0, 24, 0).draw(1, 25, 6).draw(2, 26, 3);
                                 // p = 2 and q = 7/3, which stays a fraction. The discriminant 4 -
                                 // 28/3 is negative. In the attempt before, 6/3 reduced to 2, so
                                 // the form is judged on the reduced value and not on the drawn
                                 // denominator.
                                 s.draw(0, 24, 2).draw(0, 24, 0).draw(1, 25, 7).draw(2, 26, 3);
                             },
                         .equation = "x^ + 2x + 2 1/3 = 0",
                         .answer = "корней нет",
                         .after = {.altNoRootsForm = 1}},
        GeneratorExample{.name = "NoRootsBothFractional",
                         .card = 1,
                         .selector = 4,
                         .mode = GeneratorMode::IrrationalRoots,
                         .leadPositive = true,
                         .before = {.altNoRootsForm = 2},
                         .draws =
                             [](DrawScript& s) {
                                 // p = 2
                                 s.draw(0, 24, 4).draw(0, 24, 0).draw(2, 26, 2).draw(1, 25, 1).draw(2, 26, 3);
                                 // Both values are now true fractions, p = 1/2 and q = 1/3. The
                                 // earlier 4/2 reduced to a whole number, and 4 - 4/3 would also
                                 // have been a positive discriminant.
                                 s.draw(0, 24, 1).draw(0, 24, 0).draw(2, 26, 2).draw(1, 25, 1).draw(2, 26, 3);
                             },
                         .equation = "x^ + 0,5x + 1/3 = 0",
                         .answer = "корней нет",
                         .after = {.altNoRootsForm = 2}},
        GeneratorExample{.name = "NoRootsFractionalP",
                         .card = 1,
                         .selector = 4,
                         .mode = GeneratorMode::IrrationalRoots,
                         .leadPositive = true,
                         .before = {.altNoRootsForm = 7},
                         .draws =
                             [](DrawScript& s) {
                                 // The form is right, with p = -7/3 and q = 1, but 49/36 is
                                 // greater than 1, so real roots would exist. The condition on the
                                 // form and the one on the discriminant must hold together.
                                 s.draw(0, 24, 0).draw(0, 24, 7).draw(2, 26, 3).draw(1, 25, 1);  // p²/4 > q
                                 // p = 1/3 and q = 2, where p²/4 = 1/36 lies far below q. Since q
                                 // is wanted whole in this form, it takes one draw and no
                                 // denominator.
                                 s.draw(0, 24, 1).draw(0, 24, 0).draw(2, 26, 3).draw(1, 25, 2);
                             },
                         .equation = "x^ + 1/3x + 2 = 0",
                         .answer = "корней нет",
                         .after = {.altNoRootsForm = 7}}),
    kName);

// The tables compare texts and counters, so an error in the numbers returned beside them would go
// unseen there. This test repeats the case with the radical over a square-free denominator and
// reads those numbers. It is a plain TEST, so its suite name has no table prefix, and a filter for
// ReducedEquation.* finds this one and not the table cases.
TEST(ReducedEquation, IrrationalRootsLeaveTheirPartsInTheState) {
    GeneratorExample example{.name = "",
                             .card = 2,
                             .selector = 1,
                             .mode = GeneratorMode::IrrationalRoots,
                             .leadPositive = true,
                             .before = {.altSigns = 4, .altRadicandForm = 2},
                             .draws =
                                 [](DrawScript& s) {
                                     // The centre: numerator 1 - 0 = 1, with its denominator 2 as
                                     // the first draw of the next line.
                                     s.draw(0, 24, 1).draw(0, 24, 0);
                                     // After the denominator of the centre come 3 and 2, the
                                     // radicand 3/2. Splitting the chain over two statements does
                                     // not change the order of the draws.
                                     s.draw(2, 26, 2).draw(2, 26, 3).draw(2, 26, 2);
                                 },
                             .equation = "x^ - x - 1,25 = 0",
                             .answer = "0,5 ± KK(6)/2",
                             .after = {.altSigns = 5, .altRadicandForm = 2}};
    GeneratorState st;
    // The result is kept this time, unlike in the table test, because the parts are read from it.
    const MadeEquation made = RunExample(MakeEqReduced, example, st);
    // The radical is stored as three whole numbers, factor outside, radicand and denominator: 1 ·
    // KK(6) / 2. It equals the root of 3/2, but the form is the one the answer text shows.
    EXPECT_EQ(made.parts.sqrtOut, 1);
    EXPECT_EQ(made.parts.sqrtIn, 6);
    EXPECT_EQ(made.parts.sqrtDen, 2);
    EXPECT_EQ(made.parts.rootNum, 1);
    EXPECT_EQ(made.parts.rootDen, 3);
    // The smaller root comes first, as in the answers with two separate roots. KK(6)/2 equals the
    // root of 1,5, so the expected value is built without using the stored radical. The tolerance
    // is needed because the root is irrational and the two calculations may round differently.
    EXPECT_NEAR(made.parts.realRoot1, 0.5 - std::sqrt(1.5), 1e-12);
    EXPECT_NEAR(made.parts.realRoot2, 0.5 + std::sqrt(1.5), 1e-12);
    // The coefficients are exact fractions with the sign in the numerator and a positive
    // denominator, so they can be compared without a tolerance. b = -2 · 1/2 = -1 is whole and has
    // the denominator 1.
    EXPECT_EQ(made.parts.bNum, -1);
    EXPECT_EQ(made.parts.bDen, 1);
    // c = 1/4 - 3/2 = -5/4 in lowest terms, which the equation text shows as the decimal 1,25
    // after a minus sign.
    EXPECT_EQ(made.parts.cNum, -5);
    EXPECT_EQ(made.parts.cDen, 4);
}

// Arguments for which no draw could ever be accepted: the call returns at once, draws
// nothing, leaves both texts empty and every counter as it was.
class ReducedUndefined : public ::testing::TestWithParam<UndefinedCall> {};

// The same helper checks both generators, so a call that makes nothing has one meaning for the two
// of them.
TEST_P(ReducedUndefined, ReturnsEmptyWithoutDrawing) { ExpectNothingMade(MakeEqReduced, GetParam()); }

// The rows fall into four groups. An irrational double root cannot exist with rational
// coefficients, and selector 13 asks for it just as 6 would. A negative selector picks no kind of
// equation. For two rational roots altDenPattern 5 has no form to offer, and 11 is the same
// pattern six steps on. decimalMode must be 1 or 2 for a rational double root and for rational
// coefficients without roots, so 0 and 3 are tested on either side of that range.
INSTANTIATE_TEST_SUITE_P(OpenPoints, ReducedUndefined,
                         ::testing::Values(UndefinedCall{.name = "IrrationalPositiveDoubleRoot",
                                                         .selector = 2,
                                                         .mode = GeneratorMode::IrrationalRoots,
                                                         .before = {}},
                                           UndefinedCall{.name = "IrrationalNegativeDoubleRoot",
                                                         .selector = 13,
                                                         .mode = GeneratorMode::IrrationalRoots,
                                                         .before = {}},
                                           UndefinedCall{.name = "NegativeSelector",
                                                         .selector = -3,
                                                         .mode = GeneratorMode::IntegerRoots,
                                                         .before = {}},
                                           UndefinedCall{.name = "RationalPairAtPattern5",
                                                         .selector = 0,
                                                         .mode = GeneratorMode::RationalRoots,
                                                         .before = {.altDenPattern = 5}},
                                           UndefinedCall{.name = "RationalPairAtPattern11",
                                                         .selector = 3,
                                                         .mode = GeneratorMode::RationalRoots,
                                                         .before = {.altDenPattern = 11}},
                                           UndefinedCall{.name = "RationalDoubleRootWithDecimalMode0",
                                                         .selector = 2,
                                                         .mode = GeneratorMode::RationalRoots,
                                                         .before = {.decimalMode = 0}},
                                           UndefinedCall{.name = "RationalDoubleRootWithDecimalMode3",
                                                         .selector = 6,
                                                         .mode = GeneratorMode::RationalRoots,
                                                         .before = {.decimalMode = 3}},
                                           UndefinedCall{.name = "RationalNoRootsWithDecimalMode3",
                                                         .selector = 4,
                                                         .mode = GeneratorMode::RationalRoots,
                                                         .before = {.decimalMode = 3}},
                                           UndefinedCall{.name = "RationalNoRootsWithDecimalMode0",
                                                         .selector = 4,
                                                         .mode = GeneratorMode::RationalRoots,
                                                         .before = {.decimalMode = 0}}),
                         kName);

}  // namespace
}  // namespace quad::test
