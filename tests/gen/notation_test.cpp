// The line notation as it is written: headers, numbered lines and every answer form.
#include "notation/notation.h"

#include <gtest/gtest.h>

#include <string>

namespace quad {
namespace {

TEST(Notation, CardAndAnswerHeadersCarryTheNumberAndTheStampAsGiven) {
    EXPECT_EQ(CardHeader(7, "(14.12.2026 10:15:30)"), "Вариант 7. (14.12.2026 10:15:30)");
    // The stamp is full of the notation's own marks and still comes out as given; the writer
    // neither escapes nor drops them.
    EXPECT_EQ(AnswerHeader(9999, "(x^ KK(2) ±)"), "9999. (x^ KK(2) ±)");
    // With an empty stamp the space after the full stop remains.
    EXPECT_EQ(CardHeader(1, ""), "Вариант 1. ");
}

TEST(Notation, EquationLinesEndWithASemicolonAndTheLastWithAFullStop) {
    // The flag alone picks the end mark. The number plays no part in it, so a caller must pass
    // true for its last line.
    EXPECT_EQ(CardLine(1, "x^ - 4 = 0", false), "1) x^ - 4 = 0;");
    EXPECT_EQ(CardLine(8, "0 = 2x^", true), "8) 0 = 2x^.");
    EXPECT_EQ(CardLine(3, "", false), "3) ;");
}

TEST(Notation, AnswerLineJoinsNumberedAnswersWithSemicolons) {
    std::string line;
    // Each call adds to the end of line, so the calls must run in the order of the numbers. The
    // semicolon inside "-1; 0,5" belongs to that answer and parts its two roots.
    AppendAnswer(line, 1, "±2", false);
    AppendAnswer(line, 2, "корней нет", false);
    AppendAnswer(line, 3, "-1; 0,5", true);
    EXPECT_EQ(line, "1) ±2; 2) корней нет; 3) -1; 0,5.");
}

// A card whose equation k reads "ek" with a square, and whose answer k reads "ak".
Card NumberedCard() {
    Card card{.number = 12, .stamp = "(s ^)"};
    // Indices start at 0 and the printed numbers at 1, so equations[0] reads "e1x^" and prints
    // behind "1)".
    for (size_t k = 0; k < card.equations.size(); ++k) {
        card.equations[k] = "e" + std::to_string(k + 1) + "x^";
        card.answers[k] = "a" + std::to_string(k + 1);
    }
    return card;
}

TEST(Notation, WholeCardIsHeaderEightNumberedLinesAndAnEmptyLine) {
    const Card card = NumberedCard();
    // The header takes index 0, so equation k stands at index k and the empty line comes last.
    const auto lines = CardPaneLines(card);
    EXPECT_EQ(lines.front(), "Вариант 12. (s ^)");
    EXPECT_EQ(lines[1], "1) e1x^;");
    EXPECT_EQ(lines[8], "8) e8x^.");
    EXPECT_EQ(lines.back(), "");
    const auto answers = AnswerPaneLines(card);
    // All eight answers share one line, which leaves three lines for a card: header, answers,
    // empty line.
    EXPECT_EQ(answers[0], "12. (s ^)");
    EXPECT_EQ(answers[1], "1) a1; 2) a2; 3) a3; 4) a4; 5) a5; 6) a6; 7) a7; 8) a8.");
    EXPECT_EQ(answers[2], "");

    // Starts with text already in place to show that appending keeps it.
    std::string text = "before\n";
    AppendCardText(text, card);
    EXPECT_EQ(text,
              "before\nВариант 12. (s ^)\n1) e1x^;\n2) e2x^;\n3) e3x^;\n4) e4x^;\n5) e5x^;\n6) e6x^;\n7) "
              "e7x^;\n8) e8x^.\n\n");
    // The texts are the panes' lines, each ended by a line feed.
    std::string joined = "before\n";
    for (const std::string& line : lines) {
        joined += line + "\n";
    }
    EXPECT_EQ(text, joined);
    // Two appends in a row show that each block brings its own empty line and that nothing else
    // comes between cards.
    text.clear();
    AppendAnswersText(text, card);
    AppendAnswersText(text, card);
    EXPECT_EQ(text, "12. (s ^)\n" + answers[1] + "\n\n12. (s ^)\n" + answers[1] + "\n\n");
}

TEST(Notation, AnswerFormsInTheLineNotation) {
    // A factor of 1 and a denominator of 1 are left out: (1, 13, 1) gives "KK(13)", while (2, 3,
    // 3) gives "2 KK(3)/3". FormulaRootsText takes centre, factor, radicand and denominator, and
    // puts the numerator in parentheses because the bar covers both its terms.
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
