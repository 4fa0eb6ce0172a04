// The line notation read back into text, raised squares, fractions and roots.
#include "notation/notation_read.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string_view>

#include "gen/card_run.h"
#include "gen/generator_state.h"
#include "gen/random_source.h"
#include "support/every_kind_of_run.h"
#include "support/piece_print.h"

namespace quad {

namespace {

using Kind = NotationPiece::Kind;
using Pieces = std::vector<NotationPiece>;

// Sets the fields one by one and leaves grouped at its default, which GRF then changes. The
// strings come by value and are moved on, so the short builders below can pass on their own
// arguments.
NotationPiece Piece(Kind kind, std::string text, std::string radicand, std::string den) {
    NotationPiece piece;
    piece.kind = kind;
    piece.text = std::move(text);
    piece.radicand = std::move(radicand);
    piece.denominator = std::move(den);
    return piece;
}
NotationPiece T(std::string text) { return Piece(Kind::Text, std::move(text), "", ""); }
// The raised two needs no text, as its kind says it all. This is why "x^" and "x2" can give equal
// pieces.
NotationPiece Two() { return Piece(Kind::RaisedTwo, "", "", ""); }
NotationPiece F(std::string num, std::string den) {
    return Piece(Kind::Fraction, std::move(num), "", std::move(den));
}
// A factor in front of a bare root is not part of this piece; it stays at the end of the text
// before it, as in T("5) 2"), R("3").
NotationPiece R(std::string radicand) { return Piece(Kind::Root, "", std::move(radicand), ""); }
// inner is what stands before the root in the numerator, spacing included: the "2 " of "2
// KK(3)/3", or a lone " " where there is no factor after a spaced sign.
NotationPiece RF(std::string inner, std::string radicand, std::string den) {
    return Piece(Kind::RootFraction, std::move(inner), std::move(radicand), std::move(den));
}
// (inner KK(radicand))/den: the numerator in parentheses.
NotationPiece GRF(std::string inner, std::string radicand, std::string den) {
    // The parentheses are kept as a flag and not as characters in inner. Without it, "(3 ±
    // KK(5))/2" and a fraction whose bar belongs to the root alone would give the same piece.
    NotationPiece piece = RF(std::move(inner), std::move(radicand), std::move(den));
    piece.grouped = true;
    return piece;
}

// One card line with the pieces it must be read into, in order from left to right.
struct ReadCase {
    // Becomes the last part of the test's name through the lambda of the suite, so it must be
    // unique there and made of letters, digits or underscores.
    const char* name;
    std::string line;
    Pieces pieces;
    // True for the line that names the card, which is kept as one text.
    bool header = false;
};

class CardLineReading : public testing::TestWithParam<ReadCase> {};

// Checks both directions: the line gives the expected pieces, and those pieces give the line
// again.
TEST_P(CardLineReading, GivesPiecesInOrder) {
    const ReadCardLine read = ReadCardNotation(GetParam().line);
    EXPECT_EQ(read.pieces, GetParam().pieces);
    EXPECT_EQ(read.header, GetParam().header);
    // Written back, the line comes back as it was, its square marked with "^".
    std::string squareMarked = GetParam().line;
    // Lines spelled with a plain 2 read as the same pieces as those with "^", so writing can't
    // tell them apart and uses "^". In "1) 3x2 - 5x = 0;" the find stops at index 4, and index 5,
    // the 2, becomes "^". A header is left alone because its text is never taken apart, and a line
    // that already has "x^" needs no change.
    if (const size_t shown = squareMarked.find("x2");
        !read.header && shown != std::string::npos && squareMarked.find("x^") == std::string::npos) {
        squareMarked[shown + 1] = '^';
    }
    EXPECT_EQ(NotationOfPieces(read.pieces, NotationLine::Card), squareMarked);
}

// The space between a whole part and its fraction is not in the pieces: "1 1/2" gives a text
// ending in "1" and then F("1", "2"), and the writer has to put the space back. The last two cases
// show when nothing is taken apart: in a header, even if its stamp holds marks, and in a line
// without a square, whose "1/2" stays text.
INSTANTIATE_TEST_SUITE_P(
    Forms, CardLineReading,
    testing::Values(ReadCase{.name = "CaretRaisesSquare",
                             .line = "1) 3x^ - 5x = 0;",
                             .pieces = {T("1) 3x"), Two(), T(" - 5x = 0;")},
                             .header = false},
                    ReadCase{.name = "ShownTwoRaisesSquare",
                             .line = "1) 3x2 - 5x = 0;",
                             .pieces = {T("1) 3x"), Two(), T(" - 5x = 0;")},
                             .header = false},
                    ReadCase{.name = "FractionAgainstSquare",
                             .line = "1) 2/3x^ - 5 = 0;",
                             .pieces = {T("1) "), F("2", "3"), T("x"), Two(), T(" - 5 = 0;")},
                             .header = false},
                    ReadCase{.name = "MixedNumberWholePartBesideFraction",
                             .line = "3) - 1 1/2x^ + 1/4 = 0;",
                             .pieces = {T("3) - 1"), F("1", "2"), T("x"), Two(), T(" + "), F("1", "4"),
                                        T(" = 0;")},
                             .header = false},
                    ReadCase{.name = "DecimalCommaStaysText",
                             .line = "5) 0,25x^ - 4x = 0.",
                             .pieces = {T("5) 0,25x"), Two(), T(" - 4x = 0.")},
                             .header = false},
                    ReadCase{.name = "SquareOnRightSide",
                             .line = "7) - 9 = - 4/9x^;",
                             .pieces = {T("7) - 9 = - "), F("4", "9"), T("x"), Two(), T(";")},
                             .header = false},
                    ReadCase{.name = "HeaderIsTextWhateverItsStampHolds",
                             .line = "Вариант 3. (x^ 1/2 KK(3))",
                             .pieces = {T("Вариант 3. (x^ 1/2 KK(3))")},
                             .header = true},
                    ReadCase{.name = "LineWithoutSquareIsText",
                             .line = "8) 1/2 = 0.",
                             .pieces = {T("8) 1/2 = 0.")},
                             .header = false}),
    [](const auto& p) { return std::string(p.param.name); });

// Like ReadCase but without a header flag, as ReadAnswerNotation returns pieces alone.
struct AnswerCase {
    const char* name;
    std::string line;
    Pieces pieces;
};

class AnswerReading : public testing::TestWithParam<AnswerCase> {};

TEST_P(AnswerReading, GivesPiecesInOrder) {
    const Pieces read = ReadAnswerNotation(GetParam().line);
    EXPECT_EQ(read, GetParam().pieces);
    // No respelling is needed here, unlike for card lines: the written text must equal the line
    // character for character.
    EXPECT_EQ(NotationOfPieces(read, NotationLine::Answers), GetParam().line);
}

// Spacing moves between pieces and has to come back right. "±2 KK(3)/3" gives a text ending in "±
// ", though the line has no space there, and "-1/2 ± KK(5)/2" gives a denominator "2 " that keeps
// the space behind it. A semicolon between two roots ends its text, so "-1/6; 2." closes with
// T(";") and T(" 2."). An answer without an end mark is still read.
INSTANTIATE_TEST_SUITE_P(
    Forms, AnswerReading,
    testing::Values(
        AnswerCase{.name = "PlusMinusWhole", .line = "1) ±7;", .pieces = {T("1) ±7;")}},
        AnswerCase{.name = "NoRoots", .line = "7) корней нет;", .pieces = {T("7) корней нет;")}},
        AnswerCase{.name = "Root", .line = "2) ±KK(13);", .pieces = {T("2) ±"), R("13"), T(";")}},
        AnswerCase{.name = "MultipleOfRoot", .line = "5) 2 KK(3);", .pieces = {T("5) 2"), R("3"), T(";")}},
        AnswerCase{.name = "WholeAndRoot", .line = "6) 3 ± KK(5).", .pieces = {T("6) 3 ± "), R("5"), T(".")}},
        AnswerCase{.name = "MultipleOfRootOverDenominator",
                   .line = "3) ±2 KK(3)/3;",
                   .pieces = {T("3) ± "), RF("2 ", "3", "3"), T(";")}},
        AnswerCase{.name = "RootInNumerator",
                   .line = "6) (3 ± KK(5))/2;",
                   .pieces = {T("6) "), GRF("3 ± ", "5", "2"), T(";")}},
        AnswerCase{.name = "FractionThenRootOverDenominator",
                   .line = "1) -1/2 ± KK(5)/2.",
                   .pieces = {T("1) - "), F("1", "2 "), T("± "), RF(" ", "5", "2"), T(".")}},
        AnswerCase{.name = "MixedNumberAfterSign",
                   .line = "4) ±1 2/3;",
                   .pieces = {T("4) ±1"), F("2", "3"), T(";")}},
        AnswerCase{.name = "TwoRootsWithNegativeFraction",
                   .line = "5) -1/6; 2.",
                   .pieces = {T("5) - "), F("1", "6"), T(";"), T(" 2.")}},
        AnswerCase{.name = "DecimalRoots", .line = "4) -2,5; 0,25;", .pieces = {T("4) -2,5;"), T(" 0,25;")}},
        AnswerCase{.name = "TailWithoutEnd", .line = "1) ±7", .pieces = {T("1) ±7")}}),
    [](const auto& p) { return std::string(p.param.name); });

// Text that is not the notation's own keeps every sign and bar; it is never turned into a
// fraction or root that says something else, and what is read writes back as text that reads
// the same.
class OtherTextReading : public testing::TestWithParam<AnswerCase> {};

// Uses the same reader and the same kind of case as above, but asks less of the way back.
TEST_P(OtherTextReading, KeepsWhatItCannotRead) {
    const Pieces read = ReadAnswerNotation(GetParam().line);
    EXPECT_EQ(read, GetParam().pieces);
    // Compares pieces with pieces, not text with text: the written form may be spaced differently
    // from the line, but reading it again must change nothing.
    EXPECT_EQ(ReadAnswerNotation(NotationOfPieces(read, NotationLine::Answers)), read);
}

// A bar makes a root fraction when it follows the root directly. In "KK(5)x/2" the x stands
// between, and in "KK(5))/2" a parenthesis that nothing opened, so both keep the root and leave
// the rest as text. A root that is never closed is no root. With "/- ,/" the parts on either side
// of a bar may be empty, and the pieces still come back the same.
INSTANTIATE_TEST_SUITE_P(
    NotNotation, OtherTextReading,
    testing::Values(AnswerCase{.name = "UnclosedRootIsText", .line = "2) KK(13;", .pieces = {T("2) KK(13;")}},
                    AnswerCase{.name = "SignInsideRadicandStaysThere",
                               .line = "1) ± KK(5 ±2)/2;",
                               .pieces = {T("1) ± "), RF(" ", "5 ±2", "2"), T(";")}},
                    AnswerCase{.name = "TextBetweenRootAndBarStays",
                               .line = "1) KK(5)x/2;",
                               .pieces = {T("1)"), R("5"), T("x/2;")}},
                    AnswerCase{.name = "RootsOwnParenthesisIsNoGroup",
                               .line = "1) KK(5))/2;",
                               .pieces = {T("1)"), R("5"), T(")/2;")}},
                    AnswerCase{.name = "MinusEndingADenominatorStaysThere",
                               .line = "/- ,/",
                               .pieces = {T(""), F("", "- "), T(""), F(",", ""), T("")}},
                    AnswerCase{.name = "EmptyRootBehindPlusMinus",
                               .line = "±KK()/",
                               .pieces = {T("± "), RF("", "", ""), T("")}},
                    AnswerCase{.name = "MinusBetweenWholeAndFractionStays",
                               .line = "1) 1-5/11;",
                               .pieces = {T("1) 1- "), F("5", "11"), T(";")}}),
    [](const auto& p) { return std::string(p.param.name); });

// Every line of real runs, of every kind, root kind and arrangement, is read into pieces that
// leave no mark of the notation in a text and that write back as the very line.
TEST(NotationRoundTrip, EveryLineOfEveryKindOfRunComesBackWhole) {
    // Goes through generated cards, so forms that the tables above do not list are read as well.
    for (const test::KindOfRun& kindOfRun : test::EveryKindOfRun(40, 20261215, "(15.12.2026 09:40:00)")) {
        const std::string& run = kindOfRun.name;
        // Looks at text pieces alone, since a mark left there means that a square, fraction or
        // root was missed. Both strings go into the message, so a failure names the run and the
        // line.
        const auto noMarkLeft = [&](const Pieces& pieces, const std::string& line) {
            for (const NotationPiece& piece : pieces) {
                if (piece.kind == Kind::Text) {
                    // find_first_of looks for either character, a bar or a caret, not for the two
                    // together.
                    EXPECT_EQ(piece.text.find_first_of("/^"), std::string::npos) << run << ": " << line;
                    EXPECT_EQ(piece.text.find("KK("), std::string::npos) << run << ": " << line;
                }
            }
        };
        // getline drops the line feed, so the reader gets bare lines like those in the tables
        // above.
        std::istringstream cards(CardsText(kindOfRun.cards));
        for (std::string line; std::getline(cards, line);) {
            const ReadCardLine read = ReadCardNotation(line);
            // A header's text may hold whatever its stamp holds, so marks are allowed there. The
            // way back is still checked below.
            if (!read.header) {
                noMarkLeft(read.pieces, line);
            }
            // Compared with the line itself, without the step from "x2" to "x^" used above:
            // generated lines have to be marked with "^" from the start.
            EXPECT_EQ(NotationOfPieces(read.pieces, NotationLine::Card), line) << run;
        }
        std::istringstream answers(AnswersText(kindOfRun.cards));
        for (std::string line; std::getline(answers, line);) {
            const Pieces read = ReadAnswerNotation(line);
            // The answer reader does not say which lines are headers, so the run's own stamp tells
            // them: a line that contains it may keep marks in its text.
            if (line.find(kindOfRun.options.stamp) == std::string::npos) {
                noMarkLeft(read, line);
            }
            // Stands outside the condition, so header lines must come back unchanged too.
            EXPECT_EQ(NotationOfPieces(read, NotationLine::Answers), line) << run;
        }
    }
}

}  // namespace
}  // namespace quad
