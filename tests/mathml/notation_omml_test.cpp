// The notation as Office Math: formulas built up where a textbook builds them, words and
// numbering as text between them.
#include "mathml/notation_omml.h"

#include <gtest/gtest.h>

#include <string>

#include "notation/notation_read.h"

namespace quad {
namespace {

// Short names for the elements, so that a table row reads like the line it sets.
std::string R(const std::string& t) { return "<m:r><m:t>" + t + "</m:t></m:r>"; }
// A text run outside the formula. Without xml:space="preserve" the blanks at its ends, as in "3) "
// or " или ", could be dropped by the reader of the XML.
std::string T(const std::string& t) { return "<w:r><w:t xml:space=\"preserve\">" + t + "</w:t></w:r>"; }
std::string Math(const std::string& m) { return "<m:oMath>" + m + "</m:oMath>"; }
// The base comes already marked up, so the same helper squares a lone x and a whole parenthesis
// such as (−6).
std::string Sq(const std::string& base) {
    return "<m:sSup><m:e>" + base + "</m:e><m:sup><m:r><m:t>2</m:t></m:r></m:sup></m:sSup>";
}
std::string Sub(const std::string& base, const std::string& below) {
    return "<m:sSub><m:e>" + base + "</m:e><m:sub>" + below + "</m:sub></m:sSub>";
}
std::string F(const std::string& a, const std::string& b) {
    return "<m:f><m:num>" + a + "</m:num><m:den>" + b + "</m:den></m:f>";
}
// The degree element stays in place but empty, and degHide keeps it from showing, which makes this
// a plain square root.
std::string Rad(const std::string& r) {
    return "<m:rad><m:radPr><m:degHide m:val=\"1\"/></m:radPr><m:deg/><m:e>" + r + "</m:e></m:rad>";
}
const std::string kX = R("x");

struct OmmlCase {
    const char* name;
    std::string line;
    std::string omml;
};

class CardLineOmmlTest : public testing::TestWithParam<OmmlCase> {};
// The label with its blank is expected as a text run ahead of the formula, so a number such as
// "3)" never becomes part of the mathematics.
TEST_P(CardLineOmmlTest, NumberIsTextEquationOneFormula) {
    EXPECT_EQ(CardLineOmml(ReadCardNotation(GetParam().line).pieces), GetParam().omml);
}
// Neighbouring plain characters share one run and lose their blanks: after the square, "- 4x = 0."
// becomes the single run "−4x=0.". A built-up piece breaks the run, which is why "+" stands alone
// between the square and the fraction 1/4, and why "−1" ends before the fraction 1/2.
INSTANTIATE_TEST_SUITE_P(
    Forms, CardLineOmmlTest,
    testing::Values(
        OmmlCase{.name = "MixedNumberFractionsAndSquare",
                 .line = "3) - 1 1/2x^ + 1/4 = 0;",
                 .omml = T("3) ") + Math(R("−1") + F(R("1"), R("2")) + Sq(kX) + R("+") + F(R("1"), R("4")) + R("=0;"))},
        OmmlCase{.name = "DecimalCommaInItsNumber",
                 .line = "5) 0,25x^ - 4x = 0.",
                 .omml = T("5) ") + Math(R("0,25") + Sq(kX) + R("−4x=0."))}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(AnswersOmml, EachNumberedAnswerIsAFormulaOfItsOwnAndWordsAreText) {
    const std::string line = "1) ±7; 2) ±KK(13); 3) (3 ± KK(5))/2; 4) корней нет.";
    // The blank between answers goes to the front of the next text run, giving " 2) ". The fourth
    // answer has no formula, so its label, words and full stop join in one run. The parentheses
    // around 3 ± KK(5) vanish into the numerator, and each ";" stays inside its formula.
    EXPECT_EQ(AnswersOmml(ReadAnswerNotation(line)),
              T("1) ") + Math(R("±7;")) + T(" 2) ") + Math(R("±") + Rad(R("13")) + R(";")) + T(" 3) ") +
                  Math(F(R("3±") + Rad(R("5")), R("2")) + R(";")) + T(" 4) корней нет."));
}

class SolutionLineOmmlTest : public testing::TestWithParam<OmmlCase> {};
TEST_P(SolutionLineOmmlTest, WordsBetweenFormulas) {
    EXPECT_EQ(SolutionLineOmml(ReadSolutionNotation(GetParam().line)), GetParam().omml);
}
// In a chain of equalities the first "=" stays inside the formula and the later ones become text
// between formulas: "x₁ = (-19 - 15)/2 = -17" gives x₁ with its fraction, then " = ", then −17.
// Both "k²" and "(-6)^" become superscripts, and the squared parenthesis keeps its brackets.
// Commas and words such as "или" split formulas and keep their blanks. A line of words alone gets
// no oMath, and "<" is written as an entity because the result is XML.
INSTANTIATE_TEST_SUITE_P(
    Forms, SolutionLineOmmlTest,
    testing::Values(
        OmmlCase{.name = "SubscriptsDotsAndASquaredParenthesis",
                 .line = "D₁ = k² - ac = (-6)^ - 4 · 9 = 36 - 36 = 0",
                 .omml = Math(Sub(R("D"), R("1")) + R("=") + Sq(R("k")) + R("−ac")) + T(" = ") +
                         Math(Sq(R("(−6)")) + R("−4·9")) + T(" = ") + Math(R("36−36")) + T(" = ") + Math(R("0"))},
        OmmlCase{.name = "CommaAndWordsAfterAFormula",
                 .line = "D₁ = 0, уравнение имеет один корень:",
                 .omml = Math(Sub(R("D"), R("1")) + R("=0")) + T(", уравнение имеет один корень:")},
        OmmlCase{.name = "WordsBetweenTwoFormulas",
                 .line = "x = 0 или x + 1880 = 0",
                 .omml = Math(R("x=0")) + T(" или ") + Math(R("x+1880=0"))},
        OmmlCase{.name = "EachCoefficientAFormula",
                 .line = "a = 1, b = 19, c = 34",
                 .omml = Math(R("a=1")) + T(", ") + Math(R("b=19")) + T(", ") + Math(R("c=34"))},
        OmmlCase{.name = "WordsAlone", .line = "Ответ: корней нет", .omml = T("Ответ: корней нет")},
        OmmlCase{.name = "RootsOfTheFormulaBuiltUp",
                 .line = "x₁ = (-19 - 15)/2 = -17",
                 .omml = Math(Sub(kX, R("1")) + R("=") + F(R("−19−15"), R("2"))) + T(" = ") + Math(R("−17"))},
        OmmlCase{.name = "MarksInTextEscaped",
                 .line = "Ответ: 0 < x",
                 .omml = T("Ответ: ") + Math(R("0&lt;x"))}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace quad
