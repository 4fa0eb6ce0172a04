// The card run: seeding order, per-card counter updates, card layout and the empty range.
#include "gen/card_run.h"

#include <gtest/gtest.h>

#include <map>
#include <sstream>

#include "support/scripted_random.h"

namespace quad {
namespace {

using test::DrawScript;

// The fourteen seed draws in their fixed order, each with a distinct value.
DrawScript& SeedDraws(DrawScript& script) {
    // Each entry gives the low bound, the high bound and the value handed back. The same script is
    // returned, so the entries of the cards can be appended behind the seeds.
    return script
        .draw(1, 12, 5)  // altZeroEq
        .draw(1, 7, 3)   // altIncomplete
        .draw(0, 6, 4)   // altSlot
        .draw(0, 4, 2)   // altRootRange
        .draw(1, 8, 6)   // altNoRootsSigns
        .draw(0, 3, 3)   // decimalMode
        .draw(0, 3, 1)   // altRadicandForm
        .draw(0, 2, 2)   // altSigns
        .draw(0, 5, 5)   // altDenPattern
        .draw(0, 3, 2)   // altNoRootsForm
        .draw(0, 1, 1)   // altOrderA
        .draw(0, 1, 0)   // altOrderB
        .draw(0, 1, 1)   // altOrderC
        .draw(0, 3, 3);  // altMixed
}

// The draws of one card of equation kind 0 (no generator runs): the altZeroEq redraw at
// multiples of 12, the shuffle as given, and altDoubleRootSize.
void CardDraws(DrawScript& script, int32_t n, const std::vector<int32_t>& shuffle, int32_t zeroEq = 9) {
    // The redraw comes before the shuffle, so its entry has to stand first. For a card that is not
    // a multiple of 12 there is no such draw, and an entry here would push all later ones out of
    // step.
    if (n % 12 == 0) {
        script.draw(1, 12, zeroEq);
    }
    // One entry per value is enough only when the shuffle has no repeats: ShuffleOrder draws again
    // for a value already taken and would use up further entries.
    for (int32_t v : shuffle) {
        script.draw(1, 8, v);
    }
    // This is the last draw of a card, so the next card's entries can follow directly. Odd cards
    // get 1, even cards 0.
    script.draw(0, 1, n % 2);
}

// A permutation of 1 to 8, so the shuffle takes exactly eight draws and refuses none.
const std::vector<int32_t> kOrder = {3, 1, 8, 2, 7, 4, 6, 5};

TEST(CardRun, SeedsTheCountersInTheirFixedOrder) {
    DrawScript script;
    SeedDraws(script);
    auto rng = script.source();
    AlternationCounters counters;
    SeedCounters(counters, rng);
    // A bound is the number of values in the range, high minus low plus one: 1 to 12 gives 12, 0
    // to 6 gives 7, 0 to 1 gives 2. The list thus pins the order and the width of all fourteen
    // draws.
    EXPECT_EQ(rng.bounds(), (std::vector<int32_t>{12, 7, 7, 5, 8, 4, 4, 3, 6, 4, 2, 2, 2, 4}));
    EXPECT_EQ(counters.altZeroEq, 5);
    EXPECT_EQ(counters.altIncomplete, 3);
    EXPECT_EQ(counters.altSlot, 4);
    EXPECT_EQ(counters.altRootRange, 2);
    EXPECT_EQ(counters.altNoRootsSigns, 6);
    // The drawn number 3 becomes the enum value NotStepped, the state before the first advance.
    EXPECT_EQ(counters.decimalMode, DecimalMode::NotStepped);
    EXPECT_EQ(counters.altRadicandForm, 1);
    EXPECT_EQ(counters.altSigns, 2);
    EXPECT_EQ(counters.altDenPattern, 5);
    EXPECT_EQ(counters.altNoRootsForm, 2);
    EXPECT_EQ(counters.altOrderA, 1);
    EXPECT_EQ(counters.altOrderB, 0);
    EXPECT_EQ(counters.altOrderC, 1);
    EXPECT_EQ(counters.altMixed, 3);
}

// Eleven draws fill eight places: the second 4, the second 2 and the third 4 are refused, and the
// rest keep the order in which they came. The last place is drawn like the others, although 7 is
// the one value left by then.
TEST(CardRun, ShuffleRedrawsValuesAlreadyTaken) {
    auto rng = DrawScript()
                   .draw(1, 8, 4)
                   .draw(1, 8, 4)
                   .draw(1, 8, 2)
                   .draw(1, 8, 8)
                   .draw(1, 8, 2)
                   .draw(1, 8, 1)
                   .draw(1, 8, 3)
                   .draw(1, 8, 5)
                   .draw(1, 8, 4)
                   .draw(1, 8, 6)
                   .draw(1, 8, 7)
                   .source();
    CardSlots card;
    ShuffleOrder(card, rng);
    // Places count from 1, so index 0 of slotOrder is left out of the comparison.
    EXPECT_EQ(std::vector<int>(card.slotOrder.begin() + 1, card.slotOrder.end()),
              (std::vector<int>{4, 2, 8, 1, 3, 5, 6, 7}));
    EXPECT_EQ(rng.remaining(), 0u);
}

TEST(CardRun, OneCardHasHeaderEightNumberedLinesAndAnAnswerLine) {
    DrawScript script;
    SeedDraws(script);
    CardDraws(script, 7, kOrder);
    auto rng = script.source();
    GeneratorState st;
    TextPanes panes;
    RunOptions options;
    options.first = options.last = 7;
    options.stamp = "(14.12.2026 10:15:30)";
    RunCards(st, rng, options, panes);

    EXPECT_EQ(panes.cards,
              "Вариант 7. (14.12.2026 10:15:30)\n1) ;\n2) ;\n3) ;\n4) ;\n5) ;\n6) ;\n7) ;\n8) .\n\n");
    EXPECT_EQ(panes.answers, "7. (14.12.2026 10:15:30)\n1) ; 2) ; 3) ; 4) ; 5) ; 6) ; 7) ; 8) .\n\n");
    // Progress counts lines, not cards: one card makes eight steps.
    EXPECT_EQ(panes.progressMaximum, 8);
    EXPECT_EQ(panes.progress, 8);
    EXPECT_EQ(rng.remaining(), 0u);
}

// Watches the counters at each card's header, before that card's own updates.
class CounterWatch final : public RunSink {
public:
    // The watch keeps a reference because RunCards changes this very state while it runs, so the
    // state must outlive the watch.
    explicit CounterWatch(const GeneratorState& st) : m_st(st) {}
    void setProgressMaximum(int64_t) override {}
    void setProgress(int64_t) override {}
    // The push copies the counters, so an entry stays as it was at that header while the run moves
    // on.
    void startCard(int32_t) override { headers.push_back(m_st.counters); }
    void appendCard(const Card&) override {}
    std::vector<AlternationCounters> headers;

private:
    const GeneratorState& m_st;
};

// What card n did is the difference between its header and the next one, so thirteen cards are
// needed to measure twelve.
TEST(CardRun, PerCardUpdatesHappenAtMultiplesOfTwelveFiveThreeAndFour) {
    DrawScript script;
    SeedDraws(script);
    for (int32_t n = 1; n <= 13; ++n) {
        // The redraw value 11 differs from the seeded 5, which makes the change at card 12
        // visible.
        CardDraws(script, n, kOrder, 11);
    }
    auto rng = script.source();
    GeneratorState st;
    CounterWatch watch(st);
    RunOptions options;
    options.first = 1;
    options.last = 13;
    RunCards(st, rng, options, watch);
    EXPECT_EQ(rng.remaining(), 0u);
    ASSERT_EQ(watch.headers.size(), 13u);

    for (int32_t n = 1; n <= 12; ++n) {
        // The vector counts from 0: index n - 1 is the header of card n, index n that of card n +
        // 1.
        const AlternationCounters& before = watch.headers[static_cast<size_t>(n - 1)];
        const AlternationCounters& after = watch.headers[static_cast<size_t>(n)];
        EXPECT_EQ(after.altIncomplete - before.altIncomplete, n % 5 == 0 ? 1 : 0) << n;
        EXPECT_EQ(after.altSigns - before.altSigns, n % 3 == 0 ? 1 : 0) << n;
        // Kind 0: eight slot steps per card, no step at multiples of 4.
        EXPECT_EQ(after.altSlot - before.altSlot, 8) << n;
    }
    // altZeroEq is drawn afresh only at card 12, before its header.
    EXPECT_EQ(watch.headers[10].altZeroEq, 5);
    EXPECT_EQ(watch.headers[11].altZeroEq, 11);
}

// The generators run here and may draw again, so a seeded source is used instead of a script. Nine
// cards give eight differences, and the ninth step of altSlot is expected at cards 4 and 8.
TEST(CardRun, AllKindsCardsStepAltSlotAtMultiplesOfFour) {
    SeededRandomSource rng(11);
    GeneratorState st;
    CounterWatch watch(st);
    RunOptions options;
    options.first = 1;
    options.last = 9;
    options.equationKind = EquationKind::AllKinds;
    options.rootKind = RootKind::Integer;
    RunCards(st, rng, options, watch);
    ASSERT_EQ(watch.headers.size(), 9u);
    for (int32_t n = 1; n <= 8; ++n) {
        const auto step =
            watch.headers[static_cast<size_t>(n)].altSlot - watch.headers[static_cast<size_t>(n - 1)].altSlot;
        EXPECT_EQ(step, n % 4 == 0 ? 9 : 8) << n;
    }
}

// Records what the sink is told, and the slots of the state as each card arrives.
class CardLog final : public RunSink {
public:
    explicit CardLog(const GeneratorState& st) : m_st(st) {}
    void setProgressMaximum(int64_t) override {}
    void setProgress(int64_t value) override { events.push_back("progress " + std::to_string(value)); }
    void startCard(int32_t number) override { events.push_back("start " + std::to_string(number)); }
    void appendCard(const Card& card) override {
        events.push_back("card " + std::to_string(card.number));
        cards.push_back(card);
        Card fromSlots{.number = card.number, .stamp = card.stamp};
        for (size_t k = 1; k <= kSlots; ++k) {
            fromSlots.equations[k - 1] = m_st.card.slotEquations[m_st.card.slotOrder[k]];
            fromSlots.answers[k - 1] = m_st.card.slotAnswers[m_st.card.slotOrder[k]];
        }
        inPrintOrder.push_back(fromSlots);
    }
    std::vector<std::string> events;
    std::vector<Card> cards;
    std::vector<Card> inPrintOrder;

private:
    const GeneratorState& m_st;
};

TEST(CardRun, SinkGetsEachWholeCardInPrintOrderThenItsProgress) {
    SeededRandomSource rng(3);
    GeneratorState st;
    CardLog log(st);
    RunOptions options;
    options.first = 41;
    options.last = 42;
    options.equationKind = EquationKind::AllKinds;
    options.rootKind = RootKind::Rational;
    options.stamp = "(s)";
    RunCards(st, rng, options, log);

    std::vector<std::string> expected = {"progress 0"};
    for (const int32_t n : {41, 42}) {
        expected.push_back("start " + std::to_string(n));
        // The whole card is handed over in one call, before the progress of its lines is reported.
        expected.push_back("card " + std::to_string(n));
        for (int32_t line = 1; line <= kSlots; ++line) {
            // The count runs on over the cards: card 41 reports 1 to 8, card 42 reports 9 to 16.
            expected.push_back("progress " + std::to_string((n - 41) * kSlots + line));
        }
    }
    EXPECT_EQ(log.events, expected);
    ASSERT_EQ(log.cards.size(), 2u);
    for (size_t i = 0; i < log.cards.size(); ++i) {
        const Card& card = log.cards[i];
        EXPECT_EQ(card.stamp, "(s)");
        EXPECT_EQ(card.equations, log.inPrintOrder[i].equations) << card.number;
        EXPECT_EQ(card.answers, log.inPrintOrder[i].answers) << card.number;
        for (size_t k = 0; k < card.equations.size(); ++k) {
            EXPECT_FALSE(card.equations[k].empty() || card.answers[k].empty()) << card.number << " " << k;
        }
    }
}

// Counting the lines plainly would give (3 - 5 + 1) * 8 = -8; the maximum must be 0 instead. The
// fourteen seed draws are still used up and the choices still reach the state.
TEST(CardRun, LastBeforeFirstGivesNoCardsButStillSeeds) {
    DrawScript script;
    SeedDraws(script);
    auto rng = script.source();
    GeneratorState st;
    TextPanes panes;
    RunOptions options;
    options.first = 5;
    options.last = 3;
    options.equationKind = EquationKind::Complete;
    RunCards(st, rng, options, panes);
    EXPECT_EQ(panes.cards, "");
    EXPECT_EQ(panes.answers, "");
    EXPECT_EQ(panes.progressMaximum, 0);
    EXPECT_EQ(rng.remaining(), 0u);
    EXPECT_EQ(st.choices.equationKind, EquationKind::Complete);
}

TEST(CardRun, EveryCardOfARunShowsTheSameStampAndCardsFollowWithOneEmptyLine) {
    SeededRandomSource rng(5);
    GeneratorState st;
    TextPanes panes;
    RunOptions options;
    options.first = 9998;
    options.last = 9999;
    options.equationKind = EquationKind::Incomplete;
    options.rootKind = RootKind::Integer;
    options.stamp = "(s)";
    RunCards(st, rng, options, panes);
    std::vector<std::string> lines;
    std::istringstream in(panes.cards);
    // The text ends in two line breaks, and std::getline yields nothing after the last one. Each
    // card therefore gives ten entries: header, eight equations, empty line.
    for (std::string line; std::getline(in, line);) {
        lines.push_back(line);
    }
    ASSERT_EQ(lines.size(), 20u);
    EXPECT_EQ(lines[0], "Вариант 9998. (s)");
    EXPECT_EQ(lines[9], "");
    EXPECT_EQ(lines[10], "Вариант 9999. (s)");
    EXPECT_EQ(lines[19], "");
    for (int k = 1; k <= 8; ++k) {
        EXPECT_EQ(lines[static_cast<size_t>(k)].substr(0, 3), std::to_string(k) + ") ");
        EXPECT_EQ(lines[static_cast<size_t>(k)].back(), k == 8 ? '.' : ';');
    }
    // The header with its line break is exactly ten characters long.
    EXPECT_EQ(panes.answers.substr(0, 10), "9998. (s)\n");
    EXPECT_EQ(panes.progressMaximum, 16);
    EXPECT_EQ(panes.progress, 16);
}

}  // namespace
}  // namespace quad
