// Lines of worked solutions read into pieces: every raised 2, built-up fractions with whole
// numerators in parentheses, roots over denominators; and back to the same line.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "notation/notation_read.h"

namespace quad {
namespace {

using Kind = NotationPiece::Kind;
using Pieces = std::vector<NotationPiece>;

// The braces follow NotationPiece's member order, so kind, text, radicand, den and grouped must
// stay in step with it. The short helpers below leave the members a kind has no use for empty.
NotationPiece P(Kind kind, std::string text, std::string radicand = {}, std::string den = {}, bool grouped = false) {
    return {kind, std::move(text), std::move(radicand), std::move(den), grouped};
}
NotationPiece T(std::string text) { return P(Kind::Text, std::move(text)); }
NotationPiece Two() { return P(Kind::RaisedTwo, ""); }
NotationPiece F(std::string num, std::string den) { return P(Kind::Fraction, std::move(num), "", std::move(den)); }
// Grouped records that the numerator stood in parentheses, which the piece's text leaves out: "(3
// - 1)/4" is GF("3 - 1", "4"). Without the flag the line could not be written back with them.
NotationPiece GF(std::string num, std::string den) {
    return P(Kind::Fraction, std::move(num), "", std::move(den), true);
}
NotationPiece R(std::string radicand) { return P(Kind::Root, "", std::move(radicand)); }
// Inner is what stands before the root in the numerator, trailing space included: "2 KK(38)/8" is
// RF("2 ", "38", "8", false).
NotationPiece RF(std::string inner, std::string radicand, std::string den, bool grouped) {
    return P(Kind::RootFraction, std::move(inner), std::move(radicand), std::move(den), grouped);
}

struct SolutionCase {
    const char* name;
    std::string line;
    Pieces pieces;
};

// The space between a whole number and its fraction or root belongs to no piece: "2 1/3x" gives
// "2", 1 over 3, "x", and "2 KK(3)" gives "2" and the root. Writing back has to supply that space
// again.
const SolutionCase kSolutionCases[] = {
    {.name = "SquaresOfANumberAndOfAParenthesis",
     .line = "D = b² - 4ac = (-3)^ - 4 · 2 · 1 = 9 - 8 = 1",
     .pieces = {T("D = b² - 4ac = (-3)"), Two(), T(" - 4 · 2 · 1 = 9 - 8 = 1")}},
    {.name = "EquationWithMixedNumber",
     .line = "Перенесём все члены в левую часть: 2 1/3x^ - x = 0",
     .pieces = {T("Перенесём все члены в левую часть: 2"), F("1", "3"), T("x"), Two(), T(" - x = 0")}},
    {.name = "GroupedNumerator",
     .line = "x₁ = (3 - 1)/4 = 0,5",
     .pieces = {T("x₁ = "), GF("3 - 1", "4"), T(" = 0,5")}},
    {.name = "FractionThenMixedNumber",
     .line = "x = 5/3 = 1 2/3",
     .pieces = {T("x = "), F("5", "3"), T(" = 1"), F("2", "3")}},
    {.name = "RootOfAFractionThenRootOverDenominator",
     .line = "x = ±KK(19/8) = ±2 KK(38)/8",
     .pieces = {T("x = ±"), R("19/8"), T(" = ±"), RF("2 ", "38", "8", false)}},
    {.name = "FormulaRoots",
     .line = "x = (-3 ± KK(17))/4",
     .pieces = {T("x = "), RF("-3 ± ", "17", "4", true)}},
    {.name = "FactorOfARoot",
     .line = "KK(12) = 2 KK(3)",
     .pieces = {R("12"), T(" = 2"), R("3")}},
    {.name = "ParenthesisThatIsNoFraction",
     .line = "x(3x - 5) = 0",
     .pieces = {T("x(3x - 5) = 0")}},
    {.name = "CaretAfterALetterStaysText",
     .line = "a^ = 1",
     .pieces = {T("a^ = 1")}},
};

class SolutionReading : public testing::TestWithParam<SolutionCase> {};

// Both directions start from the pieces actually read, so a wrong reading can fail the second
// check too.
TEST_P(SolutionReading, GivesPiecesAndWritesThemBack) {
    const Pieces read = ReadSolutionNotation(GetParam().line);
    EXPECT_EQ(read, GetParam().pieces);
    EXPECT_EQ(NotationOfPieces(read, NotationLine::Solution), GetParam().line);
}

// The case name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Lines, SolutionReading, testing::ValuesIn(kSolutionCases),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace quad
