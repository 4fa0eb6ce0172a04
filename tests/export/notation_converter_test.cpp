// The card and answer notation reaches the word processor as the exact calls of the examples.
#include "export/notation_converter.h"

#include <gtest/gtest.h>

#include "support/notation_lines.h"

#include "recording_word.h"

namespace quad {
namespace {

using test::RecordingWord;
using Log = std::vector<std::string>;

// Shorthands for the calls the examples are written in.
const std::string kRaise = "Superscript=9999998";
// The calls that switch bold and italic off; -1 in place of 0 switches them on, as in the header
// example.
Log Plain() { return {"Bold=0", "Italic=0"}; }
// The brackets mark where the typed text begins and ends, so a blank at either edge counts in the
// comparison.
Log Typed(const std::string& text) { return {"Type ⟨" + text + "⟩"}; }
// A field takes two calls: a range is asked for first, then the field is added with its code. In
// the EQ codes below, \F is a fraction and \R a root.
Log Field(const std::string& code) { return {"Range", "Field " + code}; }
// The 2 is typed between two identical Superscript calls, and both have to be in the log.
Log Square() { return {kRaise, "Type ⟨2⟩", kRaise}; }
// Strings the pieces together in order, so that an example reads from left to right like the line
// it converts.
Log Join(std::initializer_list<Log> parts) {
    Log all;
    for (const Log& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

// Reads the line as card notation, converts it and returns the calls made. The recorder writes
// into log, which therefore has to be declared before it.
Log CardCalls(const std::string& line) {
    Log log;
    RecordingWord word(log);
    ConvertCardLine(word, ReadCardNotation(line));
    return log;
}

// The same for answers; one string may hold the answer to a numbered equation with several roots,
// parted by semicolons.
Log AnswerCalls(const std::string& answers) {
    Log log;
    RecordingWord word(log);
    ConvertAnswers(word, ReadAnswerNotation(answers));
    return log;
}

struct ConversionCase {
    const char* name;
    // Card notation in the first suite, answer notation in the second.
    std::string line;
    // The complete log expected, so one call too many fails as surely as a missing one.
    Log calls;
};

class CardLineConversion : public testing::TestWithParam<ConversionCase> {};

TEST_P(CardLineConversion, SendsExactCalls) { EXPECT_EQ(CardCalls(GetParam().line), GetParam().calls); }

// The rules these lines fix: bold and italic are set before anything is typed. Only the first x2
// gets a raised 2, so "2x2 = 3x2" keeps its second one as text. The whole part of a mixed number
// is typed and the blank after it dropped: "- 1 1/2x2" gives "- 1", the field for 1/2, "x" and the
// raised 2. A line without x2 is typed whole, its fractions included.
INSTANTIATE_TEST_SUITE_P(
    Examples, CardLineConversion,
    testing::Values(ConversionCase{"FractionBeforeSquare", "1) 2/3x2 - 5 = 0;",
                                   Join({Plain(), Typed("1) "), Field("EQ \\F(2;3)"), Typed("x"), Square(),
                                         Typed(" - 5 = 0;")})},
                    ConversionCase{"MixedNumberKeepsWholePartAndSecondFraction", "3) - 1 1/2x2 + 1/4 = 0;",
                                   Join({Plain(), Typed("3) - 1"), Field("EQ \\F(1;2)"), Typed("x"), Square(),
                                         Typed(" + "), Field("EQ \\F(1;4)"), Typed(" = 0;")})},
                    ConversionCase{"DecimalPassesUnchanged", "5) 0,25x2 - 4x = 0.",
                                   Join({Plain(), Typed("5) 0,25x"), Square(), Typed(" - 4x = 0.")})},
                    ConversionCase{"HeaderIsBoldItalicAndWhole",
                                   "Вариант 3. (15.12.2026 10:00:00)",
                                   {"Bold=-1", "Italic=-1", "Type ⟨Вариант 3. (15.12.2026 10:00:00)⟩"}},
                    ConversionCase{"EmptyLineTypedAsItStands", "", Join({Plain(), Typed("")})},
                    ConversionCase{"FractionOfXAfterSquare", "2) x2 - 1/6x - 2 1/3 = 0;",
                                   Join({Plain(), Typed("2) x"), Square(), Typed(" - "), Field("EQ \\F(1;6)"),
                                         Typed("x - 2"), Field("EQ \\F(1;3)"), Typed(" = 0;")})},
                    ConversionCase{"FractionEndsAtLineEnd", "4) 0 = x2 - 2/3.",
                                   Join({Plain(), Typed("4) 0 = x"), Square(), Typed(" - "),
                                         Field("EQ \\F(2;3)"), Typed(".")})},
                    ConversionCase{"OnlyFirstSquareRaised", "6) 2x2 = 3x2;",
                                   Join({Plain(), Typed("6) 2x"), Square(), Typed(" = 3x2;")})},
                    ConversionCase{"NegativeLeadingFractionOnRightSide", "7) - 9 = - 4/9x2;",
                                   Join({Plain(), Typed("7) - 9 = - "), Field("EQ \\F(4;9)"), Typed("x"),
                                         Square(), Typed(";")})},
                    ConversionCase{"LineWithoutSquareKeepsItsFractions", "8) 1/2 = 0.",
                                   Join({Plain(), Typed("8) 1/2 = 0.")})}),
    [](const auto& p) { return std::string(p.param.name); });

class AnswerConversion : public testing::TestWithParam<ConversionCase> {};

TEST_P(AnswerConversion, SendsExactCalls) { EXPECT_EQ(AnswerCalls(GetParam().line), GetParam().calls); }

// Answers are cut after each semicolon and every piece is typed on its own: "-7; 40;" gives "-7;"
// and " 40;". Blanks are part of the result: "-1/6" is typed as "- " before its fraction and
// "±KK(14)/3" as "± ", while "±2/3" and "-2 1/3" keep the sign tight. A root over a denominator
// becomes a root nested in a fraction, whereas a fraction followed by a root makes two fields.
INSTANTIATE_TEST_SUITE_P(
    Examples, AnswerConversion,
    testing::Values(
        ConversionCase{"PlainSegment", "1) ±7;", Typed("1) ±7;")},
        ConversionCase{"RootAfterSign", " 2) ±KK(13);",
                       Join({Typed(" 2) ±"), Field("EQ \\R(;13)"), Typed(";")})},
        ConversionCase{"MultipleOfRootOverDenominator", " 3) ±2 KK(3)/3;",
                       Join({Typed(" 3) ± "), Field("EQ \\F(2 \\R(;3);3)"), Typed(";")})},
        ConversionCase{"MixedNumberAfterSign", " 4) ±1 2/3;",
                       Join({Typed(" 4) ±1"), Field("EQ \\F(2;3)"), Typed(";")})},
        ConversionCase{"NegativeFractionThenSecondRoot", " 5) -1/6; 2;",
                       Join({Typed(" 5) - "), Field("EQ \\F(1;6)"), Typed(";"), Typed(" 2;")})},
        ConversionCase{"RootInNumerator", " 6) (3 ± KK(5))/2;",
                       Join({Typed(" 6) "), Field("EQ \\F(3 ± \\R(;5);2)"), Typed(";")})},
        ConversionCase{"NoRoots", " 7) корней нет;", Typed(" 7) корней нет;")},
        ConversionCase{"DecimalLastSegment", " 8) ±0,75.", Typed(" 8) ±0,75.")},
        ConversionCase{"TwoRootsCutAtSemicolon", "1) -7; 40;", Join({Typed("1) -7;"), Typed(" 40;")})},
        ConversionCase{"NegativeMixedNumberKeepsMinusAgainstWholePart", "2) -2 1/3; 0.",
                       Join({Typed("2) -2"), Field("EQ \\F(1;3)"), Typed(";"), Typed(" 0.")})},
        ConversionCase{"FractionAfterPlusMinus", "3) ±2/3;",
                       Join({Typed("3) ±"), Field("EQ \\F(2;3)"), Typed(";")})},
        ConversionCase{"DecimalRoots", "4) -2,5; 0,25;", Join({Typed("4) -2,5;"), Typed(" 0,25;")})},
        ConversionCase{"MultipleOfRootDropsBlank", "5) 2 KK(3); -2 KK(3);",
                       Join({Typed("5) 2"), Field("EQ \\R(;3)"), Typed(";"), Typed(" -2"),
                             Field("EQ \\R(;3)"), Typed(";")})},
        ConversionCase{"WholeAndRootKeepBlanks", "6) 3 ± KK(5).",
                       Join({Typed("6) 3 ± "), Field("EQ \\R(;5)"), Typed(".")})},
        ConversionCase{"RootOverDenominator", "7) ±KK(14)/3;",
                       Join({Typed("7) ± "), Field("EQ \\F(\\R(;14);3)"), Typed(";")})},
        ConversionCase{
            "FractionThenRoot", "8) 1/2 ± KK(3);",
            Join({Typed("8) "), Field("EQ \\F(1;2 )"), Typed("± "), Field("EQ \\R(;3)"), Typed(";")})},
        ConversionCase{"FractionThenRootOverDenominator", "1) -1/2 ± KK(5)/2.",
                       Join({Typed("1) - "), Field("EQ \\F(1;2 )"), Typed("± "), Field("EQ \\F( \\R(;5);2)"),
                             Typed(".")})},
        ConversionCase{"TailWithoutEndIsKept", "1) ±7", Typed("1) ±7")}),
    [](const auto& p) { return std::string(p.param.name); });

// Text that breaks the notation: the outcome is open, but every scan stays in its text and
// nothing typed is invented from outside it.
class BrokenNotation : public testing::TestWithParam<std::string> {};

// Each text goes through both converters, whichever notation it resembles.
TEST_P(BrokenNotation, StaysInsideItsText) {
    const std::string& text = GetParam();
    Log cards = CardCalls(text);
    Log answers = AnswerCalls(text);
    size_t typed = 0;
    for (const Log* log : {&cards, &answers}) {
        for (const std::string& line : *log) {
            if (line.rfind("Type ⟨", 0) == 0) {
                // Counts the bytes between the brackets by taking off the length of the empty
                // wrapper, 11 bytes in UTF-8.
                typed += line.size() - std::string("Type ⟨⟩").size();
            }
            // The field calls of the examples begin with "Field " and a code; an entry beginning
            // with "Field?" fails the test.
            EXPECT_EQ(line.rfind("Field?", 0), std::string::npos) << line;
        }
    }
    // Two conversions may each type the text once, with 8 bytes to spare: for "/" the limit is 2 *
    // 1 + 8 = 10.
    EXPECT_LE(typed, 2 * text.size() + 8);
}

// "\xC2" is the first byte of a two-byte character with the second one missing. The last text has
// a null byte inside, so its length of 5 is given explicitly; the literal is split after \0
// because "\02" would be read as a single character.
INSTANTIATE_TEST_SUITE_P(Edges, BrokenNotation,
                         testing::Values("/", "x2/", "/x2", "1/", "KK(", "KK(3", ")/2;", "±/", "(/)",
                                         "KK(1)/", "/KK(", "1/2 KK(3);", "±", "x2x2x2", "a/b/c/d.",
                                         "(KK(2)/3;", "\xC2", "±KK(±)/±;", "KK(/;", "  /  ;  .",
                                         std::string("1/\0"
                                                     "2;",
                                                     5)));

// AnswerLines keeps state between steps: a header is typed at once, the lines after it are
// collected, and an empty line converts what was collected. The steps must therefore come in
// order.
TEST(AnswerLines, HeaderTypedAndAnswerConvertedAtEmptyLine) {
    Log log;
    RecordingWord word(log);
    AnswerLines lines(word);
    const std::vector<std::string> pane = {"1. (t)", "1) ±7; 2) -1/6; 2.", "", "2. (t)", "1) 3.", ""};
    // Runs one step past the last line and passes an empty one there, so six lines make seven
    // steps.
    for (size_t i = 0; i <= pane.size(); ++i) {
        lines.step(i, test::AnswerDocumentLine(i < pane.size() ? pane[i] : std::string()));
    }
    // What follows every converted answer: two paragraph ends, then bold and italic on for the
    // next header.
    const Log paragraphEnds = {"Type ⟨\r⟩", "Type ⟨\r⟩", "Bold=-1", "Italic=-1"};
    // Holds a header on the same page as the paragraph after it; the answer switches this off
    // again for itself.
    const Log keepNext = {"KeepWithNext=-1"};
    const Log answerAlone = {"KeepWithNext=0"};
    const Log expected = Join({
        keepNext,
        Typed("1. (t)"),
        Typed("\r"),
        Plain(),  // header, in the style then in force
        Plain(),  // the answer line is only collected
        answerAlone,
        Typed("1) ±7;"),
        Typed(" 2) - "),
        Field("EQ \\F(1;6)"),
        Typed(";"),
        Typed(" 2."),
        paragraphEnds,
        keepNext,
        Typed("2. (t)"),
        Typed("\r"),
        Plain(),
        Plain(),
        answerAlone,
        Typed("1) 3."),
        paragraphEnds,
        // The extra pass over an empty line: nothing collected, two more paragraph ends.
        answerAlone,
        paragraphEnds,
    });
    EXPECT_EQ(log, expected);
}

TEST(AnswerLines, FirstLineTypedEvenWhenEmpty) {
    Log log;
    RecordingWord word(log);
    AnswerLines lines(word);
    lines.step(0, test::AnswerDocumentLine(""));
    lines.step(1, test::AnswerDocumentLine(""));
    EXPECT_EQ(log, Join({{"KeepWithNext=-1"},
                         Typed(""),
                         Typed("\r"),
                         {"KeepWithNext=0"},
                         Typed("\r"),
                         Typed("\r"),
                         {"Bold=-1", "Italic=-1"},
                         {"KeepWithNext=0"},
                         Typed("\r"),
                         Typed("\r"),
                         {"Bold=-1", "Italic=-1"}}));
}

TEST(AnswerLines, LinesAfterTheAnswerLineAreCollectedTogether) {
    Log log;
    RecordingWord word(log);
    AnswerLines lines(word);
    for (const auto& [i, line] :
         std::vector<std::pair<size_t, std::string>>{{0, "1. (t)"}, {1, "1) 1;"}, {2, " 2) 1/2."}, {3, ""}}) {
        lines.step(i, test::AnswerDocumentLine(line));
    }
    const Log expected = Join({Typed("1) 1;"),
                               Typed(" 2) "),
                               Field("EQ \\F(1;2)"),
                               Typed("."),
                               {"Type ⟨\r⟩", "Type ⟨\r⟩", "Bold=-1", "Italic=-1"}});
    // Fatal on failure, because the iterator arithmetic below would otherwise step back past the
    // beginning of the log.
    ASSERT_GE(log.size(), expected.size());
    // Only the tail is compared; the calls for the header are covered by the tests above.
    EXPECT_EQ(Log(log.end() - static_cast<std::ptrdiff_t>(expected.size()), log.end()), expected);
}

}  // namespace
}  // namespace quad
