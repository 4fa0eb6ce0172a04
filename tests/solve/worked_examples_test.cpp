// The worked solutions line by line, one example per method and kind of roots, as a pupil
// reads them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "solve/solver.h"
#include "support/notation_lines.h"

namespace quad::solve {
namespace {

// Solves sample equations and compares the written solution with the expected text, line by line.
// WorkedExamples runs each Example twice: with the steps, where all lines must match, and with
// Steps::AnswerOnly, where the answer must be the same and no lines may come. KeyForms adds a
// printed key that states the same roots in another form and looks only at how the solution ends.
// In these texts x^ stands for x squared and KK( ) for the square root.
struct Example {
    // Used as the end of the test's name, so it must be unique and free of spaces and punctuation.
    const char* name;
    const char* equation;
    // The whole solution in order with its closing answer line. The vectors are compared as a
    // whole, so a line too many fails as surely as a wrong one.
    std::vector<std::string> lines;
};

// Neighbouring cases stand on both sides of a choice of method. x^ - 11x + 10 = 0 has the roots 1
// and 10 and goes by Vieta's theorem, while x^ - 12x + 11 = 0 has a root of 11 and goes by the
// discriminant. An even b takes the short form with k = b/2: in 2x^ - 4x - 1 = 0, k = -2 and D₁ =
// 4 + 2 = 6. An odd b takes D = b² - 4ac, as in 2x^ + 3x - 1 = 0 with D = 9 + 8 = 17.
const Example kExamples[] = {
    // An equation without x: x² = -c/a straight away, kept a fraction until the answer's form.
    {.name = "ZeroLinearTermTwoRationalRoots",
     .equation = "4x^ - 9 = 0",
     .lines = {"x^ = 9/4", "x = ±KK(9/4) = ±1,5", "Ответ: ±1,5"}},
    {.name = "ZeroLinearTermIrrationalRadicalOfAFraction",
     .equation = "- 8x^ + 19 = 0",
     .lines = {"x^ = 19/8", "x = ±KK(19/8) = ±KK(38)/4", "Ответ: ±KK(38)/4"}},
    {.name = "ZeroLinearTermNoRoots",
     .equation = "x^ + 4 = 0",
     .lines = {"x^ = -4", "Квадрат числа не может быть отрицательным, корней нет.", "Ответ: корней нет"}},
    {.name = "ZeroLinearTermDecimalNoRoots",
     .equation = "- 4x^ - 3,6 = 0",
     .lines = {"x^ = -9/10", "Квадрат числа не может быть отрицательным, корней нет.", "Ответ: корней нет"}},
    {.name = "ZeroConstantTerm",
     .equation = "3x^ - 5x = 0",
     .lines = {"x(3x - 5) = 0", "x = 0 или 3x - 5 = 0", "3x = 5", "x = 5/3 = 1 2/3", "Ответ: 0; 1 2/3"}},
    // Terms go to the side where x² stays positive.
    {.name = "ZeroConstantTermMovedToTheSideOfAPositiveSquare",
     .equation = "- x^ = 7x",
     .lines = {"Перенесём все члены в правую часть: x^ + 7x = 0", "x(x + 7) = 0", "x = 0 или x + 7 = 0", "x = -7",
               "Ответ: -7; 0"}},
    {.name = "OnlySquareTermWithADecimal", .equation = "5,18x^ = 0", .lines = {"x^ = 0", "x = 0", "Ответ: 0"}},
    {.name = "OnlySquareTerm", .equation = "0 = 5x^", .lines = {"x^ = 0", "x = 0", "Ответ: 0"}},
    {.name = "RationalRootsTermsOnBothSides",
     .equation = "1 = 3x - 2x^",
     .lines = {"Перенесём все члены в левую часть: 2x^ - 3x + 1 = 0", "a = 2, b = -3, c = 1",
               "D = b² - 4ac = (-3)^ - 4 · 2 · 1 = 9 - 8 = 1", "KK(1) = 1", "x₁ = (3 - 1)/4 = 0,5",
               "x₂ = (3 + 1)/4 = 1", "Ответ: 0,5; 1"}},
    {.name = "NegativeSquareOnTheRightMovedLeft",
     .equation = "0 = - x^ + 3x - 2",
     .lines = {"Перенесём все члены в левую часть: x^ - 3x + 2 = 0", "По теореме, обратной теореме Виета:",
               "x₁ + x₂ = 3, x₁ · x₂ = 2,", "x₁ = 1, x₂ = 2.", "Ответ: 1; 2"}},
    {.name = "DecimalsAndFractionsMultipliedOut",
     .equation = "0,5x^ - 1 1/6x + 1/3 = 0",
     .lines = {"Умножим обе части на 6: 3x^ - 7x + 2 = 0", "a = 3, b = -7, c = 2",
               "D = b² - 4ac = (-7)^ - 4 · 3 · 2 = 49 - 24 = 25", "KK(25) = 5", "x₁ = (7 - 5)/6 = 1/3",
               "x₂ = (7 + 5)/6 = 2", "Ответ: 1/3; 2"}},
    // The denominators and the sign of x² in one step.
    {.name = "NegativeFractionalSquareMultipliedOnce",
     .equation = "- 1/2x^ + 3x - 4 = 0",
     .lines = {"Умножим обе части на -2: x^ - 6x + 8 = 0", "По теореме, обратной теореме Виета:",
               "x₁ + x₂ = 6, x₁ · x₂ = 8,", "x₁ = 2, x₂ = 4.", "Ответ: 2; 4"}},
    {.name = "NegativeSquareMultipliedByMinusOne",
     .equation = "- 3x^ + 2x + 5 = 0",
     .lines = {"Умножим обе части на -1: 3x^ - 2x - 5 = 0", "a = 3, b = -2, c = -5", "b = -2 — чётное, k = -1",
               "D₁ = k² - ac = (-1)^ - 3 · (-5) = 1 + 15 = 16", "KK(16) = 4", "x₁ = (1 - 4)/3 = -1",
               "x₂ = (1 + 4)/3 = 1 2/3", "Ответ: -1; 1 2/3"}},
    // Roots by the formula, then straight to the answer's form: no line for each root.
    {.name = "IrrationalRootsByTheFormula",
     .equation = "2x^ + 3x - 1 = 0",
     .lines = {"a = 2, b = 3, c = -1", "D = b² - 4ac = 3^ - 4 · 2 · (-1) = 9 + 8 = 17", "x = (-3 ± KK(17))/4",
               "Ответ: (-3 ± KK(17))/4"}},
    {.name = "EvenLinearCoefficientRadicalCancelled",
     .equation = "2x^ - 4x - 1 = 0",
     .lines = {"a = 2, b = -4, c = -1", "b = -4 — чётное, k = -2", "D₁ = k² - ac = (-2)^ - 2 · (-1) = 4 + 2 = 6",
               "x = (2 ± KK(6))/2 = 1 ± KK(6)/2", "Ответ: 1 ± KK(6)/2"}},
    {.name = "ReducedIrrationalCentreAndRadicalApart",
     .equation = "x^ - 3x - 1 = 0",
     .lines = {"a = 1, b = -3, c = -1", "D = b² - 4ac = (-3)^ - 4 · 1 · (-1) = 9 + 4 = 13",
               "x = (3 ± KK(13))/2 = 1,5 ± KK(13)/2", "Ответ: 1,5 ± KK(13)/2"}},
    {.name = "RadicalFactorCommonWithTheDenominator",
     .equation = "3x^ - 2x - 3 = 0",
     .lines = {"a = 3, b = -2, c = -3", "b = -2 — чётное, k = -1", "D₁ = k² - ac = (-1)^ - 3 · (-3) = 1 + 9 = 10",
               "x = (1 ± KK(10))/3", "Ответ: (1 ± KK(10))/3"}},
    {.name = "DiscriminantSplitAndCancelled",
     .equation = "x^ + 6x - 3 = 0",
     .lines = {"a = 1, b = 6, c = -3", "b = 6 — чётное, k = 3", "D₁ = k² - ac = 3^ - 1 · (-3) = 9 + 3 = 12",
               "KK(12) = 2 KK(3)", "x = -3 ± 2 KK(3)", "Ответ: -3 ± 2 KK(3)"}},
    // One root, with the numbers put into its formula.
    {.name = "DoubleRoot",
     .equation = "9x^ - 12x + 4 = 0",
     .lines = {"a = 9, b = -12, c = 4", "b = -12 — чётное, k = -6", "D₁ = k² - ac = (-6)^ - 9 · 4 = 36 - 36 = 0",
               "D₁ = 0, уравнение имеет один корень:", "x = -k/a = 6/9 = 2/3", "Ответ: 2/3"}},
    {.name = "DoubleNegativeRoot",
     .equation = "4x^ + 4x + 1 = 0",
     .lines = {"a = 4, b = 4, c = 1", "b = 4 — чётное, k = 2", "D₁ = k² - ac = 2^ - 4 · 1 = 4 - 4 = 0",
               "D₁ = 0, уравнение имеет один корень:", "x = -k/a = -2/4 = -0,5", "Ответ: -0,5"}},
    {.name = "DoubleRootAfterMultiplying",
     .equation = "x^ - x + 1/4 = 0",
     .lines = {"Умножим обе части на 4: 4x^ - 4x + 1 = 0", "a = 4, b = -4, c = 1", "b = -4 — чётное, k = -2",
               "D₁ = k² - ac = (-2)^ - 4 · 1 = 4 - 4 = 0", "D₁ = 0, уравнение имеет один корень:",
               "x = -k/a = 2/4 = 0,5", "Ответ: 0,5"}},
    {.name = "NoRootsNegativeDiscriminant",
     .equation = "2x^ + x + 3 = 0",
     .lines = {"a = 2, b = 1, c = 3", "D = b² - 4ac = 1^ - 4 · 2 · 3 = 1 - 24 = -23", "D < 0, корней нет.",
               "Ответ: корней нет"}},
    // Vieta's theorem where the roots are whole and at most 10: a pupil finds them by trying.
    {.name = "ReducedWithWholeRootsByVieta",
     .equation = "x^ - 5x + 6 = 0",
     .lines = {"По теореме, обратной теореме Виета:", "x₁ + x₂ = 5, x₁ · x₂ = 6,", "x₁ = 2, x₂ = 3.", "Ответ: 2; 3"}},
    {.name = "CommonFactorDividedBeforeVieta",
     .equation = "- 2x^ - 2x + 24 = 0",
     .lines = {"Разделим обе части на -2: x^ + x - 12 = 0", "По теореме, обратной теореме Виета:",
               "x₁ + x₂ = -1, x₁ · x₂ = -12,", "x₁ = -4, x₂ = 3.", "Ответ: -4; 3"}},
    {.name = "VietaRefusedForARootBeyondTen",
     .equation = "x^ - 102x + 837 = 0",
     .lines = {"a = 1, b = -102, c = 837", "b = -102 — чётное, k = -51",
               "D₁ = k² - ac = (-51)^ - 1 · 837 = 2601 - 837 = 1764", "KK(1764) = 42", "x₁ = 51 - 42 = 9",
               "x₂ = 51 + 42 = 93", "Ответ: 9; 93"}},
    {.name = "VietaRefusedForOneRootOfEleven",
     .equation = "x^ - 12x + 11 = 0",
     .lines = {"a = 1, b = -12, c = 11", "b = -12 — чётное, k = -6", "D₁ = k² - ac = (-6)^ - 1 · 11 = 36 - 11 = 25",
               "KK(25) = 5", "x₁ = 6 - 5 = 1", "x₂ = 6 + 5 = 11", "Ответ: 1; 11"}},
    {.name = "VietaForARootOfTen",
     .equation = "x^ - 11x + 10 = 0",
     .lines = {"По теореме, обратной теореме Виета:", "x₁ + x₂ = 11, x₁ · x₂ = 10,", "x₁ = 1, x₂ = 10.",
               "Ответ: 1; 10"}},
};

// Hands the same Example to both tests, so an equation added to the table is tried with and
// without its steps.
class WorkedExamples : public testing::TestWithParam<Example> {};

TEST_P(WorkedExamples, WritesTheTextbookLines) {
    const Example& example = GetParam();
    // No key is given, so the last line carries the solver's own form of the answer; the steps are
    // written by default.
    const SolveResult result = SolveEquation(example.equation);
    // When there is no solution, problem says why. The test must stop here, because the next line
    // reads through solution.
    ASSERT_TRUE(result.solution) << result.problem;
    // The lines are turned into plain notation first, so the comparison is of text and does not
    // depend on how fractions or roots are built up in a line.
    EXPECT_EQ(test::NotationsOf(result.solution->lines), example.lines);
}

TEST_P(WorkedExamples, FindsTheSameAnswerWithoutWritingTheSteps) {
    const Example& example = GetParam();
    const SolveResult written = SolveEquation(example.equation);
    // Leaving out the steps may change only what is written, so the answer is compared with that
    // of the full solution and not with a text in the table.
    const SolveResult bare = SolveEquation(example.equation, Steps::AnswerOnly);
    // Both solutions are read below, so both must be there before the test goes on.
    ASSERT_TRUE(written.solution && bare.solution);
    EXPECT_EQ(bare.solution->answer, written.solution->answer);
    // Empty lines show that the steps were really left out and not merely ignored by the caller.
    EXPECT_TRUE(bare.solution->lines.empty());
}

// The generator takes the name from the table, so a failure reads as
// Methods/WorkedExamples.WritesTheTextbookLines/DoubleRoot rather than by a bare index.
INSTANTIATE_TEST_SUITE_P(Methods, WorkedExamples, testing::ValuesIn(kExamples),
                         [](const auto& test) { return std::string(test.param.name); });

// An equation with a right key whose form differs from the one the solver would choose.
struct KeyForm {
    const char* name;
    const char* equation;
    // The key as printed on the card. It must have the same roots as the equation, since the test
    // expects agreement.
    const char* printed;
    // Only the end of the solution, from the line where the solver's form is carried over into the
    // key's; the steps before it are not compared.
    std::vector<std::string> lastLines;
};

// A key that writes the same roots another way agrees, and the solution ends as the key does.
const KeyForm kKeyForms[] = {
    {.name = "RadicalLeftUncancelled",
     .equation = "8x^ - 19 = 0",
     .printed = "±2 KK(38)/8",
     .lastLines = {"x = ±KK(38)/4 = ±2 KK(38)/8", "Ответ: ±2 KK(38)/8"}},
    {.name = "OppositeRootsAsAPair", .equation = "x^ - 4 = 0", .printed = "-2; 2", .lastLines = {"x = ±2 = -2; 2", "Ответ: -2; 2"}},
};

// Kept apart from WorkedExamples because these cases need a key and compare only the closing
// lines.
class KeyForms : public testing::TestWithParam<KeyForm> {};

TEST_P(KeyForms, AgreeAndEndAsTheKey) {
    const KeyForm& form = GetParam();
    // For 8x^ - 19 = 0 the solver reaches ±KK(38)/4. The key ±2 KK(38)/8 has the same value, as
    // 2/8 is 1/4, so it is added after one more equals sign and repeated in the answer line.
    const SolveResult result = SolveEquation(form.equation, Steps::Written, form.printed);
    ASSERT_TRUE(result.solution) << result.problem;
    // Agreement goes by the value of the roots and not by the text: ±2 and -2; 2 are the same
    // pair.
    EXPECT_TRUE(result.agrees);
    const std::vector<std::string> lines = test::NotationsOf(result.solution->lines);
    // The slice below counts back from the end, so with fewer lines than expected it would begin
    // before the vector does.
    ASSERT_GE(lines.size(), form.lastLines.size());
    // Takes as many lines from the end as the case lists, two in both cases here. The size is
    // unsigned and iterator offsets are signed, hence the cast.
    EXPECT_EQ(std::vector<std::string>(lines.end() - static_cast<std::ptrdiff_t>(form.lastLines.size()), lines.end()),
              form.lastLines);
}

// The generated names end with the form's name, as in
// Forms/KeyForms.AgreeAndEndAsTheKey/RadicalLeftUncancelled.
INSTANTIATE_TEST_SUITE_P(Forms, KeyForms, testing::ValuesIn(kKeyForms),
                         [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace quad::solve
