// Whole runs of incomplete cards: every answer exact and of the kind its slot asked for, and
// every run over the full range of card numbers ends.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "gen/card_run.h"
#include "notation/notation.h"
#include "support/answer_checker.h"
#include "support/card_sink.h"
#include "support/kind_names.h"

namespace quad::test {
namespace {

bool IsDecimalClassTurned(int32_t k) { return k == 0 || k == 4; }

// What slot asked of an incomplete card, derived from the card number, the root kind and the
// selector class the slot was given (altIncomplete steps once before each of slots 3 to 8).
AnswerExpectation Expected(int slot, RootKind rootKind, int32_t N, int32_t altIncompleteAtEnd) {
    AnswerExpectation e;
    const int32_t k = (altIncompleteAtEnd - (8 - slot)) % 7;
    const bool odd = N % 2 == 1;
    constexpr DecimalMode kTerminating = DecimalMode::Terminating;
    constexpr DecimalMode kNonTerminating = DecimalMode::NonTerminating;
    const auto rational = [&](DecimalMode decimalMode, bool turnedOnThisParity) {
        const bool terminating = decimalMode == kTerminating;
        const bool turned = terminating && IsDecimalClassTurned(k) && turnedOnThisParity;
        return terminating && !turned ? RootClass::TerminatingDecimal : RootClass::OtherFraction;
    };
    if (slot <= 2) {
        e.count = RootCount::Double;
        e.form = AnswerForm::Single;
        e.classes = {RootClass::Integer};
        return e;
    }
    if (slot <= 5) {
        e.count = RootCount::Two;
        e.form = AnswerForm::Pair;
        e.zeroExempt = true;
        if (slot == 3 || rootKind == RootKind::Integer) {
            e.classes = {RootClass::Integer};
        } else {
            // a x² + b x = 0 turns a decimal request into another fraction on odd cards.
            e.classes = {rational(slot == 4 ? kTerminating : kNonTerminating, odd)};
        }
        return e;
    }
    if (slot == 6) {
        e.count = RootCount::None;
        e.form = AnswerForm::NoRoots;
        return e;
    }
    e.count = RootCount::Two;
    e.form = AnswerForm::PlusMinus;
    // a x² + c = 0 turns a decimal request into another fraction on even cards.
    if (rootKind == RootKind::Integer || (slot == 7 && (rootKind == RootKind::Rational || N % 3 == 1))) {
        e.classes = {RootClass::Integer};
    } else if (slot == 7) {
        e.classes = {rational(N % 3 == 0 ? kNonTerminating : kTerminating, !odd)};
    } else if (rootKind == RootKind::Rational) {
        e.classes = {rational(odd ? kTerminating : kNonTerminating, !odd)};
    } else {
        e.classes = {RootClass::Irrational};
    }
    return e;
}

// Checks the eight slots of the card in st; reports at most a few failures per run.
void CheckIncompleteCard(const GeneratorState& st, RootKind rootKind, int& failures) {
    for (int slot = 1; slot <= kSlots; ++slot) {
        const std::string eq = NotationOf(st.card.slotEquations[static_cast<size_t>(slot)]);
        const std::string ans = NotationOf(st.card.slotAnswers[static_cast<size_t>(slot)]);
        const auto verdict =
            AnswerIsExact(eq, ans, Expected(slot, rootKind, st.card.cardNumber, st.counters.altIncomplete));
        if (!verdict && ++failures <= 10) {
            ADD_FAILURE() << "card " << st.card.cardNumber << ", slot " << slot << ": " << verdict.message();
        }
    }
}

using RunParams = std::tuple<RootKind, bool /*vary*/, uint64_t /*seed*/>;

class IncompleteCards : public ::testing::TestWithParam<RunParams> {};

TEST_P(IncompleteCards, EveryAnswerIsExactAndOfTheKindItsSlotAskedFor) {
    const auto [rootKind, vary, seed] = GetParam();
    SeededRandomSource rng(seed);
    GeneratorState st;
    int failures = 0;
    CardSink sink([&] { CheckIncompleteCard(st, rootKind, failures); });
    RunOptions options;
    options.first = 1;
    options.last = 400;
    options.equationKind = EquationKind::Incomplete;
    options.rootKind = rootKind;
    options.varyOrder = vary;
    RunCards(st, rng, options, sink);
    EXPECT_EQ(sink.cards, 400);
    EXPECT_EQ(failures, 0);
}

INSTANTIATE_TEST_SUITE_P(SeededRuns, IncompleteCards,
                         ::testing::Combine(::testing::ValuesIn(kRootKinds), ::testing::Bool(),
                                            ::testing::Values(7U, 1234U, 987654321U)));

// Cards of all kinds: the slots the incomplete generators fill are exact as well, and slot 8
// of every card whose number is 1 mod 3 is the incomplete equation without real roots.
TEST(AllKindsCards, IncompleteSlotsAreExact) {
    for (const RootKind rootKind : kRootKinds) {
        SeededRandomSource rng(static_cast<uint64_t>(PlaceOf(rootKind)) * 31);
        GeneratorState st;
        int failures = 0;
        const auto check = [&](int slot, const AnswerExpectation& expect) {
            const auto verdict = AnswerIsExact(NotationOf(st.card.slotEquations[static_cast<size_t>(slot)]),
                                               NotationOf(st.card.slotAnswers[static_cast<size_t>(slot)]), expect);
            if (!verdict && ++failures <= 10) {
                ADD_FAILURE() << "card " << st.card.cardNumber << ", slot " << slot << ": "
                              << verdict.message();
            }
        };
        CardSink sink([&] {
            for (int slot = 1; slot <= 3; ++slot) {
                check(slot, {});
            }
            if (st.card.cardNumber % 3 == 1) {
                AnswerExpectation none;
                none.count = RootCount::None;
                check(8, none);
            }
        });
        RunOptions options;
        options.first = 1;
        options.last = 600;
        options.equationKind = EquationKind::AllKinds;
        options.rootKind = rootKind;
        options.varyOrder = rootKind != RootKind::Rational;
        RunCards(st, rng, options, sink);
        EXPECT_EQ(sink.cards, 600);
        EXPECT_EQ(failures, 0) << NameOf(rootKind) << " roots";
    }
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t nl = text.find('\n'); nl != std::string::npos; nl = text.find('\n', start)) {
        lines.push_back(text.substr(start, nl - start));
        start = nl + 1;
    }
    return lines;
}

// The printed panes read back: line k of a card and answer k of its answer line belong
// together, whatever order the slots were shuffled into.
class PrintedIncompleteCards : public ::testing::TestWithParam<std::tuple<RootKind, bool>> {};

TEST_P(PrintedIncompleteCards, PairEveryLineWithAnExactAnswer) {
    const auto [rootKind, vary] = GetParam();
    SeededRandomSource rng(7);
    GeneratorState st;
    TextPanes panes;
    RunOptions options;
    options.first = 1;
    options.last = 12;
    options.equationKind = EquationKind::Incomplete;
    options.rootKind = rootKind;
    options.varyOrder = vary;
    options.stamp = "(s)";
    RunCards(st, rng, options, panes);

    const auto cards = Lines(panes.cards);
    const auto answers = Lines(panes.answers);
    ASSERT_EQ(cards.size(), 12U * 10);
    ASSERT_EQ(answers.size(), 12U * 3);
    for (size_t card = 0; card < 12; ++card) {
        const std::string number = std::to_string(card + 1);
        ASSERT_EQ(cards[card * 10], "Вариант " + number + ". (s)");
        ASSERT_EQ(answers[card * 3], number + ". (s)");
        std::string answerLine = answers[card * 3 + 1];
        ASSERT_EQ(answerLine.back(), '.');
        answerLine.pop_back();
        int forms[6] = {};
        for (size_t k = 1; k <= 8; ++k) {
            const std::string prefix = std::to_string(k) + ") ";
            std::string line = cards[card * 10 + k];
            ASSERT_EQ(line.rfind(prefix, 0), 0U) << line;
            ASSERT_EQ(line.back(), k == 8 ? '.' : ';') << line;
            const std::string equation = line.substr(prefix.size(), line.size() - prefix.size() - 1);
            // The answer runs from its "k) " to the "; k+1) " of the next one.
            ASSERT_EQ(answerLine.rfind(prefix, 0), 0U) << answerLine;
            const std::string next = "; " + std::to_string(k + 1) + ") ";
            const size_t end = k == 8 ? answerLine.size() : answerLine.find(next);
            ASSERT_NE(end, std::string::npos) << answerLine;
            const std::string answer = answerLine.substr(prefix.size(), end - prefix.size());
            answerLine.erase(0, k == 8 ? end : end + 2);
            EXPECT_TRUE(AnswerIsExact(equation, answer)) << "card " << number << ", line " << k;
            std::string problem;
            if (const auto parsed = ParseAnswer(answer, problem)) {
                ++forms[static_cast<int>(parsed->form)];
            }
        }
        // Two a x² = 0, three a x² + b x = 0, two a x² + c = 0 with roots and one without.
        EXPECT_EQ(forms[static_cast<int>(AnswerForm::Single)], 2) << "card " << number;
        EXPECT_EQ(forms[static_cast<int>(AnswerForm::Pair)], 3) << "card " << number;
        EXPECT_EQ(forms[static_cast<int>(AnswerForm::PlusMinus)], 2) << "card " << number;
        EXPECT_EQ(forms[static_cast<int>(AnswerForm::NoRoots)], 1) << "card " << number;
    }
}

INSTANTIATE_TEST_SUITE_P(Seed7, PrintedIncompleteCards,
                         ::testing::Combine(::testing::ValuesIn(kRootKinds), ::testing::Bool()));

// The whole range of card numbers, for every root kind, with and without varied order: each
// run ends, and every slot of every card is filled.
class IncompleteRangeEnds : public ::testing::TestWithParam<RunParams> {};

TEST_P(IncompleteRangeEnds, ForEveryCardNumber) {
    const auto [rootKind, vary, seed] = GetParam();
    SeededRandomSource rng(seed);
    GeneratorState st;
    int emptySlots = 0;
    CardSink sink([&] {
        for (int slot = 1; slot <= kSlots; ++slot) {
            emptySlots += st.card.slotEquations[static_cast<size_t>(slot)].empty() ||
                          st.card.slotAnswers[static_cast<size_t>(slot)].empty();
        }
    });
    RunOptions options;
    options.first = 1;
    options.last = 9999;
    options.equationKind = EquationKind::Incomplete;
    options.rootKind = rootKind;
    options.varyOrder = vary;
    RunCards(st, rng, options, sink);
    EXPECT_EQ(sink.cards, 9999);
    EXPECT_EQ(emptySlots, 0);
}

INSTANTIATE_TEST_SUITE_P(SeededRuns, IncompleteRangeEnds,
                         ::testing::Combine(::testing::ValuesIn(kRootKinds), ::testing::Bool(),
                                            ::testing::Values(11U, 2026U)));

}  // namespace
}  // namespace quad::test
