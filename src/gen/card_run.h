// The card run: seeds the counters, then writes every card of a range and its answers.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "gen/generator_state.h"
#include "gen/kinds.h"
#include "gen/notation.h"
#include "gen/random_source.h"

namespace quad {

// The card numbers a run may ask for.
inline constexpr int32_t kMinCard = 1;
inline constexpr int32_t kMaxCard = 9999;

struct RunOptions {
    int32_t first = 1;
    int32_t last = 1;
    // None when no button of the group is chosen: the state keeps the kind it had, and a
    // fresh state has none, which leaves the slots that need it empty.
    std::optional<EquationKind> equationKind;
    std::optional<RootKind> rootKind;
    bool varyOrder = false;
    // The run's time stamp, parentheses included: the same on every card.
    std::string stamp;
};

// Where a run's cards go: the window's panes, the command line, a test.
class RunSink {
public:
    virtual ~RunSink() = default;
    virtual void setProgressMaximum(int64_t maximum) = 0;
    virtual void setProgress(int64_t value) = 0;
    // Before the first card, the run's options: what a sink keeps is reserved once for the
    // run's CardCount rather than grown card by card.
    virtual void startRun(const RunOptions& /*options*/) {}
    // Card number begins: the counters stand as the card's header sees them, before the card's
    // own updates and draws.
    virtual void startCard(int32_t /*number*/) {}
    // A whole card, once it is made; its progress follows.
    virtual void appendCard(const Card& card) = 0;
    // The same card offered to be kept: a sink that keeps cards moves it away rather than
    // copying it; the run fills every field of it again for the next card.
    virtual void takeCard(Card&& card) { appendCard(card); }
};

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

// Keeps a run's cards whole, for what needs them after the run.
class CardList final : public RunSink {
public:
    void setProgressMaximum(int64_t) override {}
    void setProgress(int64_t) override {}
    void startRun(const RunOptions& options) override;
    void appendCard(const Card& card) override { cards.push_back(card); }
    void takeCard(Card&& card) override { cards.push_back(std::move(card)); }

    std::vector<Card> cards;
};

// How many cards a run of these options makes: none for a range that ends before it starts.
inline int64_t CardCount(const RunOptions& options) {
    return options.last >= options.first ? static_cast<int64_t>(options.last) - options.first + 1 : 0;
}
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
