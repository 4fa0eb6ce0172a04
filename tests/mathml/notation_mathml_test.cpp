// The notation as MathML: what each piece becomes, and every line of real runs typeset whole.
#include "mathml/notation_mathml.h"

#include <gtest/gtest.h>

#include "notation/formula_pieces.h"

#include <string>

#include "notation/notation.h"
#include "support/every_kind_of_run.h"

namespace quad {
namespace {

// Short names for the elements, so that a table row reads like the line it typesets.
const std::string kMath = "<math displaystyle=\"true\">";
const std::string kEnd = "</math>";
// The no-break space ends every numbering label, so an ordinary blank in an expected string would
// not compare equal to it.
const std::string kNb = "\u00A0";
std::string N(const std::string& n) { return "<mn>" + n + "</mn>"; }
std::string O(const std::string& o) { return "<mo>" + o + "</mo>"; }
// A sign that belongs to what follows it, as in "- 9" or "±7": both spaces are zero, while the
// same sign between two terms goes through O and keeps the operator's own spacing. Comparison is
// by exact text, so the order of the attributes counts.
std::string Tight(const std::string& o) { return "<mo form=\"prefix\" lspace=\"0\" rspace=\"0\">" + o + "</mo>"; }
std::string End(const std::string& p) { return "<mo lspace=\"0\">" + p + "</mo>"; }
// Takes the bare number and adds the parenthesis and the no-break space itself: "3" gives "3)" and
// the space inside one mtext.
std::string Label(const std::string& n) { return "<mtext>" + n + ")" + kNb + "</mtext>"; }
const std::string kX = "<mi>x</mi>";
const std::string kSquare = "<msup><mi>x</mi><mn>2</mn></msup>";
// An mfrac takes exactly two children, so each part gets an mrow even when it is a single number;
// a numerator such as 3 ± √5 then still counts as one child.
std::string Frac(const std::string& a, const std::string& b) {
    return "<mfrac><mrow>" + a + "</mrow><mrow>" + b + "</mrow></mfrac>";
}
std::string Sqrt(const std::string& r) { return "<msqrt><mrow>" + r + "</mrow></msqrt>"; }
// U+2212, while the lines to be read are typed with the ASCII hyphen; the test over whole runs
// relies on this difference when it looks for leftover hyphens.
const std::string kMinus = "\u2212";

// Serves both suites below. The name becomes the suffix of the test's name, so it must be unique
// within its suite and made of letters and digits.
struct LineCase {
    const char* name;
    std::string line;
    std::string mathml;
};

class CardLineMathMLTest : public testing::TestWithParam<LineCase> {};

// The line goes through the reader first, so a failure here may come from ReadCardNotation as well
// as from the typesetting.
TEST_P(CardLineMathMLTest, TypesetsAsATextbook) { EXPECT_EQ(CardLineMathML(ReadCardNotation(GetParam().line).pieces), GetParam().mathml); }

// In these lines "x^" stands for x squared. "- 1 1/2x^" gives a tight minus, the number 1, the
// fraction 1/2 right after it with no plus between, then the square. A minus is tight at the start
// of a side, after the label or after "=", and spaced between terms. The comma of "0,25" stays
// inside one mn, while the closing "." or ";" is a mark of its own.
INSTANTIATE_TEST_SUITE_P(
    Forms, CardLineMathMLTest,
    testing::Values(
        LineCase{.name = "BinaryMinusSpacedSquareRaised",
                 .line = "1) 3x^ - 5x = 0;",
                 .mathml = kMath + Label("1") + N("3") + kSquare + O(kMinus) + N("5") + kX + O("=") + N("0") + End(";") + kEnd},
        LineCase{.name = "LeadingMinusTightBeforeMixedNumber",
                 .line = "3) - 1 1/2x^ + 1/4 = 0;",
                 .mathml = kMath + Label("3") + Tight(kMinus) + N("1") + Frac(N("1"), N("2")) + kSquare + O("+") +
                           Frac(N("1"), N("4")) + O("=") + N("0") + End(";") + kEnd},
        LineCase{.name = "DecimalCommaInsideTheNumber",
                 .line = "5) 0,25x^ - 4x = 0.",
                 .mathml = kMath + Label("5") + N("0,25") + kSquare + O(kMinus) + N("4") + kX + O("=") + N("0") + End(".") + kEnd},
        LineCase{.name = "MinusAfterEqualsIsTight",
                 .line = "7) - 9 = - 4/9x^;",
                 .mathml = kMath + Label("7") + Tight(kMinus) + N("9") + O("=") + Tight(kMinus) + Frac(N("4"), N("9")) +
                           kSquare + End(";") + kEnd}),
    [](const auto& p) { return std::string(p.param.name); });

class AnswersMathMLTest : public testing::TestWithParam<LineCase> {};

TEST_P(AnswersMathMLTest, TypesetsEachAnswerAsOneFormula) { EXPECT_EQ(AnswersMathML(ReadAnswerNotation(GetParam().line)), GetParam().mathml); }

// KK(5) is the root of 5. In "(3 ± KK(5))/2" the fraction bar does the grouping, so the
// parentheses go. A semicolon alone does not end a formula: "4) -2,5; 0,25; 5) 2 KK(3)." gives
// two, the second starting at the label "5)", with one blank between them.
INSTANTIATE_TEST_SUITE_P(
    Forms, AnswersMathMLTest,
    testing::Values(
        LineCase{.name = "PlusMinusTightInFrontOfANumber",
                 .line = "1) ±7; 2) корней нет.",
                 .mathml = kMath + Label("1") + Tight("±") + N("7") + End(";") + kEnd + " " + kMath + Label("2") +
                           "<mtext>корней нет</mtext>" + End(".") + kEnd},
        LineCase{.name = "NegativeFractionAndRootOverDenominator",
                 .line = "1) -1/2 ± KK(5)/2.",
                 .mathml = kMath + Label("1") + Tight(kMinus) + Frac(N("1"), N("2")) + O("±") +
                           Frac(Sqrt(N("5")), N("2")) + End(".") + kEnd},
        LineCase{.name = "GroupedNumeratorLosesItsParentheses",
                 .line = "6) (3 ± KK(5))/2;",
                 .mathml = kMath + Label("6") + Frac(N("3") + O("±") + Sqrt(N("5")), N("2")) +
                           End(";") + kEnd},
        LineCase{.name = "TwoRootsOfOneAnswerStayTogether",
                 .line = "4) -2,5; 0,25; 5) 2 KK(3).",
                 .mathml = kMath + Label("4") + Tight(kMinus) + N("2,5") + End(";") + N("0,25") + End(";") + kEnd + " " +
                           kMath + Label("5") + N("2") + Sqrt(N("3")) + End(".") + kEnd}),
    [](const auto& p) { return std::string(p.param.name); });

// Counts matches that do not overlap, going on after the end of each. The sought text must not be
// empty, since the search would then never move forward.
size_t Count(const std::string& text, const std::string& what) {
    size_t count = 0;
    for (size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + what.size())) {
        ++count;
    }
    return count;
}

// Every line of real runs of every kind: each "^" one msup on x, no mark of the notation left,
// no hyphen for a minus, elements closed as opened, one formula per answer.
TEST(NotationMathML, EveryLineOfEveryKindOfRunIsTypesetWhole) {
    for (const test::KindOfRun& run : test::EveryKindOfRun(40, 20261215, "(S)")) {
        for (const Card& card : run.cards) {
            const auto lines = CardPaneLines(card);
            // Starts with the answers and gathers each equation's markup below, so the checks for
            // leftover marks and for closed elements cover the whole card at once.
            std::string all = AnswersMathML(AnswerPieces(AnswerLineFormula(card)));
            EXPECT_EQ(Count(all, "<math "), static_cast<size_t>(kCardLines)) << run.name << ": " << AnswerPaneLines(card)[1];
            // Counts from 1 because lines[i] belongs to equations[i - 1]: the pane has one line
            // ahead of the equations. Only the last equation gets true as the third argument.
            for (size_t i = 1; i <= static_cast<size_t>(kCardLines); ++i) {
                const auto k = static_cast<int32_t>(i);
                const std::string mathml =
                    CardLineMathML(CardLinePieces(CardLineFormula(k, card.equations[i - 1], k == kCardLines)));
                EXPECT_EQ(Count(mathml, kSquare), Count(lines[i], "^")) << run.name << ": " << lines[i];
                // Together with the check above this leaves no room for a square on anything but
                // x: both counts equal the number of "^", so each msup is the one in kSquare.
                EXPECT_EQ(Count(mathml, "<msup>"), Count(lines[i], "^")) << run.name << ": " << lines[i];
                all += mathml;
            }
            // The search runs over the markup too, so an attribute with a hyphen in its name or
            // value would also fail here.
            for (const char* mark : {"KK(", "^", "-"}) {
                EXPECT_EQ(all.find(mark), std::string::npos) << run.name << ": " << mark << " in " << all;
            }
            for (const char* element : {"math", "mfrac", "msqrt", "msup", "mrow", "mn", "mo", "mi", "mtext"}) {
                // An opening tag ends in ">" or, with attributes, goes on with a blank: O adds to
                // the first count and Tight to the second. Including that character keeps "<m"
                // names that start alike apart. Only the numbers are compared, not the nesting.
                EXPECT_EQ(Count(all, std::string("<") + element + ">") + Count(all, std::string("<") + element + " "),
                          Count(all, std::string("</") + element + ">"))
                    << run.name << ": " << element;
            }
        }
    }
}

}  // namespace
}  // namespace quad
