// The generator of complete equations ax² + bx + c = 0, pinned to exact draws.
#include <gtest/gtest.h>

#include <string>

#include "gen/generators.h"
#include "generator_example.h"

namespace quad::test {
namespace {

// Pins the generator of complete equations to tables of cases, with the random numbers scripted so
// that the result is exact. A case holds the arguments of the call, the counters before it, the
// draws as low bound, high bound and value, and then the two texts and the counters expected after
// it. An attempt that the generator turns down shows up as a repeated group of draws, so the order
// and the ranges of the draws are pinned along with the text. Three tables follow the modes for
// integer, rational and irrational roots, and a second fixture holds the argument sets that make
// no equation.
class CompleteEquation : public ::testing::TestWithParam<GeneratorExample> {};

// One body serves all three tables below, so a new case needs a table row and no new test code.
TEST_P(CompleteEquation, WritesThePinnedEquation) {
    // The state is local to the test body, so no counter carries over from one case to the next
    // and the cases can run in any order or alone.
    GeneratorState st;
    // The generator is passed in as an argument, which lets the reduced equations go through the
    // same helper. The returned equation is dropped here because the row already carries the
    // expected texts.
    RunExample(MakeEqComplete, GetParam(), st);
}

// GoogleTest puts this string into the test name, so a row's name must be unique within its table
// and hold just letters, digits and underscores.
const auto kName = [](const auto& p) { return std::string(p.param.name); };

// Selectors 0 and 3 give two roots here, 2 a double root and 4 no roots. The whole equation is
// multiplied or divided by one number, so the roots stay put while the coefficients become
// decimals. leadPositive decides the final sign of the lead whatever signs were drawn. A counter
// rises once for the finished equation and not once per attempt: altNoRootsSigns goes from 6 to 7
// although one case below needs two attempts.
INSTANTIATE_TEST_SUITE_P(
    IntegerRoots, CompleteEquation,
    ::testing::Values(
        GeneratorExample{.name = "TwoRootsScaledByMAndD",
                         .card = 1,
                         .selector = 0,
                         .mode = GeneratorMode::IntegerRoots,
                         .leadPositive = true,
                         .before = {.altSigns = 1, .altRootRange = 2},
                         .draws =
                             [](DrawScript& s) {
                                 // With altSigns at 1 the smaller root is negated, so 2 and 7
                                 // become -2 and 7. Multiplying x² - 5x - 14 by m = 3 gives 3x² -
                                 // 15x - 42. Dividing by 3 again would bring a back to 1, hence
                                 // the second pick, 5, which gives 0,6, -3 and -8,4.
                                 s.draw(1, 5, 2).draw(6, 10, 7).draw(2, 10, 3);
                                 // Divisors of b = -15: 1, 15, 3, 5; 3 = m is never taken.
                                 s.draw(0, 1, 0).draw(0, 3, 2).draw(0, 1, 0).draw(0, 3, 3);
                             },
                         .equation = "0,6x^ - 3x - 8,4 = 0",
                         .answer = "-2; 7",
                         .after = {.altSigns = 2, .altRootRange = 3, .altDenPattern = 1}},
        GeneratorExample{.name = "LeadNotPositive",
                         .card = 1,
                         .selector = 3,
                         .mode = GeneratorMode::IntegerRoots,
                         .leadPositive = false,
                         .before = {.altSigns = 1, .altRootRange = 2},
                         .draws =
                             [](DrawScript& s) {
                                 // The same roots and m as above, but index 3 picks the divisor 5
                                 // at the first try. The result 0,6x² - 3x - 8,4 then has all
                                 // three signs flipped, which leaves the roots and so the answer
                                 // unchanged.
                                 s.draw(1, 5, 2).draw(6, 10, 7).draw(2, 10, 3).draw(0, 1, 0).draw(0, 3, 3);
                             },
                         .equation = "- 0,6x^ + 3x + 8,4 = 0",
                         .answer = "-2; 7",
                         .after = {.altSigns = 2, .altRootRange = 3, .altDenPattern = 1}},
        GeneratorExample{.name = "DoubleRootScaled",
                         .card = 2,
                         .selector = 2,
                         .mode = GeneratorMode::IntegerRoots,
                         .leadPositive = true,
                         .before = {},
                         .draws =
                             [](DrawScript& s) {
                                 // 2x² - 16x + 32; divisors of 16: 1, 16, 2, 8, 4, 4.
                                 s.draw(1, 9, 4).draw(2, 10, 2).draw(0, 1, 0).draw(0, 5, 3);
                             },
                         .equation = "0,25x^ - 2x + 4 = 0",
                         .answer = "4",
                         .after = {.altDoubleRootSize = 1}},
        GeneratorExample{.name = "NoRootsDividedByADivisorOfA",
                         .card = 1,
                         .selector = 4,
                         .mode = GeneratorMode::IntegerRoots,
                         .leadPositive = true,
                         .before = {.altNoRootsSigns = 6},
                         .draws =
                             [](DrawScript& s) {
                                 // d = 6 would leave a = 1: a, b and c are drawn again.
                                 s.draw(2, 20, 6).draw(1, 20, 4).draw(1, 20, 5).draw(0, 3, 1);
                                 // The divisors of 6 are listed in pairs as 1, 6, 2, 3, so index 1
                                 // was 6 and index 2 is 2. Now 6, 4 and 5 become 3, 2 and 2,5. The
                                 // discriminant of the drawn numbers is 16 - 120 = -104, and
                                 // dividing all three by the same number cannot change its sign.
                                 s.draw(2, 20, 6).draw(1, 20, 4).draw(1, 20, 5).draw(0, 3, 2);
                             },
                         .equation = "3x^ + 2x + 2,5 = 0",
                         .answer = "корней нет",
                         .after = {.altNoRootsSigns = 7}},
        GeneratorExample{
            .name = "NoRootsAllNegativeKeepsANegativeLead",
            .card = 1,
            .selector = 4,
            .mode = GeneratorMode::IntegerRoots,
            .leadPositive = false,
            .before = {.altNoRootsSigns = 3},
            .draws = [](DrawScript& s) { s.draw(2, 20, 6).draw(1, 20, 4).draw(1, 20, 5).draw(0, 3, 2); },
            .equation = "- 3x^ - 2x - 2,5 = 0",
            .answer = "корней нет",
            .after = {.altNoRootsSigns = 4}},
        GeneratorExample{
            .name = "NoRootsAllNegativeTurnedPositive",
            .card = 1,
            .selector = 4,
            .mode = GeneratorMode::IntegerRoots,
            .leadPositive = true,
            .before = {.altNoRootsSigns = 3},
            .draws = [](DrawScript& s) { s.draw(2, 20, 6).draw(1, 20, 4).draw(1, 20, 5).draw(0, 3, 2); },
            .equation = "3x^ + 2x + 2,5 = 0",
            .answer = "корней нет",
            .after = {.altNoRootsSigns = 4}}),
    kName);

// The roots are drawn as a numerator from 1 to 25 and a denominator from 2 to 26. The equation is
// multiplied by m, a divisor of a denominator, and divided by t, a divisor of a numerator. The
// draw from 0 to 1 before t chooses the coefficient: 0 takes c and 1 takes b, the reverse of the
// integer table, where 0 takes b. In the double root cases decimalMode 2 goes with the common
// fraction 3/7 and decimalMode 1 with the decimal -1,5.
INSTANTIATE_TEST_SUITE_P(
    RationalRoots, CompleteEquation,
    ::testing::Values(
        GeneratorExample{.name = "DoubleRootScaledByMAndT",
                         .card = 1,
                         .selector = 2,
                         .mode = GeneratorMode::RationalRoots,
                         .leadPositive = true,
                         .before = {.decimalMode = 2},
                         .draws =
                             [](DrawScript& s) {
                                 // m from the divisors 1, 49, 7, 7 of 49; t from 1, 9, 3, 3.
                                 s.draw(1, 25, 3).draw(2, 26, 7).draw(0, 3, 2).draw(0, 1, 0).draw(0, 3, 2);
                             },
                         .equation = "2 1/3x^ - 2x + 3/7 = 0",
                         .answer = "3/7",
                         .after = {.decimalMode = 2}},
        GeneratorExample{.name = "DoubleRootWithAOfOneRedrawn",
                         .card = 1,
                         .selector = 6,
                         .mode = GeneratorMode::RationalRoots,
                         .leadPositive = true,
                         .before = {.decimalMode = 1},
                         .draws =
                             [](DrawScript& s) {
                                 // -1/2: m = 4 and t = 4 give a = 1; then -3/2 with m = 2, t = 1.
                                 s.draw(1, 25, 1).draw(2, 26, 2).draw(0, 3, 1).draw(0, 1, 1).draw(0, 3, 1);
                                 // A rejected a = 1 restarts from the root itself, not just from m
                                 // and t. The root -3/2 gives x² + 3x + 9/4, and m = 2 turns it
                                 // into 2x² + 6x + 4,5. The choice 1 takes b = 6, whose divisors
                                 // are 1, 6, 2, 3, so index 0 is t = 1. Here t = 1 is fine because
                                 // m alone already moved a away from 1.
                                 s.draw(1, 25, 3).draw(2, 26, 2).draw(0, 3, 2).draw(0, 1, 1).draw(0, 3, 0);
                             },
                         .equation = "2x^ + 6x + 4,5 = 0",
                         .answer = "-1,5",
                         .after = {.decimalMode = 1}},
        GeneratorExample{.name = "TwoRootsScaledByMAndT",
                         .card = 1,
                         .selector = 0,
                         .mode = GeneratorMode::RationalRoots,
                         .leadPositive = true,
                         .before = {.altDenPattern = 3},
                         .draws =
                             [](DrawScript& s) {
                                 // The fractions are 1/3 and 4/2, and the second reduces to the
                                 // whole number 2. Their sum 7/3 and product 2/3 give x² - 7/3x +
                                 // 2/3, which m = 3 clears to 3x² - 7x + 2. Dividing by t = 2
                                 // leaves 1,5, -3,5 and 1.
                                 s.draw(1, 25, 1).draw(2, 26, 3).draw(1, 25, 4).draw(2, 26, 2);
                                 // m = 3 from the divisors 1, 3 of 3; t = 2 from the divisors 1, 2
                                 // of c = 2.
                                 s.draw(0, 1, 1).draw(0, 1, 0).draw(0, 1, 1);
                             },
                         .equation = "1,5x^ - 3,5x + 1 = 0",
                         .answer = "1/3; 2",
                         .after = {.altSigns = 1, .altDenPattern = 4, .writerCalls = 2}}),
    kName);

// Two constructions share this table. The formula cases draw whole a, b and c and write the answer
// over 2a. The other two start from a centre h and a radicand r, with p = -2h and q = h² - r, then
// scale by m and t. Both raise altSigns by one and leave altRadicandForm alone, but just the
// centre cases raise altDenPattern as well.
INSTANTIATE_TEST_SUITE_P(
    IrrationalRoots, CompleteEquation,
    ::testing::Values(
        GeneratorExample{.name = "FormulaWithASquareFreeDiscriminant",
                         .card = 1,
                         .selector = 0,
                         .mode = GeneratorMode::IrrationalRoots,
                         .leadPositive = true,
                         .before = {.altRadicandForm = 2},
                         .draws =
                             [](DrawScript& s) {
                                 // The lead is drawn directly, while b and c are differences of
                                 // two draws from 0 to 24, which is how they can be negative: b =
                                 // 0 - 3 = -3 and c = 0 - 1 = -1. The discriminant is 9 + 8 = 17,
                                 // which has no square factor, so the radical stays whole in the
                                 // answer.
                                 s.draw(2, 26, 2).draw(0, 24, 0).draw(0, 24, 3).draw(0, 24, 0).draw(0, 24, 1);
                                 // Dividing 2, -3 and -1 by 3 changes the coefficients to 2/3, -1
                                 // and -1/3. The answer keeps the denominator 4 from the undivided
                                 // a = 2.
                                 s.draw(0, 1, 1).draw(0, 1, 1);  // e = 3 from the divisors 1, 3 of b
                             },
                         .equation = "2/3x^ - x - 1/3 = 0",
                         .answer = "(3 ± KK(17))/4",
                         .after = {.altSigns = 1, .altRadicandForm = 2}},
        GeneratorExample{
            .name = "FormulaWithASquareFactor",
            .card = 1,
            .selector = 1,
            .mode = GeneratorMode::IrrationalRoots,
            .leadPositive = true,
            .before = {.altRadicandForm = 5},
            .draws =
                [](DrawScript& s) {
                    // b = 1, c = -1: every e is 1 and all three stay whole, so drawn again.
                    s.draw(2, 26, 11).draw(0, 24, 1).draw(0, 24, 0).draw(0, 24, 0).draw(0, 24, 1);
                    // The discriminant 1 + 44 = 45 has the wanted square factor 9, so the attempt
                    // fails on the divisor alone. The divisor is still drawn before the rejection,
                    // which is why these two draws belong in the script.
                    s.draw(0, 1, 0).draw(0, 1, 0);
                    // Now a = 19, b = 11 and c = 1, and the discriminant 121 - 76 is 45 again,
                    // whose root is 3 KK(5). Dividing by 11 gives 19/11 = 1 8/11, then 1 and 1/11.
                    s.draw(2, 26, 19).draw(0, 24, 11).draw(0, 24, 0).draw(0, 24, 1).draw(0, 24, 0);
                    s.draw(0, 1, 1).draw(0, 1, 1);
                },
            .equation = "1 8/11x^ + x + 1/11 = 0",
            .answer = "(-11 ± 3 KK(5))/38",
            .after = {.altSigns = 1, .altRadicandForm = 5}},
        GeneratorExample{
            .name = "CentreAndRadicalScaled",
            .card = 1,
            .selector = 3,
            .mode = GeneratorMode::IrrationalRoots,
            .leadPositive = true,
            .before = {.altRadicandForm = 6},
            .draws =
                [](DrawScript& s) {
                    // t = 1 leaves a = 1: h and the radicand are drawn again.
                    s.draw(0, 24, 3).draw(0, 24, 0).draw(2, 26, 5).draw(0, 1, 0).draw(0, 1, 0).draw(0, 3, 0);
                    // The centre 3 and radicand 5 give x² - 6x + 4. With no denominator to clear,
                    // m can be nothing but 1, yet its index is still drawn. Then t = 2 gives 0,5,
                    // -3 and 2.
                    s.draw(0, 24, 3).draw(0, 24, 0).draw(2, 26, 5).draw(0, 1, 0).draw(0, 1, 0).draw(0, 3, 2);
                },
            .equation = "0,5x^ - 3x + 2 = 0",
            .answer = "3 ± KK(5)",
            .after = {.altSigns = 1, .altDenPattern = 1, .altRadicandForm = 6}},
        GeneratorExample{.name = "RadicalOverTheDenominatorOfTheCentreRedrawn",
                         .card = 2,
                         .selector = 5,
                         .mode = GeneratorMode::IrrationalRoots,
                         .leadPositive = true,
                         .before = {.altSigns = 4, .altRadicandForm = 3},
                         .draws =
                             [](DrawScript& s) {
                                 // h = 1/2 and the radical KK(6)/2 share their denominator.
                                 s.draw(0, 24, 1).draw(0, 24, 0).draw(2, 26, 2).draw(2, 26, 3).draw(2, 26, 2);
                                 // Here p = -1 and q = 1/4 - 3/2 = -5/4, so m = 4 gives 4x² - 4x -
                                 // 5. The clash of denominators costs a full attempt: m and t are
                                 // drawn before the centre and the radicand are replaced.
                                 s.draw(0, 3, 1).draw(0, 1, 0).draw(0, 1, 0);  // m = 4, then t = 1 of c = -5
                                 // h = 1/3, r = 3/2: p = -2/3, q = -25/18.
                                 s.draw(0, 24, 1).draw(0, 24, 0).draw(2, 26, 3).draw(2, 26, 3).draw(2, 26, 2);
                                 // m = 18, then t = 1 of b = -12
                                 s.draw(0, 5, 1).draw(0, 1, 1).draw(0, 5, 0);
                             },
                         .equation = "18x^ - 12x - 25 = 0",
                         .answer = "1/3 ± KK(6)/2",
                         .after = {.altSigns = 5, .altDenPattern = 1, .altRadicandForm = 3}}),
    kName);

// A separate fixture, because these cases carry arguments and starting counters but no draws and
// no expected equation.
class CompleteUndefined : public ::testing::TestWithParam<UndefinedCall> {};

// These calls have to return at once. A loop that redraws until a case fits would never end for
// them, since no draw can meet the request.
TEST_P(CompleteUndefined, ReturnsEmptyWithoutDrawing) { ExpectNothingMade(MakeEqComplete, GetParam()); }

// A double root of an equation with rational coefficients is -b/2a, hence never irrational,
// whichever sign is asked for. No-root requests count as undefined here in both the rational and
// the irrational mode, although the reduced generator does make them. Selector 11 behaves as 4,
// seven apart. Two rational roots work at altDenPattern 3 but not at 5, and a rational double root
// needs decimalMode 1 or 2. The nonzero starting counters would reveal a call that changed them.
INSTANTIATE_TEST_SUITE_P(OpenPoints, CompleteUndefined,
                         ::testing::Values(UndefinedCall{.name = "RationalNoRoots",
                                                         .selector = 4,
                                                         .mode = GeneratorMode::RationalRoots,
                                                         .before = {.decimalMode = 1}},
                                           UndefinedCall{.name = "IrrationalPositiveDoubleRoot",
                                                         .selector = 2,
                                                         .mode = GeneratorMode::IrrationalRoots,
                                                         .before = {}},
                                           UndefinedCall{.name = "IrrationalNoRoots",
                                                         .selector = 11,
                                                         .mode = GeneratorMode::IrrationalRoots,
                                                         .before = {.altNoRootsSigns = 3}},
                                           UndefinedCall{.name = "IrrationalNegativeDoubleRoot",
                                                         .selector = 6,
                                                         .mode = GeneratorMode::IrrationalRoots,
                                                         .before = {}},
                                           UndefinedCall{.name = "NegativeSelector",
                                                         .selector = -1,
                                                         .mode = GeneratorMode::IntegerRoots,
                                                         .before = {}},
                                           UndefinedCall{.name = "RationalPairAtPattern5",
                                                         .selector = 5,
                                                         .mode = GeneratorMode::RationalRoots,
                                                         .before = {.altDenPattern = 5}},
                                           UndefinedCall{.name = "RationalDoubleRootWithDecimalMode0",
                                                         .selector = 2,
                                                         .mode = GeneratorMode::RationalRoots,
                                                         .before = {.decimalMode = 0}},
                                           UndefinedCall{.name = "RationalDoubleRootWithDecimalMode3",
                                                         .selector = 6,
                                                         .mode = GeneratorMode::RationalRoots,
                                                         .before = {.decimalMode = 3}}),
                         kName);

}  // namespace
}  // namespace quad::test
