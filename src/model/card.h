// What a run is: the options it is asked for, the cards it makes, and where it hands them.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "model/formula.h"
#include "model/kinds.h"

namespace quad {

// Equations on a card, and answers on its answer line.
inline constexpr int kCardLines = 8;

// The card numbers a run may ask for.
inline constexpr int32_t kMinCard = 1;
inline constexpr int32_t kMaxCard = 9999;

// A whole card as the run made it: what the panes, the command line and the documents show.
struct Card {
    int32_t number = 0;
    // The run's time stamp, parentheses included.
    std::string stamp;
    // The equations and their answers in print order, without their "3) " and ";".
    std::array<Formula, kCardLines> equations{};
    std::array<Formula, kCardLines> answers{};
};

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

// How many cards a run of these options makes: none for a range that ends before it starts.
inline int64_t CardCount(const RunOptions& options) {
    return options.last >= options.first ? static_cast<int64_t>(options.last) - options.first + 1 : 0;
}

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

// Keeps a run's cards whole, for what needs them after the run.
class CardList final : public RunSink {
public:
    void setProgressMaximum(int64_t) override {}
    void setProgress(int64_t) override {}
    void startRun(const RunOptions& options) override {
        cards.reserve(cards.size() + static_cast<size_t>(CardCount(options)));
    }
    void appendCard(const Card& card) override { cards.push_back(card); }
    void takeCard(Card&& card) override { cards.push_back(std::move(card)); }

    std::vector<Card> cards;
};

}  // namespace quad
