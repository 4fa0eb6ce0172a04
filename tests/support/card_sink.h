// A run sink for tests that look at each card while its slots are still in the state.
#pragma once

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "gen/card_run.h"

namespace quad::test {

// Calls back whenever a card is complete, before the next card overwrites the slots.
class CardSink final : public RunSink {
public:
    explicit CardSink(std::function<void()> onCard) : m_onCard(std::move(onCard)) {}

    void setProgressMaximum(int64_t) override {}
    void setProgress(int64_t) override {}
    void appendCard(const Card&) override {
        ++cards;
        m_onCard();
    }

    int cards = 0;

private:
    std::function<void()> m_onCard;
};

}  // namespace quad::test
