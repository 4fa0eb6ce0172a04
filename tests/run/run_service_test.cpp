// The one run of every front: the draws of the series, every answer checked, on either thread.
#include "run/run_service.h"

#include <gtest/gtest.h>

#include "gen/card_run.h"
#include "gen/generator_state.h"
#include "gen/random_source.h"
#include "notation/notation.h"
#include "run/front_texts.h"

namespace quad {
namespace {

// Checks how a run is planned and then carried out. PlanOf turns a request into a plan and calls
// its two sources only for a series or time the request lacks; MakeCheckedRun fills panes from a
// plan and returns the report on the answers. The second test holds those panes against RunCards
// driven directly by the same series, and the last takes a hand-made report with one mismatch to
// the lines shown for it.
TEST(RunPlan, AsksForASeriesAndTheTimeOnlyWhenTheRequestHasNone) {
    RunRequest given;
    given.series = 42;
    given.titleGiven = true;
    given.options.stamp = "8А";
    // Both sources fail the test when called, so a needless draw or clock reading shows even if
    // its result is dropped.
    const RunPlan kept = PlanOf(
        given, [] { ADD_FAILURE() << "a series was drawn"; return uint64_t{0}; },
        [] { ADD_FAILURE() << "the clock was read"; return std::string(); });
    EXPECT_EQ(kept.series, 42U);
    EXPECT_EQ(kept.options.stamp, "8А");

    const RunPlan filled = PlanOf(RunRequest{}, [] { return uint64_t{7}; }, [] { return std::string("(now)"); });
    EXPECT_EQ(filled.series, 7U);
    EXPECT_EQ(filled.options.stamp, "(now)");
}

TEST(CheckedRun, GivesTheSeriesCardsCheckedOnEitherThread) {
    const RunPlan plan{.options = {.first = 3,
                                   .last = 40,
                                   .equationKind = EquationKind::AllKinds,
                                   .rootKind = RootKind::Real,
                                   .varyOrder = true,
                                   .stamp = "(S)"},
                       .series = 20261218};
    // The cards of the series as the generator makes them alone.
    SeededRandomSource rng(plan.series);
    GeneratorState state;
    TextPanes direct;
    RunCards(state, rng, plan.options, direct);

    for (const RunThread thread : {RunThread::Caller, RunThread::Beside}) {
        TextPanes panes;
        const solve::CheckReport report = MakeCheckedRun(plan, panes, thread);
        EXPECT_EQ(panes.cards, direct.cards);
        EXPECT_EQ(panes.answers, direct.answers);
        // Cards 3 to 40, both ends included, are 38 cards; with 8 equations each that makes the
        // 304 in the text below.
        EXPECT_EQ(report.total, 38 * kCardLines);
        EXPECT_EQ(report.agreed, report.total);
        EXPECT_TRUE(report.mismatches.empty());
        EXPECT_EQ(solve::CheckedText(report), "Ответы проверены: 304 из 304");
    }
}

TEST(CheckedRun, ADisagreementSaysNothingLeavesAndNamesEachEquation) {
    solve::CheckReport report{.agreed = 7, .total = 8};
    report.mismatches.push_back(
        {.card = 12, .line = 5, .equation = "x^ - 4 = 0", .printed = "±3", .solved = "±2"});
    const std::vector<std::string> lines = DisagreementLines(report);
    // The indexes below need both lines, so a wrong count has to stop the test here.
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0], texts::kKeyDisagrees);
    EXPECT_EQ(lines[1], solve::MismatchText(report.mismatches[0]));
    EXPECT_NE(lines[1].find("Вариант 12, уравнение 5"), std::string::npos);
}

}  // namespace
}  // namespace quad
