// What the run benchmarks share: 9999 cards of a combination named by the arguments (equation
// kind 1..4, root kind 1..3, varied records 0 or 1), timed by this thread's processor time so
// that other work on the machine counts as little as it can.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <ctime>

#include "gen/card_run.h"

namespace quad::bench {

inline constexpr int32_t kCards = 9999;

inline double ThreadSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

inline RunOptions Options(const benchmark::State& state) {
    RunOptions options;
    options.first = 1;
    options.last = kCards;
    options.equationKind = kEquationKinds[static_cast<size_t>(state.range(0) - 1)];
    options.rootKind = kRootKinds[static_cast<size_t>(state.range(1) - 1)];
    options.varyOrder = state.range(2) != 0;
    options.stamp = "(15.12.2026 10:00:00)";
    return options;
}

inline void AllCombinations(benchmark::internal::Benchmark* b) {
    for (int64_t kind = 1; kind <= 4; ++kind) {
        for (int64_t roots = 1; roots <= 3; ++roots) {
            for (int64_t vary = 0; vary <= 1; ++vary) {
                b->Args({kind, roots, vary});
            }
        }
    }
}

}  // namespace quad::bench
