// Short runs of every kind of equations, kind of roots and arrangement, for the properties that
// every line of real runs must have.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "gen/card_run.h"
#include "gen/generator_state.h"
#include "gen/random_source.h"
#include "support/kind_names.h"

namespace quad::test {

struct KindOfRun {
    // "Complete equations, Real roots, varied": which run a failure is about.
    std::string name;
    RunOptions options;
    std::vector<Card> cards;
};

// Cards 1..last of each of the 24 kinds of run, each from its own source seeded with seed.
inline std::vector<KindOfRun> EveryKindOfRun(int32_t last, uint64_t seed, const std::string& stamp) {
    std::vector<KindOfRun> runs;
    for (const EquationKind kind : kEquationKinds) {
        for (const RootKind roots : kRootKinds) {
            for (const bool vary : {false, true}) {
                KindOfRun run;
                run.name = std::string(NameOf(kind)) + " equations, " + NameOf(roots) + " roots" +
                           (vary ? ", varied" : "");
                run.options.first = 1;
                run.options.last = last;
                run.options.equationKind = kind;
                run.options.rootKind = roots;
                run.options.varyOrder = vary;
                run.options.stamp = stamp;
                SeededRandomSource rng(seed);
                GeneratorState st;
                CardList cards;
                RunCards(st, rng, run.options, cards);
                run.cards = std::move(cards.cards);
                runs.push_back(std::move(run));
            }
        }
    }
    return runs;
}

}  // namespace quad::test
