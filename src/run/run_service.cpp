// The one run of every front.
#include "run/run_service.h"

#include "gen/card_run.h"
#include "gen/generator_state.h"
#include "gen/random_source.h"
#include "run/front_texts.h"
#include "solve/solution_text.h"
#ifndef __EMSCRIPTEN__
#include "run/run_beside.h"
#endif

namespace quad {

RunPlan PlanOf(const RunRequest& request, const std::function<uint64_t()>& newSeries,
               const std::function<std::string()>& now) {
    // Presence decides, not value: a request naming series 0 keeps it, and newSeries is not
    // called.
    RunPlan plan{.options = request.options, .series = request.series ? *request.series : newSeries(),
                 .key = request.key};
    if (!request.titleGiven) {
        plan.options.stamp = now();
    }
    return plan;
}

solve::CheckReport MakeCheckedRun(const RunPlan& plan, RunSink& sink, [[maybe_unused]] RunThread thread) {
    // Source and state start fresh on each call, so no draw depends on an earlier run.
    SeededRandomSource rng(plan.series);
    GeneratorState state;
    solve::CheckingSink checking(sink);
#ifndef __EMSCRIPTEN__
    if (thread == RunThread::Beside) {
        // The other thread works on state and rng while checking runs on this one; it is joined
        // before the call returns or throws, so these locals outlive it.
        RunCardsBeside(state, rng, plan.options, checking);
        return std::move(checking.report);
    }
#endif
    RunCards(state, rng, plan.options, checking);
    return std::move(checking.report);
}

std::vector<std::string> DisagreementLines(const solve::CheckReport& report) {
    // The heading comes first whatever the report holds: two mismatches give three lines, none
    // gives the heading alone.
    std::vector<std::string> lines{texts::kKeyDisagrees};
    for (const solve::Mismatch& mismatch : report.mismatches) {
        lines.push_back(solve::MismatchText(mismatch));
    }
    return lines;
}

std::vector<solve::CardSolutions> SolutionsOf(std::span<const Card> cards) { return solve::SolveCards(cards); }

}  // namespace quad
