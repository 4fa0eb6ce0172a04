// The documents' pieces made from drawn formulas: the same pieces the printed notation reads
// into, so that a document set from the values shows what the text files print.
#include "notation/formula_pieces.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "notation/notation.h"
#include "support/every_kind_of_run.h"
#include "support/piece_print.h"

namespace quad {

namespace {

using Kind = NotationPiece::Kind;

// Every equation and answer of real runs of every kind, root kind and arrangement, on cards near
// the start and far into a run: the pieces made from the formula are the pieces of its printed
// line read back, blanks, empty texts and denominators' tails included.
TEST(FormulaPieces, EqualTheReadingOfThePrintedLineForEveryKindOfRun) {
    for (const uint64_t seed : {20261218ULL, 7ULL}) {
        for (const test::KindOfRun& kindOfRun : test::EveryKindOfRun(60, seed, "(18.12.2026 08:30:00)")) {
            for (const Card& card : kindOfRun.cards) {
                const std::string where = kindOfRun.name + ", card " + std::to_string(card.number);
                for (int32_t k = 1; k <= kCardLines; ++k) {
                    const Formula line = CardLineFormula(k, card.equations[static_cast<size_t>(k - 1)], k == kCardLines);
                    ASSERT_EQ(CardLinePieces(line), ReadCardNotation(NotationOf(line)).pieces)
                        << where << ": " << NotationOf(line);
                    const Formula& answer = card.answers[static_cast<size_t>(k - 1)];
                    ASSERT_EQ(AnswerPieces(answer), ReadAnswerNotation(NotationOf(answer)))
                        << where << ": " << NotationOf(answer);
                }
                const Formula answers = AnswerLineFormula(card);
                ASSERT_EQ(NotationOf(answers), AnswerPaneLines(card)[1]) << where;
                ASSERT_EQ(AnswerPieces(answers), ReadAnswerNotation(NotationOf(answers))) << where;
                const std::vector<ReadCardLine> lines = CardDocumentLines(card);
                const auto panes = CardPaneLines(card);
                ASSERT_EQ(lines.size(), panes.size());
                for (size_t i = 0; i < lines.size(); ++i) {
                    const ReadCardLine read = ReadCardNotation(panes[i]);
                    EXPECT_EQ(lines[i].header, read.header) << where;
                    EXPECT_EQ(lines[i].pieces, read.pieces) << where << ": " << panes[i];
                }
            }
        }
    }
}

// The forms the generators write, made by hand: each is written as the notation writes it, and
// its pieces build up what the reader builds up.
struct FormCase {
    const char* name;
    Formula formula;
    const char* written;
};

class FormulaForms : public testing::TestWithParam<FormCase> {};

TEST_P(FormulaForms, WriteAndSetAsTheNotationDoes) {
    const FormCase& c = GetParam();
    EXPECT_EQ(NotationOf(c.formula), c.written);
    EXPECT_EQ(AnswerPieces(c.formula), ReadAnswerNotation(c.written));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, FormulaForms,
    testing::Values(
        FormCase{"NoRoots", NoRealRootsFormula(), "корней нет"},
        FormCase{"NegativeFraction", TwoRootsFormula(Formula().fraction(true, 0, 1, 6), WholeFormula(2)), "-1/6; 2"},
        FormCase{"Mixed", PlusMinusFormula(Formula().fraction(false, 1, 3, 7)), "±1 3/7"},
        FormCase{"RootOverDenominator", PlusMinusFormula(RadicalFormula(2, 3, 3)), "±2 KK(3)/3"},
        FormCase{"BareRoot", PlusMinusFormula(RadicalFormula(1, 13, 1)), "±KK(13)"},
        FormCase{"FractionCentre", CentrePlusMinusFormula(Formula().fraction(true, 0, 1, 2), RadicalFormula(1, 5, 2)),
                 "-1/2 ± KK(5)/2"},
        FormCase{"FractionCentreWholeRoot", CentrePlusMinusFormula(Formula().fraction(false, 1, 1, 3), RadicalFormula(2, 7, 1)),
                 "1 1/3 ± 2 KK(7)"},
        FormCase{"DecimalCentre", CentrePlusMinusFormula(Formula("0,5"), RadicalFormula(1, 5, 2)), "0,5 ± KK(5)/2"},
        FormCase{"ByTheFormula", FormulaRootsFormula(-3, 2, 17, 4), "(-3 ± 2 KK(17))/4"}),
    [](const testing::TestParamInfo<FormCase>& param) { return std::string(param.param.name); });

// A piece where no answer of the notation has one is kept as its notation, never dropped.
TEST(FormulaPieces, NothingOfAnOddAnswerIsLost) {
    const Formula odd = PlusMinusFormula(RadicalFormula(1, 5, 1)).text(" + ").fraction(false, 0, 1, 2);
    std::string shown;
    for (const NotationPiece& piece : AnswerPieces(odd)) {
        shown += piece.text + piece.radicand + piece.denominator;
    }
    EXPECT_NE(shown.find("1/2"), std::string::npos) << shown;
}

// Text nobody drew (a card read back from a file) is set as it stands.
TEST(FormulaPieces, TextNobodyDrewIsSetAsItStands) {
    const Formula read("1/2x^ - 4 = 0");
    const std::vector<NotationPiece> pieces = CardLinePieces(CardLineFormula(1, read, false));
    ASSERT_EQ(pieces.size(), 1U);
    EXPECT_EQ(pieces[0].kind, Kind::Text);
    EXPECT_EQ(pieces[0].text, "1) 1/2x^ - 4 = 0;");
}

}  // namespace
}  // namespace quad
