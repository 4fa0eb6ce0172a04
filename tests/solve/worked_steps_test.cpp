// The worked solutions of real runs hold as mathematics: every equation a step writes has the
// roots of the card's equation, and every solution ends with the key.
#include <gtest/gtest.h>

#include <string>

#include "notation/notation.h"
#include "solve/equation_read.h"
#include "solve/solution_text.h"
#include "solve/solve_texts.h"
#include "solve/solver.h"
#include "support/every_kind_of_run.h"

namespace quad::solve {
namespace {

// The equation a step writes: the whole line, or what follows the words in front of it
// ("Умножим обе части на 6: 3x^ - 7x + 2 = 0").
std::string EquationOfStep(const std::string& step) {
    const size_t words = step.rfind(": ");
    return words == std::string::npos ? step : step.substr(words + 2);
}

TEST(WorkedSteps, EveryEquationWrittenHasTheRootsOfTheCard) {
    size_t checked = 0;
    for (const uint64_t seed : {20261218ULL, 5ULL, 99ULL}) {
        for (const test::KindOfRun& kindOfRun : test::EveryKindOfRun(30, seed, "(18.12.2026 08:30:00)")) {
            for (const Card& card : kindOfRun.cards) {
                const CardSolutions solutions = SolveCard(card);
                for (size_t k = 0; k < solutions.equations.size(); ++k) {
                    const std::string key = NotationOf(card.answers[k]);
                    const std::vector<Formula>& steps = solutions.equations[k].steps;
                    const std::string where = kindOfRun.name + ", card " + std::to_string(card.number) + ", " +
                                              NotationOf(card.equations[k]);
                    ASSERT_FALSE(steps.empty()) << where;
                    EXPECT_EQ(NotationOf(steps.back()), kAnswerWord + key) << where;
                    for (const Formula& step : steps) {
                        const std::string equation = EquationOfStep(NotationOf(step));
                        if (ReadEquation(equation).equation) {
                            ++checked;
                            EXPECT_TRUE(AnswerAgrees(equation, key)) << where << ": " << equation;
                        }
                    }
                }
            }
        }
    }
    // Most solutions write an equation of their own: the check above is not empty.
    EXPECT_GT(checked, 3000U);
}

}  // namespace
}  // namespace quad::solve
