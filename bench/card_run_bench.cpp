// A full run of 9999 cards for every kind of equation, kind of root and arrangement: its time,
// the draws per card and the most that any single equation needed, and how the time compares
// with the bare cost of the same number of draws.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <ctime>
#include <string>

#include "bench_runs.h"
#include "gen/card_run.h"

namespace {

using quad::bench::AllCombinations;
using quad::bench::BareDrawSeconds;
using quad::bench::kCards;
using quad::bench::Options;
using quad::bench::ThreadSeconds;

// Counts the draws of each slot. The schedule steps altSlot once before every slot, and the
// run sets cardNumber before every card, so the draws between two changes of altSlot belong to
// one equation; those of the card's own set-up (order, counters) are left out.
class SlotDrawCounter final : public quad::RandomSource {
public:
    SlotDrawCounter(quad::RandomSource& inner, const quad::GeneratorState& st) : m_inner(inner), m_st(st) {}

    int32_t RandomBelow(int32_t n) override {
        if (m_st.card.cardNumber != m_card) {
            finishSegment();
            m_card = m_st.card.cardNumber;
            m_slot = m_st.counters.altSlot;
            m_inSlot = false;
        } else if (m_st.counters.altSlot != m_slot) {
            finishSegment();
            m_slot = m_st.counters.altSlot;
            m_inSlot = true;
        }
        ++m_count;
        ++m_total;
        return m_inner.RandomBelow(n);
    }

    int64_t total() const { return m_total; }

    // The largest count of one equation so far, the last one included.
    int64_t maxPerEquation() {
        finishSegment();
        return m_max;
    }

private:
    void finishSegment() {
        if (m_inSlot) {
            m_max = std::max(m_max, m_count);
        }
        m_count = 0;
    }

    quad::RandomSource& m_inner;
    const quad::GeneratorState& m_st;
    int32_t m_card = -1;
    int32_t m_slot = 0;
    bool m_inSlot = false;
    int64_t m_count = 0;
    int64_t m_max = 0;
    int64_t m_total = 0;
};

// Arguments: equation kind 1..4, root kind 1..3, varied records 0 or 1. Every iteration runs
// the same seed, so one counted run gives the draws of all; the reported time is the run's,
// and the ratio compares it with the bare cost of as many draws measured alongside.
void BM_FullRun(benchmark::State& state) {
    const quad::RunOptions options = Options(state);
    constexpr uint64_t kSeed = 1;
    int64_t maxDraws = 0;
    int64_t draws = 0;
    {
        quad::SeededRandomSource source(kSeed);
        quad::GeneratorState st;
        SlotDrawCounter counter(source, st);
        quad::TextPanes panes;
        quad::RunCards(st, counter, options, panes);
        maxDraws = counter.maxPerEquation();
        draws = counter.total();
    }
    double runSeconds = 0;
    double bareSeconds = 0;
    for (auto _ : state) {
        quad::SeededRandomSource source(kSeed);
        quad::GeneratorState st;
        quad::TextPanes panes;
        const double start = ThreadSeconds();
        quad::RunCards(st, source, options, panes);
        const double seconds = ThreadSeconds() - start;
        benchmark::DoNotOptimize(panes.answers.data());
        state.SetIterationTime(seconds);
        runSeconds += seconds;
        bareSeconds += BareDrawSeconds(draws, kSeed);
    }
    const auto iterations = static_cast<double>(state.iterations());
    state.counters["draws_per_card"] = static_cast<double>(draws) / kCards;
    state.counters["max_draws_per_equation"] = static_cast<double>(maxDraws);
    state.counters["bare_draws_ms"] = bareSeconds / iterations * 1e3;
    state.counters["ratio_to_draws"] = runSeconds / bareSeconds;
}

// Arguments as BM_FullRun. The cost of writing a finished run's cards into the two panes'
// texts, apart from the cost of making them.
void BM_CardTexts(benchmark::State& state) {
    quad::SeededRandomSource source(1);
    quad::GeneratorState st;
    quad::CardList run;
    quad::RunCards(st, source, Options(state), run);
    size_t bytes = 0;
    for (auto _ : state) {
        std::string cards;
        std::string answers;
        for (const quad::Card& card : run.cards) {
            quad::AppendCardText(cards, card);
            quad::AppendAnswersText(answers, card);
        }
        benchmark::DoNotOptimize(cards.data());
        benchmark::DoNotOptimize(answers.data());
        bytes = cards.size() + answers.size();
    }
    state.SetBytesProcessed(static_cast<int64_t>(bytes * state.iterations()));
}

BENCHMARK(BM_FullRun)
    ->Apply(AllCombinations)
    ->ArgNames({"kind", "roots", "vary"})
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

BENCHMARK(BM_CardTexts)
    ->Apply(AllCombinations)
    ->ArgNames({"kind", "roots", "vary"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
