// A full run of 9999 cards for every kind of equation, kind of root and arrangement: cards per
// second, and the most draws that any single equation needed.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>

#include "gen/card_run.h"

namespace {

// Counts the draws of each slot. The schedule steps altSlot once before every slot, and the
// run sets cardNumber before every card, so the draws between two changes of altSlot belong to
// one equation; those of the card's own set-up (order, counters) are left out.
class SlotDrawCounter final : public quad::RandomSource {
public:
    SlotDrawCounter(quad::RandomSource& inner, const quad::GeneratorState& st) : m_inner(inner), m_st(st) {}

    int32_t RandomBelow(int32_t n) override {
        if (m_st.cardNumber != m_card) {
            finishSegment();
            m_card = m_st.cardNumber;
            m_slot = m_st.altSlot;
            m_inSlot = false;
        } else if (m_st.altSlot != m_slot) {
            finishSegment();
            m_slot = m_st.altSlot;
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

constexpr int32_t kCards = 9999;

// Arguments: equation kind 1..4, root kind 1..3, varied records 0 or 1.
void BM_FullRun(benchmark::State& state) {
    quad::RunOptions options;
    options.first = 1;
    options.last = kCards;
    options.equationKind = static_cast<int32_t>(state.range(0));
    options.rootKind = static_cast<int32_t>(state.range(1));
    options.varyOrder = state.range(2) != 0;
    options.stamp = "(15.12.2026 10:00:00)";
    uint64_t seed = 1;
    int64_t maxDraws = 0;
    int64_t totalDraws = 0;
    for (auto _ : state) {
        quad::SeededRandomSource source(seed++);
        quad::GeneratorState st;
        SlotDrawCounter counter(source, st);
        quad::TextPanes panes;
        quad::RunCards(st, counter, options, panes);
        benchmark::DoNotOptimize(panes.answers.data());
        maxDraws = std::max(maxDraws, counter.maxPerEquation());
        totalDraws += counter.total();
    }
    state.counters["cards_per_s"] =
        benchmark::Counter(static_cast<double>(kCards), benchmark::Counter::kIsIterationInvariantRate);
    state.counters["max_draws_per_equation"] = static_cast<double>(maxDraws);
    state.counters["draws_per_card"] =
        benchmark::Counter(static_cast<double>(totalDraws) / kCards, benchmark::Counter::kAvgIterations);
}

void AllCombinations(benchmark::internal::Benchmark* b) {
    for (int64_t kind = 1; kind <= 4; ++kind) {
        for (int64_t roots = 1; roots <= 3; ++roots) {
            for (int64_t vary = 0; vary <= 1; ++vary) {
                b->Args({kind, roots, vary});
            }
        }
    }
}

BENCHMARK(BM_FullRun)
    ->Apply(AllCombinations)
    ->ArgNames({"kind", "roots", "vary"})
    ->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
