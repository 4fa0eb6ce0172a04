// The check of every answer against the solution of its printed equation, timed against the
// run that makes the cards and their two texts, as every front end does: for 9999 cards of
// every choice the check may add at most half of the run's time (check_to_run <= 0.5), so that
// it is always on. check_to_cards compares it with making the cards alone. The solutions text is
// timed apart, as it is written only when asked for.
#include <benchmark/benchmark.h>

#include <ctime>
#include <string>

#include "bench_runs.h"
#include "gen/card_run.h"
#include "solve/answer_check.h"
#include "solve/solution_text.h"

namespace {

using quad::bench::AllCombinations;
using quad::bench::kCards;
using quad::bench::Options;
using quad::bench::ThreadSeconds;

// Arguments: equation kind 1..4, root kind 1..3, varied records 0 or 1. The reported time is
// the check's; check_to_run is its share of the run's own time, measured alongside.
void BM_CheckAnswers(benchmark::State& state) {
    double cardsSeconds = 0;
    double runSeconds = 0;
    double checkSeconds = 0;
    int64_t agreed = 0;
    for (auto _ : state) {
        quad::SeededRandomSource source(1);
        quad::GeneratorState st;
        quad::CardList run;
        const double start = ThreadSeconds();
        quad::RunCards(st, source, Options(state), run);
        const double made = ThreadSeconds();
        const std::string cards = quad::CardsText(run.cards);
        const std::string answers = quad::AnswersText(run.cards);
        const double written = ThreadSeconds();
        const quad::solve::CheckReport report = quad::solve::CheckAnswers(run.cards);
        const double checked = ThreadSeconds();
        benchmark::DoNotOptimize(cards.data());
        benchmark::DoNotOptimize(answers.data());
        agreed = report.agreed;
        state.SetIterationTime(checked - written);
        cardsSeconds += made - start;
        runSeconds += written - start;
        checkSeconds += checked - written;
    }
    state.counters["answers"] = static_cast<double>(agreed);
    state.counters["check_to_run"] = checkSeconds / runSeconds;
    state.counters["check_to_cards"] = checkSeconds / cardsSeconds;
}

// Arguments as BM_CheckAnswers: writing the worked solutions of a finished run.
void BM_SolutionsText(benchmark::State& state) {
    quad::SeededRandomSource source(1);
    quad::GeneratorState st;
    quad::CardList run;
    quad::RunCards(st, source, Options(state), run);
    size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = quad::solve::SolutionsText(run.cards);
        benchmark::DoNotOptimize(text.data());
        bytes = text.size();
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes * state.iterations()));
}

BENCHMARK(BM_CheckAnswers)
    ->Apply(AllCombinations)
    ->ArgNames({"kind", "roots", "vary"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_SolutionsText)->Args({4, 3, 1})->ArgNames({"kind", "roots", "vary"})->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
