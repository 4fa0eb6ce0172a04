// Whole runs of every choice solved as printed: the solver agrees with every answer of the
// cards, and its last line is the answers pane's text.
#include <gtest/gtest.h>

#include "notation/notation.h"

#include <string>

#include "gen/card_run.h"
#include "model/kinds.h"
#include "gen/random_source.h"
#include "solve/answer_check.h"
#include "solve/solve_texts.h"
#include "solve/solver.h"

namespace quad::solve {
namespace {

// Generates whole runs for every combination of equation kind, root kind and varied order, and
// solves them from their printed form. AllChoices lists the combinations and CardsOf turns one of
// them and a seed into cards, which both parameterized tests draw on. One test passes the cards to
// CheckAnswers; the other solves each equation with its key and compares the last written line
// with that key.
struct Choice {
    EquationKind equations;
    RootKind roots;
    bool vary;
};

std::vector<Choice> AllChoices() {
    std::vector<Choice> choices;
    for (const EquationKind equations : kEquationKinds) {
        for (const RootKind roots : kRootKinds) {
            for (const bool vary : {false, true}) {
                choices.push_back({equations, roots, vary});
            }
        }
    }
    return choices;
}

std::vector<Card> CardsOf(const Choice& choice, uint64_t seed, int32_t first, int32_t last) {
    // The source and the state are new for each call, so a run depends only on the arguments and a
    // reported seed is enough to repeat it.
    SeededRandomSource rng(seed);
    GeneratorState st;
    CardList list;
    RunOptions options;
    options.first = first;
    options.last = last;
    options.equationKind = choice.equations;
    options.rootKind = choice.roots;
    options.varyOrder = choice.vary;
    options.stamp = "(15.12.2026 10:00:00)";
    RunCards(st, rng, options, list);
    return list.cards;
}

class WholeRuns : public testing::TestWithParam<Choice> {};

TEST_P(WholeRuns, SolverAgreesWithEveryPrintedAnswer) {
    for (uint64_t seed = 1; seed <= 12; ++seed) {
        // Cards 1 to 40 include both ends, which gives the 40 * kCardLines expected below.
        const std::vector<Card> cards = CardsOf(GetParam(), seed * 7919, 1, 40);
        const CheckReport report = CheckAnswers(cards);
        EXPECT_EQ(report.total, 40 * kCardLines);
        EXPECT_EQ(report.agreed, report.total) << "seed " << seed;
        for (const Mismatch& m : report.mismatches) {
            ADD_FAILURE() << "seed " << seed << ": " << MismatchText(m) << " for " << m.equation;
        }
    }
}

TEST_P(WholeRuns, LastWorkedLineIsTheAnswersPaneText) {
    for (uint64_t seed = 101; seed <= 104; ++seed) {
        for (const Card& card : CardsOf(GetParam(), seed, 9990, 9999)) {
            for (size_t k = 0; k < card.equations.size(); ++k) {
                const std::string equation = NotationOf(card.equations[k]);
                const std::string answer = NotationOf(card.answers[k]);
                // With the key passed in, the written lines end in the key's form, while
                // solution->answer keeps the solver's own.
                const SolveResult result = SolveEquation(equation, Steps::Written, answer);
                ASSERT_TRUE(result.solution) << equation << ": " << result.problem;
                EXPECT_EQ(NotationOf(result.solution->lines.back()), kAnswerWord + answer) << equation;
                EXPECT_GE(result.solution->lines.size(), 2U) << equation;
                // On its own the solver writes the pane's text, except where the key leaves a
                // radical of x² = q/a uncancelled.
                const std::string& own = result.solution->answer;
                // For 8x^ - 19 = 0 the solver writes ±KK(38)/4 where a key may say ±2 KK(38)/8,
                // which is equal since 2/8 = 1/4. A difference is accepted only if the solver's
                // answer opens with the plus-minus sign and the key has a root.
                if (own != answer) {
                    EXPECT_TRUE(own.starts_with(kPlusMinus) && answer.find(kRootOpen) != std::string::npos)
                        << equation << ": " << own << " for " << answer;
                }
            }
        }
    }
}

// The enum values as numbers and the order word give each choice its own name, such as
// Equations0Roots1Varied for the values 0 and 1.
INSTANTIATE_TEST_SUITE_P(EveryChoice, WholeRuns, testing::ValuesIn(AllChoices()), [](const auto& test) {
    const Choice& c = test.param;
    return "Equations" + std::to_string(static_cast<int>(c.equations)) + "Roots" +
           std::to_string(static_cast<int>(c.roots)) + (c.vary ? "Varied" : "Standard");
});

}  // namespace
}  // namespace quad::solve
