// A card run made on a thread of its own while the calling thread takes its cards.
#pragma once

#include "gen/card_run.h"

namespace quad {

// Runs RunCards(state, rng, options, ...) on a thread of its own and gives sink, on the calling
// thread, what the run gives, in its order: the progress (of several values in a row, only the
// last), its maximum, the start of the run and every card, to keep. Meanwhile the calling thread
// does with each card what sink does (showing, checking, writing it), so that a run takes about
// as long as making its cards or as the sink's work, whichever is longer, not both.
// The draws and the cards are those of RunCards on one thread. No startCard is given: the state
// it lets a sink watch is the other thread's until the run ends.
// Returns when the run has ended and sink has had all of it. What the run throws is thrown here
// after sink has had the cards made before; what sink throws ends the run first, then goes on.
void RunCardsBeside(GeneratorState& state, RandomSource& rng, const RunOptions& options, RunSink& sink);

}  // namespace quad
