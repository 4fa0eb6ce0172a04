// The card run: seeds the counters, then writes every card of a range and its answers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gen/generator_state.h"
#include "model/card.h"
#include "model/kinds.h"
#include "notation/notation.h"
#include "gen/random_source.h"

namespace quad {

// Collects both panes as text, one "\n"-terminated line per pane line, "^" kept.
class TextPanes final : public RunSink {
public:
    void setProgressMaximum(int64_t maximum) override { progressMaximum = maximum; }
    void setProgress(int64_t value) override { progress = value; }
    void startRun(const RunOptions& options) override;
    void appendCard(const Card& card) override;

    std::string cards;
    std::string answers;
    int64_t progressMaximum = 0;
    int64_t progress = 0;
};

// Room for a run's cards text and answers text, reserved before the first card: more than the
// texts of any kind need on average, so that a long run never moves its text to grow it; a page
// of room never written is never touched.
size_t CardsTextReserve(const RunOptions& options);
size_t AnswersTextReserve(const RunOptions& options);
// Reserves room for bytes more in text. A long run's texts take megabytes, and the machine's
// small pages would each cost a fault as the text first reaches them: room that large is asked
// for in large pages where the system has them.
void ReserveText(std::string& text, size_t bytes);

// Seeds altZeroEq ... altMixed and decimalMode, drawing in their fixed order.
void SeedCounters(AlternationCounters& counters, RandomSource& rng);
// A random permutation of 1..8 into slotOrder.
void ShuffleOrder(CardSlots& card, RandomSource& rng);
// Empties the eight slot texts.
void ClearVariant(CardSlots& card);

// The whole run: draws from rng (seeded by the caller), writes to sink. The run holds its
// state whole; a sink may watch it between cards.
void RunCards(GeneratorState& st, RandomSource& rng, const RunOptions& options, RunSink& sink);

}  // namespace quad
