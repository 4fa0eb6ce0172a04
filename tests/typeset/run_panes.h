// The two panes of a real seeded run, line by line, as the sheets receive them.
#pragma once

#include <string>
#include <utility>
#include <vector>

#include "export/word_export.h"
#include "gen/card_run.h"
#include "gen/random_source.h"

namespace quad::test {

struct RunLines {
    std::vector<std::string> cards;
    std::vector<std::string> answers;
};

// kind 1..4 and roots 1..3 count along kEquationKinds and kRootKinds.
inline RunLines RunPaneLines(int32_t kind, int32_t roots, int32_t count, uint64_t seed = 7) {
    RunOptions options;
    options.first = 1;
    options.last = count;
    options.equationKind = kEquationKinds[static_cast<size_t>(kind - 1)];
    options.rootKind = kRootKinds[static_cast<size_t>(roots - 1)];
    options.stamp = "(15.12.2026 10:00:00)";
    GeneratorState st;
    SeededRandomSource rng(seed);
    TextPanes panes;
    RunCards(st, rng, options, panes);
    return {PaneLines(panes.cards), PaneLines(panes.answers)};
}

}  // namespace quad::test
