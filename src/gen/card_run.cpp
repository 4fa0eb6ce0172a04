// The card run: seeds the counters, then writes every card of a range and its answers.
#include "gen/card_run.h"

#include <cstdint>

#if defined(__linux__)
#include <sys/mman.h>
#endif

#include "gen/compose_variant.h"
#include "notation/notation.h"

namespace quad {

static_assert(kCardLines == kSlots, "a card prints every slot once");

namespace {

// Bytes of a line's number, marks and line end around its equation or answer, and the most that
// an equation or an answer of any kind takes on average over a long run (the longest near 25
// and 16), with room to spare.
constexpr size_t kLineFrame = 5;
constexpr size_t kEquationRoom = 32;
constexpr size_t kAnswerRoom = 24;
// "Вариант 9999. " and its line end; "9999. ", the answer line's end and the empty lines.
constexpr size_t kCardHeaderRoom = 24;
constexpr size_t kAnswerHeaderRoom = 12;

}  // namespace

size_t CardsTextReserve(const RunOptions& options) {
    const size_t perCard = kCardHeaderRoom + options.stamp.size() + kCardLines * (kLineFrame + kEquationRoom);
    return static_cast<size_t>(CardCount(options)) * perCard;
}

size_t AnswersTextReserve(const RunOptions& options) {
    const size_t perCard = kAnswerHeaderRoom + options.stamp.size() + kCardLines * (kLineFrame + kAnswerRoom);
    return static_cast<size_t>(CardCount(options)) * perCard;
}

void ReserveText(std::string& text, size_t bytes) {
    text.reserve(text.size() + bytes);
#if defined(__linux__) && defined(MADV_HUGEPAGE) && defined(MADV_POPULATE_WRITE)
    constexpr uintptr_t kLargePage = uintptr_t{2} << 20;
    constexpr uintptr_t kSmallPage = uintptr_t{4} << 10;
    const auto begin = reinterpret_cast<uintptr_t>(text.data());
    const uintptr_t end = begin + text.capacity();
    if (text.capacity() < kLargePage) {
        return;
    }
    const uintptr_t first = (begin + kLargePage - 1) & ~(kLargePage - 1);
    const uintptr_t last = end & ~(kLargePage - 1);
    // Both only advice: where it is refused the text fills its pages as it reaches them.
    if (last > first) {
        ::madvise(reinterpret_cast<void*>(first), last - first, MADV_HUGEPAGE);
    }
    // The pages made ready at once, without a fault each as the text reaches them.
    const uintptr_t from = (begin + kSmallPage - 1) & ~(kSmallPage - 1);
    const uintptr_t to = end & ~(kSmallPage - 1);
    if (to > from) {
        ::madvise(reinterpret_cast<void*>(from), to - from, MADV_POPULATE_WRITE);
    }
#endif
}

void TextPanes::startRun(const RunOptions& options) {
    ReserveText(cards, CardsTextReserve(options));
    ReserveText(answers, AnswersTextReserve(options));
}

void TextPanes::appendCard(const Card& card) {
    AppendCardText(cards, card);
    AppendAnswersText(answers, card);
}

void SeedCounters(AlternationCounters& counters, RandomSource& rng) {
    counters.altZeroEq = u(rng, 1, 12);
    counters.altIncomplete = u(rng, 1, 7);
    counters.altSlot = u(rng, 0, 6);
    counters.altRootRange = u(rng, 0, 4);
    counters.altNoRootsSigns = u(rng, 1, 8);
    counters.decimalMode = *DecimalModeFromNumber(u(rng, 0, 3));
    counters.altRadicandForm = u(rng, 0, 3);
    counters.altSigns = u(rng, 0, 2);
    counters.altDenPattern = u(rng, 0, 5);
    counters.altNoRootsForm = u(rng, 0, 3);
    counters.altOrderA = u(rng, 0, 1);
    counters.altOrderB = u(rng, 0, 1);
    counters.altOrderC = u(rng, 0, 1);
    counters.altMixed = u(rng, 0, 3);
}

void ShuffleOrder(CardSlots& card, RandomSource& rng) {
    // u(1..8) until a number not yet placed comes: the placed ones are bits of one word.
    unsigned placed = 0;
    for (int i = 1; i <= kSlots; ++i) {
        int32_t drawn[1];
        DrawEachBelowUntil(rng, kSlots, drawn, [placed](const int32_t (&d)[1]) {
            return ((placed >> static_cast<unsigned>(d[0])) & 1U) == 0;
        });
        placed |= 1U << static_cast<unsigned>(drawn[0]);
        card.slotOrder[static_cast<size_t>(i)] = static_cast<uint8_t>(1 + drawn[0]);
    }
}

void ClearVariant(CardSlots& card) {
    for (int i = 1; i <= kSlots; ++i) {
        card.slotEquations[static_cast<size_t>(i)].pieces.clear();
        card.slotAnswers[static_cast<size_t>(i)].pieces.clear();
    }
}

namespace {

// made lends its formulas' room from card to card, unless a sink took them.
void WriteCard(GeneratorState& st, RandomSource& rng, const RunOptions& options, Card& made, RunSink& sink) {
    AlternationCounters& counters = st.counters;
    CardSlots& card = st.card;
    const int32_t N = card.cardNumber;
    if (N % 12 == 0) {
        counters.altZeroEq = u(rng, 1, 12);
    }
    sink.startCard(N);
    ShuffleOrder(card, rng);
    ClearVariant(card);
    counters.altDoubleRootSize = u(rng, 0, 1);
    card.rootsWanted = false;
    if (N % 5 == 0) {
        counters.altIncomplete += 1;
    }
    if (N % 3 == 0) {
        counters.altSigns += 1;
    }
    if (N % 4 == 0 && st.choices.equationKind == EquationKind::AllKinds) {
        counters.altSlot += 1;
    }
    ComposeVariant(st.choices, counters, card, rng);

    made.number = N;
    made.stamp = options.stamp;
    for (card.lineNo = 1; card.lineNo <= kSlots; ++card.lineNo) {
        const size_t s = card.slotOrder[static_cast<size_t>(card.lineNo)];
        const auto at = static_cast<size_t>(card.lineNo - 1);
        made.equations[at] = card.slotEquations[s];
        made.answers[at] = card.slotAnswers[s];
    }
    sink.takeCard(std::move(made));
    for (int32_t lineNo = 1; lineNo <= kSlots; ++lineNo) {
        sink.setProgress(static_cast<int64_t>(N - options.first) * kSlots + lineNo);
    }
}

}  // namespace

void RunCards(GeneratorState& st, RandomSource& rng, const RunOptions& options, RunSink& sink) {
    st.choices.varyOrder = options.varyOrder;
    if (options.rootKind) {
        st.choices.rootKind = options.rootKind;
    }
    if (options.equationKind) {
        st.choices.equationKind = options.equationKind;
    }
    const int64_t cards = CardCount(options);
    sink.setProgress(0);
    sink.setProgressMaximum(kSlots * cards);

    SeedCounters(st.counters, rng);
    if (options.last < options.first) {
        return;
    }
    sink.startRun(options);
    Card card;
    for (st.card.cardNumber = options.first;; ++st.card.cardNumber) {
        WriteCard(st, rng, options, card, sink);
        if (st.card.cardNumber == options.last) {
            break;
        }
    }
}

}  // namespace quad
