// The one run of every front: the cards a request asks for, each answer checked against the
// solution of its printed equation as the card is made, and the worked solutions on demand.
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "model/card.h"
#include "model/sheet_setup.h"
#include "run/request.h"
#include "solve/answer_check.h"
#include "solve/solution_text.h"

namespace quad {

// A request made whole: the front has given it the series and the time stamp the teacher left
// to it. What the sheets of the run say about it comes with it.
struct RunPlan {
    RunOptions options;
    uint64_t series = 0;
    KeyLayout key = KeyLayout::Blocks;

    SheetSetup sheetSetup() const { return SheetSetup{.series = series, .run = options, .key = key}; }
};

// The plan of a request: a series drawn by newSeries where it names none, the stamp of now where
// it gives no title; neither is asked for when the request has it.
RunPlan PlanOf(const RunRequest& request, const std::function<uint64_t()>& newSeries,
               const std::function<std::string()>& now);

// Where the cards are made: on the caller's thread, or on a thread beside it while the caller's
// thread checks them and hands them to the sink (the window, which shows them as they come).
enum class RunThread { Caller, Beside };

// Makes the cards of plan and gives sink everything the run gives, each card checked before it
// is handed on. Every card is made and checked whatever the check finds; the report says what
// agreed, and a front offers nothing of a run whose report has a mismatch.
solve::CheckReport MakeCheckedRun(const RunPlan& plan, RunSink& sink, RunThread thread = RunThread::Caller);

// What a front says of a run whose key disagrees: that nothing of it can be saved or printed,
// then each disagreement on a line of its own.
std::vector<std::string> DisagreementLines(const solve::CheckReport& report);

// The worked solutions of the cards, made when a front asks for them: a long run's solutions
// cost more than its cards, and many teachers never look at them.
std::vector<solve::CardSolutions> SolutionsOf(std::span<const Card> cards);

}  // namespace quad
