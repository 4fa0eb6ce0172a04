// Worked solutions set from their values: every line's pieces are those its printed text reads
// into, so the sheets and the RTF show what the text files print, and nothing is read back.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "notation/formula_pieces.h"
#include "notation/notation.h"
#include "solve/solution_text.h"
#include "support/every_kind_of_run.h"
#include "support/piece_print.h"

namespace quad::solve {
namespace {

void ExpectPiecesOfEveryLine(const std::vector<CardSolutions>& solutions, const std::string& where) {
    for (const SolutionLine& line : SolutionDocumentLines(solutions)) {
        if (!line.header) {
            ASSERT_EQ(SolutionPieces(line.line), ReadSolutionNotation(NotationOf(line.line)))
                << where << ": " << line.line;
        }
    }
}

// Every method, every kind of roots and every way to the standard form that real runs take.
TEST(SolutionPieces, EqualTheReadingOfThePrintedLineForEveryKindOfRun) {
    for (const uint64_t seed : {20261218ULL, 11ULL}) {
        for (const test::KindOfRun& kindOfRun : test::EveryKindOfRun(40, seed, "(18.12.2026 08:30:00)")) {
            ExpectPiecesOfEveryLine(SolveCards(kindOfRun.cards), kindOfRun.name);
        }
    }
}

// Lines no run draws: equations that cannot be solved, a key that writes its roots another way
// than the solver, fractions the equation is divided by, roots of fractions, x² alone.
TEST(SolutionPieces, EqualTheReadingOfLinesNoRunDraws) {
    using F = Formula;
    const Card card{
        .number = 3,
        .stamp = "(18.12.2026 08:30:00)",
        .equations = {F("2x + 1 = 0"), F("8").square().text(" - 19 = 0"), F().square().text(" - 4 = 0"),
                      F().fraction(false, 0, 1, 2).square().text(" = 0"), F("3").square().text(" - 5 = 0"),
                      F().fraction(false, 2, 1, 3).square().text(" - 7x + 1 = x"), F("0 = - 5").square().text(" + 3x"),
                      F().square().text(" + ").fraction(false, 0, 1, 6).text("x - ").fraction(false, 0, 1, 3).text(" = 0")},
        .answers = {F("-0,5"), PlusMinusFormula(RadicalFormula(2, 38, 8)), F("-2; 2"), F("0"),
                    PlusMinusFormula(RadicalFormula(1, 15, 3)), FormulaRootsFormula(12, 1, 123, 7), F("0; 0,6"),
                    TwoRootsFormula(F().fraction(true, 0, 2, 3), F().fraction(false, 0, 1, 2))}};
    const std::vector<CardSolutions> solutions = {SolveCard(card)};
    ExpectPiecesOfEveryLine(solutions, "hand-made card");
    // The refusal names the x² it misses, raised as in the equations.
    ASSERT_EQ(solutions[0].equations[0].steps.size(), 1U);
    EXPECT_EQ(NotationOf(solutions[0].equations[0].steps[0]), "нет члена с x^");
    EXPECT_EQ(SolutionPieces(solutions[0].equations[0].steps[0]).back().kind, NotationPiece::Kind::RaisedTwo);
}

// The key as the card drew it ends the solution with its fractions built up, where the same
// key as text would be one piece.
TEST(SolutionPieces, TheAnswerLineSetsTheDrawnKey) {
    Card card{.number = 1, .stamp = "(18.12.2026 08:30:00)"};
    for (size_t k = 0; k < kCardLines; ++k) {
        card.equations[k] = Formula("3x^ - 2x - 1 = 0");
        card.answers[k] = Formula().fraction(true, 0, 1, 3).text("; 1");
    }
    const EquationSolution solution = SolveCard(card).equations[0];
    const std::vector<NotationPiece> last = SolutionPieces(solution.steps.back());
    EXPECT_EQ(NotationOf(solution.steps.back()), "Ответ: -1/3; 1");
    ASSERT_EQ(last.size(), 3U);
    EXPECT_EQ(last[1].kind, NotationPiece::Kind::Fraction);
}

}  // namespace
}  // namespace quad::solve
