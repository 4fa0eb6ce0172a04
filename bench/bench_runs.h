// What the run benchmarks share: 9999 cards of a combination named by the arguments (equation
// kind 1..4, root kind 1..3, varied records 0 or 1), timed by this thread's processor time so
// that other work on the machine counts as little as it can.
#pragma once

#include <benchmark/benchmark.h>

#include <cstdint>
#include <ctime>

#include "gen/card_run.h"
#include "gen/random_source.h"

namespace quad::bench {

inline constexpr int32_t kCards = 9999;

inline double ThreadSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The bare cost of `draws` draws through the same interface and wrapper the generators use,
// with bounds of the sizes their draws have (a coin, a digit, a numerator, a large number).
inline double BareDrawSeconds(int64_t draws, uint64_t seed) {
    SeededRandomSource source(seed);
    static constexpr int32_t kHighs[4] = {1, 9, 25, 100};
    int64_t sum = 0;
    const double start = ThreadSeconds();
    for (int64_t i = 0; i < draws; ++i) {
        sum += u(source, 0, kHighs[i & 3]);
    }
    const double seconds = ThreadSeconds() - start;
    benchmark::DoNotOptimize(sum);
    return seconds;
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
