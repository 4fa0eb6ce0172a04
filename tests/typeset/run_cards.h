// The cards of a real seeded run, as the sheets receive them.
#pragma once

#include <vector>

#include "gen/card_run.h"
#include "gen/generator_state.h"
#include "gen/random_source.h"

namespace quad::test {

inline std::vector<Card> RunCardsOf(EquationKind kind, RootKind roots, int32_t count, uint64_t seed = 7) {
    RunOptions options;
    options.first = 1;
    options.last = count;
    options.equationKind = kind;
    options.rootKind = roots;
    options.stamp = "(15.12.2026 10:00:00)";
    GeneratorState st;
    SeededRandomSource rng(seed);
    CardList run;
    RunCards(st, rng, options, run);
    return run.cards;
}

}  // namespace quad::test
