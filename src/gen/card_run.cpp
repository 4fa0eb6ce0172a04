// The card run: seeds the counters, then writes every card of a range and its answers.
#include "gen/card_run.h"

#include "gen/compose_variant.h"
#include "gen/notation.h"

namespace quad {

static_assert(kCardLines == kSlots, "a card prints every slot once");

void TextPanes::appendCard(const Card& card) {
    AppendCardText(cards, card);
    AppendAnswersText(answers, card);
}

void SeedCounters(GeneratorState& st) {
    st.altZeroEq = u(st, 1, 12);
    st.altIncomplete = u(st, 1, 7);
    st.altSlot = u(st, 0, 6);
    st.altRootRange = u(st, 0, 4);
    st.altNoRootsSigns = u(st, 1, 8);
    st.decimalMode = *DecimalModeFromNumber(u(st, 0, 3));
    st.altRadicandForm = u(st, 0, 3);
    st.altSigns = u(st, 0, 2);
    st.altDenPattern = u(st, 0, 5);
    st.altNoRootsForm = u(st, 0, 3);
    st.altOrderA = u(st, 0, 1);
    st.altOrderB = u(st, 0, 1);
    st.altOrderC = u(st, 0, 1);
    st.altMixed = u(st, 0, 3);
}

void ShuffleOrder(GeneratorState& st) {
    for (int i = 1; i <= kSlots; ++i) {
        for (;;) {
            const auto v = static_cast<uint8_t>(u(st, 1, 8));
            bool used = false;
            for (int j = 1; j < i; ++j) {
                used = used || st.slotOrder[static_cast<size_t>(j)] == v;
            }
            if (!used) {
                st.slotOrder[static_cast<size_t>(i)] = v;
                break;
            }
        }
    }
}

void ClearVariant(GeneratorState& st) {
    for (int i = 1; i <= kSlots; ++i) {
        st.slotEquations[static_cast<size_t>(i)].clear();
        st.slotAnswers[static_cast<size_t>(i)].clear();
    }
}

namespace {

// card keeps the run's stamp and lends its strings' room from card to card.
void WriteCard(GeneratorState& st, const RunOptions& options, Card& card, RunSink& sink) {
    const int32_t N = st.cardNumber;
    if (N % 12 == 0) {
        st.altZeroEq = u(st, 1, 12);
    }
    sink.startCard(N);
    ShuffleOrder(st);
    ClearVariant(st);
    st.altDoubleRootSize = u(st, 0, 1);
    st.rootsWanted = false;
    if (N % 5 == 0) {
        st.altIncomplete += 1;
    }
    if (N % 3 == 0) {
        st.altSigns += 1;
    }
    if (N % 4 == 0 && st.equationKind == EquationKind::AllKinds) {
        st.altSlot += 1;
    }
    ComposeVariant(st, st.rootKind, st.equationKind);

    card.number = N;
    for (st.lineNo = 1; st.lineNo <= kSlots; ++st.lineNo) {
        const size_t s = st.slotOrder[static_cast<size_t>(st.lineNo)];
        const auto at = static_cast<size_t>(st.lineNo - 1);
        card.equations[at] = st.slotEquations[s];
        card.answers[at] = st.slotAnswers[s];
    }
    sink.appendCard(card);
    for (int32_t lineNo = 1; lineNo <= kSlots; ++lineNo) {
        sink.setProgress(static_cast<int64_t>(N - options.first) * kSlots + lineNo);
    }
}

}  // namespace

void RunCards(GeneratorState& st, RandomSource& rng, const RunOptions& options, RunSink& sink) {
    st.rng = &rng;
    st.varyOrder = options.varyOrder;
    if (options.rootKind) {
        st.rootKind = options.rootKind;
    }
    if (options.equationKind) {
        st.equationKind = options.equationKind;
    }
    const int64_t cards =
        options.last >= options.first ? static_cast<int64_t>(options.last) - options.first + 1 : 0;
    sink.setProgress(0);
    sink.setProgressMaximum(kSlots * cards);

    SeedCounters(st);
    if (options.last < options.first) {
        return;
    }
    Card card;
    card.stamp = options.stamp;
    for (st.cardNumber = options.first;; ++st.cardNumber) {
        WriteCard(st, options, card, sink);
        if (st.cardNumber == options.last) {
            break;
        }
    }
}

}  // namespace quad
