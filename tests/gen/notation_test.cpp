// The line notation as it is written: headers, numbered lines and every answer form.
#include "gen/notation.h"

#include <gtest/gtest.h>

#include <string>

namespace quad {
namespace {

TEST(Notation, CardAndAnswerHeadersCarryTheNumberAndTheStampAsGiven) {
    EXPECT_EQ(CardHeader(7, "(14.12.2026 10:15:30)"), "Вариант 7. (14.12.2026 10:15:30)");
    EXPECT_EQ(AnswerHeader(9999, "(x^ KK(2) ±)"), "9999. (x^ KK(2) ±)");
    EXPECT_EQ(CardHeader(1, ""), "Вариант 1. ");
}

TEST(Notation, EquationLinesEndWithASemicolonAndTheLastWithAFullStop) {
    EXPECT_EQ(CardLine(1, "x^ - 4 = 0", false), "1) x^ - 4 = 0;");
    EXPECT_EQ(CardLine(8, "0 = 2x^", true), "8) 0 = 2x^.");
    EXPECT_EQ(CardLine(3, "", false), "3) ;");
}

TEST(Notation, AnswerLineJoinsNumberedAnswersWithSemicolons) {
    std::string line;
    AppendAnswer(line, 1, "±2", false);
    AppendAnswer(line, 2, "корней нет", false);
    AppendAnswer(line, 3, "-1; 0,5", true);
    EXPECT_EQ(line, "1) ±2; 2) корней нет; 3) -1; 0,5.");
}

TEST(Notation, AnswerFormsInTheLineNotation) {
    const struct {
        const char* name;
        std::string written;
        const char* expected;
    } cases[] = {
        {.name = "BareRadical", .written = RadicalText(1, 13, 1), .expected = "KK(13)"},
        {.name = "RadicalOverDenominator", .written = RadicalText(1, 14, 3), .expected = "KK(14)/3"},
        {.name = "FactorAndRadical", .written = RadicalText(2, 3, 1), .expected = "2 KK(3)"},
        {.name = "FactorRadicalDenominator", .written = RadicalText(2, 3, 3), .expected = "2 KK(3)/3"},
        {.name = "TwoRoots", .written = TwoRootsText("-1 1/3", "2,5"), .expected = "-1 1/3; 2,5"},
        {.name = "PlusMinus", .written = PlusMinusText("KK(7)"), .expected = "\xC2\xB1KK(7)"},
        {.name = "CentreAndRadical",
         .written = CentrePlusMinusText("-1/2", "KK(5)/2"),
         .expected = "-1/2 ± KK(5)/2"},
        {.name = "FormulaWithoutFactor",
         .written = FormulaRootsText(-3, 1, 17, 4),
         .expected = "(-3 ± KK(17))/4"},
        {.name = "FormulaWithFactor", .written = FormulaRootsText(5, 2, 3, 6), .expected = "(5 ± 2 KK(3))/6"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(c.written, c.expected) << c.name;
    }
}

}  // namespace
}  // namespace quad
