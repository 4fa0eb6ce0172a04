// The card run: seeds the counters, then writes every card of a range and its answers.
#include "gen/card_run.h"

#include "gen/compose_variant.h"
#include "gen/notation.h"

namespace quad {

void TextPanes::appendCardLine(const std::string& line, const std::vector<size_t>& /*carets*/) {
    cards += line;
    cards += '\n';
}

void TextPanes::appendAnswerLine(const std::string& line) {
    answers += line;
    answers += '\n';
}

void SeedCounters(GeneratorState& st) {
    st.altZeroEq = u(st, 1, 12);
    st.altIncomplete = u(st, 1, 7);
    st.altSlot = u(st, 0, 6);
    st.altRootRange = u(st, 0, 4);
    st.altNoRootsSigns = u(st, 1, 8);
    st.decimalMode = u(st, 0, 3);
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

std::vector<size_t> CaretOffsets(const std::string& line) {
    std::vector<size_t> carets;
    for (size_t pos = line.find(kSquareMark); pos != std::string::npos;
         pos = line.find(kSquareMark, pos + 1)) {
        carets.push_back(pos);
    }
    return carets;
}

namespace {

void WriteCard(GeneratorState& st, const RunOptions& options, RunSink& sink) {
    const int32_t N = st.cardNumber;
    if (N % 12 == 0) {
        st.altZeroEq = u(st, 1, 12);
    }
    sink.appendCardLine(CardHeader(N, options.stamp), {});
    sink.appendAnswerLine(AnswerHeader(N, options.stamp));
    ShuffleOrder(st);
    std::string answerLine;
    ClearVariant(st);
    st.altDoubleRootSize = u(st, 0, 1);
    st.rootsWanted = false;
    if (N % 5 == 0) {
        st.altIncomplete += 1;
    }
    if (N % 3 == 0) {
        st.altSigns += 1;
    }
    if (N % 4 == 0 && st.equationKind == 4) {
        st.altSlot += 1;
    }
    ComposeVariant(st, st.rootKind, st.equationKind);

    for (st.lineNo = 1; st.lineNo <= kSlots; ++st.lineNo) {
        const size_t s = st.slotOrder[static_cast<size_t>(st.lineNo)];
        const bool last = st.lineNo == kSlots;
        const std::string cardLine = CardLine(st.lineNo, st.slotEquations[s], last);
        AppendAnswer(answerLine, st.lineNo, st.slotAnswers[s], last);
        sink.appendCardLine(cardLine, CaretOffsets(cardLine));
        sink.setProgress(static_cast<int64_t>(N - options.first) * kSlots + st.lineNo);
    }
    sink.appendAnswerLine(answerLine);
    sink.appendCardLine("", {});
    sink.appendAnswerLine("");
}

}  // namespace

void RunCards(GeneratorState& st, RandomSource& rng, const RunOptions& options, RunSink& sink) {
    st.rng = &rng;
    st.varyOrder = options.varyOrder;
    if (options.rootKind != 0) {
        st.rootKind = options.rootKind;
    }
    if (options.equationKind != 0) {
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
    for (st.cardNumber = options.first;; ++st.cardNumber) {
        WriteCard(st, options, sink);
        if (st.cardNumber == options.last) {
            break;
        }
    }
}

}  // namespace quad
