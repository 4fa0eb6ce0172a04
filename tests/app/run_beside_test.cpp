// A run made on a thread of its own gives its sink what a run on one thread gives, and ends
// cleanly however either side fails.
#include "run/run_beside.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "gen/card_run.h"
#include "gen/generator_state.h"
#include "gen/random_source.h"

namespace quad::testing {
namespace {

// What a sink was given, in order, on the thread that gave it.
class RecordingSink final : public RunSink {
public:
    void setProgressMaximum(int64_t maximum) override { log.push_back("maximum " + std::to_string(maximum)); }
    // Progress stays out of the log, which is compared entry by entry, so how often the run
    // reports is left open.
    void setProgress(int64_t value) override {
        lastProgress = value;
        ++progressCalls;
    }
    void startRun(const RunOptions& options) override {
        log.push_back("start " + std::to_string(options.first));
    }
    // A card given by copy is stored like a moved one, but failAfter is tested in takeCard alone.
    void appendCard(const Card& card) override { cards.push_back(card); }
    void takeCard(Card&& card) override {
        // Tested before the card is stored, so with failAfter 40 the 41st call throws and exactly
        // 40 cards remain.
        if (cards.size() == failAfter) {
            throw std::runtime_error("the sink fails");
        }
        cards.push_back(std::move(card));
    }

    std::vector<std::string> log;
    std::vector<Card> cards;
    // Starts below any real progress, so a run that never reports can't pass for one that reports
    // 0.
    int64_t lastProgress = -1;
    int progressCalls = 0;
    size_t failAfter = SIZE_MAX;
};

// The seeded draws, through the virtual call, failing after a number of them.
class FailingSource final : public RandomSource {
public:
    FailingSource(uint64_t seed, int64_t draws) : m_source(seed), m_left(draws) {}
    int32_t RandomBelow(int32_t n) override {
        // The count is tested before it is lowered: with 2 draws left at the start, two calls
        // return numbers and the third throws.
        if (m_left-- == 0) {
            throw std::runtime_error("the source fails");
        }
        return m_source.RandomBelow(n);
    }

private:
    SeededRandomSource m_source;
    int64_t m_left;
};

// The stamp is fixed, so cards of separate runs can be compared stamp and all.
RunOptions Options(int32_t first, int32_t last, EquationKind kind, RootKind roots, bool vary) {
    return {.first = first,
            .last = last,
            .equationKind = kind,
            .rootKind = roots,
            .varyOrder = vary,
            .stamp = "(s)"};
}

bool SameCards(const std::vector<Card>& a, const std::vector<Card>& b) {
    // Comes first because the loop indexes b by the size of a.
    if (a.size() != b.size()) {
        return false;
    }
    for (size_t k = 0; k < a.size(); ++k) {
        if (a[k].number != b[k].number || a[k].stamp != b[k].stamp || a[k].equations != b[k].equations ||
            a[k].answers != b[k].answers) {
            return false;
        }
    }
    return true;
}

TEST(RunCardsBeside, GivesTheCardsAndProgressOfARunOnOneThread) {
    const struct {
        const char* name;
        RunOptions options;
    } cases[] = {
        {.name = "a long run of all kinds, many handovers",
         .options = Options(1, 300, EquationKind::AllKinds, RootKind::Real, true)},
        {.name = "one card", .options = Options(9999, 9999, EquationKind::Reduced, RootKind::Integer, false)},
        {.name = "a range that ends before it starts",
         .options = Options(5, 4, EquationKind::Complete, RootKind::Rational, false)},
    };
    for (const auto& c : cases) {
        // Each run has its own state and its own source of the same seed, so neither uses up the
        // other's draws.
        GeneratorState alone;
        SeededRandomSource aloneSource(77);
        CardList expected;
        RunCards(alone, aloneSource, c.options, expected);

        GeneratorState beside;
        SeededRandomSource besideSource(77);
        RecordingSink sink;
        RunCardsBeside(beside, besideSource, c.options, sink);

        EXPECT_TRUE(SameCards(sink.cards, expected.cards)) << c.name;
        // Eight steps a card: cards 1 to 300 give 2400, a single card 8.
        const int64_t maximum = 8 * CardCount(c.options);
        std::vector<std::string> log{"maximum " + std::to_string(maximum)};
        // With a maximum of 0 the sink must be told the maximum but no start.
        if (maximum > 0) {
            log.push_back("start " + std::to_string(c.options.first));
        }
        EXPECT_EQ(sink.log, log) << c.name;
        EXPECT_EQ(sink.lastProgress, maximum) << c.name;
        // The counters the run leaves are the run's: a next run goes on from them.
        EXPECT_EQ(beside.counters.altSlot, alone.counters.altSlot) << c.name;
        // One more draw from each source matches when both runs took equally many, so this would
        // reveal draws taken beyond the run's end.
        EXPECT_EQ(besideSource.RandomBelow(1000000), aloneSource.RandomBelow(1000000)) << c.name;
    }
}

TEST(RunCardsBeside, AFailingSinkEndsTheRunAndIsThrownToTheCaller) {
    GeneratorState state;
    SeededRandomSource source(5);
    RecordingSink sink;
    // Far fewer than the 9999 cards asked for, so the sink fails with most of the run still ahead.
    sink.failAfter = 40;
    EXPECT_THROW(
        RunCardsBeside(state, source, Options(1, 9999, EquationKind::AllKinds, RootKind::Real, true), sink),
        std::runtime_error);
    EXPECT_EQ(sink.cards.size(), 40U);
}

TEST(RunCardsBeside, AFailingRunGivesTheCardsMadeBeforeAndIsThrownToTheCaller) {
    GeneratorState state;
    // Passes on the same draws as a plain source of seed 5 until the 20001st, which throws.
    FailingSource source(5, 20000);
    RecordingSink sink;
    try {
        RunCardsBeside(state, source, Options(1, 9999, EquationKind::Incomplete, RootKind::Integer, false),
                       sink);
        ADD_FAILURE() << "the run's failure was not thrown";
    } catch (const std::runtime_error& failure) {
        // The text tells the source's own failure from any other runtime_error.
        EXPECT_STREQ(failure.what(), "the source fails");
    }
    GeneratorState alone;
    SeededRandomSource aloneSource(5);
    CardList expected;
    // The reference run ends at the last card that arrived, since how many cards 20000 draws make
    // isn't fixed here. This relies on a card not depending on where its range ends.
    RunCards(alone, aloneSource,
             Options(1, static_cast<int32_t>(sink.cards.size()), EquationKind::Incomplete, RootKind::Integer,
                     false),
             expected);
    // Without a card the comparison below would hold for two empty lists and prove nothing.
    EXPECT_FALSE(sink.cards.empty());
    // Shows that the draws ran out before the range did.
    EXPECT_LT(sink.cards.size(), 9999U);
    EXPECT_TRUE(SameCards(sink.cards, expected.cards));
}

}  // namespace
}  // namespace quad::testing
