// Whole cards of complete, reduced and all kinds of equations: every answer exact and of the
// kind its slot asked for, the schedule's invariants hold on every card, and every run over
// the full range of card numbers ends.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "gen/card_run.h"
#include "notation/notation.h"
#include "gen/compose_variant.h"
#include "gen/generators.h"
#include "gen/number_helpers.h"
#include "support/answer_checker.h"
#include "support/card_sink.h"
#include "support/kind_names.h"

namespace quad::test {
namespace {

// The order matters: CheckCard casts these values to int to index perRoots, and its closing loop
// expects Two at 0 and the other three at 1 to 3.
enum class Roots { Two, PositiveDouble, NegativeDouble, None };

// Only the double-root classes carry a sign of their own. The TwoRoots classes all fall to the
// default, because the slots treat them alike except for irrational roots, which Want settles
// itself.
Roots RootsOfClass(SelectorClass selectorClass) {
    switch (selectorClass) {
        case SelectorClass::DoubleRoot:
            return Roots::PositiveDouble;
        case SelectorClass::NegativeDoubleRoot:
            return Roots::NegativeDouble;
        case SelectorClass::NoRealRoots:
            return Roots::None;
        default:
            return Roots::Two;
    }
}

// What a slot of a complete, reduced or all-kinds card asks for; all-kinds slots 1 to 3 are
// the incomplete equations, held to their own rules elsewhere.
struct SlotWant {
    Roots roots = Roots::Two;
    // Stays empty when no real roots are wanted, as there is then no root to classify.
    std::vector<RootClass> classes;
};

const std::vector<RootClass> kRational = {RootClass::Integer, RootClass::TerminatingDecimal,
                                          RootClass::OtherFraction};

// Recomputes independently what the schedule should have put in a slot, from the card number and
// the value altSlot has once the card is finished. Callers must not pass slots 1 to 3 of an
// all-kinds card: they would fall through to the rule for slots 5 and 7.
SlotWant Want(EquationKind kind, RootKind rootKind, int slot, int32_t N, int32_t altSlotAtEnd) {
    using enum SelectorClass;
    SlotWant w;
    SelectorClass selectorClass = TwoRoots1;
    bool irrational = false;
    if (kind == EquationKind::Complete || kind == EquationKind::Reduced) {
        // The selector rises by one per slot and the last slot holds the final counter, so earlier
        // ones are found by counting back. With eight slots and a final value of 17, slot 8 has
        // selector 17 and slot 1 has 10.
        selectorClass = SelectorClassOf(altSlotAtEnd - (kSlots - slot)).value();
        // Even when real roots are asked for, only these two classes give irrational answers; the
        // other two-root classes stay rational.
        irrational = rootKind == RootKind::Real && (selectorClass == TwoRoots0 || selectorClass == TwoRoots3);
    } else if (slot == 4) {
        // Card 5 gives 5 % 4 = 1 and so a positive double root. Double roots fall on odd cards
        // here and on even cards in slot 6, so an all-kinds card has one of them in these two
        // slots.
        static constexpr SelectorClass kReduced[4] = {TwoRoots1, DoubleRoot, TwoRoots1, NegativeDoubleRoot};
        selectorClass = kReduced[N % 4];
    } else if (slot == 6) {
        static constexpr SelectorClass kComplete[4] = {NegativeDoubleRoot, TwoRoots1, DoubleRoot, TwoRoots1};
        selectorClass = kComplete[N % 4];
    } else if (slot == 8) {
        selectorClass = NoRealRoots;
    } else {
        // selectorClass keeps its initial TwoRoots1 here, so both slots ask for two roots.
        irrational = rootKind == RootKind::Real;  // slots 5 and 7
    }
    w.roots = RootsOfClass(selectorClass);
    if (w.roots == Roots::None) {
        return w;
    }
    if (rootKind == RootKind::Integer) {
        w.classes = {RootClass::Integer};
    } else if (irrational) {
        w.classes = {RootClass::Irrational};
    } else {
        // The two roots of one equation may be of different kinds, so all three rational kinds are
        // allowed.
        w.classes = kRational;
    }
    return w;
}

// Counts every failure but prints only the first ten, so that one broken rule does not flood the
// log over thousands of cards.
struct CardTally {
    int failures = 0;
    // Slot 0 stands for the card as a whole; CheckCard uses it when the mix of selector classes is
    // wrong.
    void fail(int32_t N, int slot, const std::string& what) {
        if (++failures <= 10) {
            ADD_FAILURE() << "card " << N << ", slot " << slot << ": " << what;
        }
    }
};

// Must run while st still holds the finished card, before the next one begins: the slots, the card
// number and altSlot are all read from it, and altSlot has to be the value after the last slot.
void CheckCard(const GeneratorState& st, EquationKind kind, RootKind rootKind, CardTally& tally) {
    const int32_t N = st.card.cardNumber;
    // Indexed by Roots. Slots that fail an earlier check are not counted, so one bad slot can also
    // cause a complaint about the class counts below.
    int perRoots[4] = {0, 0, 0, 0};
    for (int slot = 1; slot <= kSlots; ++slot) {
        const std::string eq = NotationOf(st.card.slotEquations[static_cast<size_t>(slot)]);
        const std::string ans = NotationOf(st.card.slotAnswers[static_cast<size_t>(slot)]);
        if (eq.empty() || ans.empty()) {
            tally.fail(N, slot, "empty slot");
            continue;
        }
        // These slots are checked for exactness only; there is no SlotWant for them, and they do
        // not enter perRoots.
        if (kind == EquationKind::Incomplete || (kind == EquationKind::AllKinds && slot <= 3)) {
            const auto verdict = AnswerIsExact(eq, ans);
            if (!verdict) {
                tally.fail(N, slot, verdict.message());
            }
            if (kind == EquationKind::Incomplete && slot == 6 && ans != "корней нет") {
                tally.fail(N, slot, "slot 6 of an incomplete card has real roots: " + ans);
            }
            continue;
        }
        const SlotWant want = Want(kind, rootKind, slot, N, st.counters.altSlot);
        // Both double kinds share one RootCount, so the checker cannot tell a positive double root
        // from a negative one. The sign is tested separately below.
        AnswerExpectation e;
        e.classes = want.classes;
        e.count = want.roots == Roots::None ? RootCount::None
                                            : (want.roots == Roots::Two ? RootCount::Two : RootCount::Double);
        const auto verdict = AnswerIsExact(eq, ans, e);
        if (!verdict) {
            tally.fail(N, slot, verdict.message());
            // Leaving here matters for the code below, which dereferences parsed without testing
            // it and relies on the answer having passed the checker.
            continue;
        }
        std::string problem;
        const auto parsed = ParseAnswer(ans, problem);
        // The comparison is strict both here and for negative double roots, so a double root of
        // zero fails whichever sign was asked.
        if (want.roots == Roots::PositiveDouble && SignOf(parsed->roots[0]) <= 0) {
            tally.fail(N, slot, "a positive double root was asked: " + ans);
        }
        if (want.roots == Roots::NegativeDouble && SignOf(parsed->roots[0]) >= 0) {
            tally.fail(N, slot, "a negative double root was asked: " + ans);
        }
        ++perRoots[static_cast<int>(want.roots)];
    }
    if (kind == EquationKind::Complete || kind == EquationKind::Reduced) {
        // Eight consecutive selectors: every class at least once, none more than twice; read
        // here from what the answers say.
        for (int r = 1; r <= 3; ++r) {
            if (perRoots[r] < 1 || perRoots[r] > 2) {
                tally.fail(N, 0, "a selector class occurs " + std::to_string(perRoots[r]) + " times");
            }
        }
    }
}

using RunParams = std::tuple<EquationKind, RootKind, bool /*vary*/>;

// Both ends of the range are included, so last is also the number of cards the run should deliver.
RunOptions Options(const RunParams& p, int32_t last) {
    RunOptions options;
    options.first = 1;
    options.last = last;
    options.equationKind = std::get<0>(p);
    options.rootKind = std::get<1>(p);
    options.varyOrder = std::get<2>(p);
    return options;
}

// GoogleTest needs names that are unique within the suite and free of spaces and punctuation, so
// the parts are joined without a separator.
std::string ParamName(const ::testing::TestParamInfo<RunParams>& info) {
    return std::string(NameOf(std::get<0>(info.param))) + NameOf(std::get<1>(info.param)) +
           (std::get<2>(info.param) ? "Varied" : "Plain");
}

// The full range of card numbers: every run ends and fills every slot of every card. The odd
// cards of the varied runs and the even cards of the plain ones are read in full (exact
// answers of the kind asked, the invariants): together every card number, at half the cost
// under the sanitizers.
class FullRange : public ::testing::TestWithParam<RunParams> {};

TEST_P(FullRange, EveryCardIsWholeAndExact) {
    const auto [kind, rootKind, vary] = GetParam();
    // The weights 100, 10 and 1 give each combination its own seed as long as the places are
    // single digits, and a failing run can be repeated exactly.
    SeededRandomSource rng(
        static_cast<uint64_t>(PlaceOf(kind) * 100 + PlaceOf(rootKind) * 10 + (vary ? 1 : 0)));
    GeneratorState st;
    CardTally tally;
    // The callback captures st by reference and sees the card as it stands when the sink is
    // called. Nothing is stored for later, so each card has to be judged here.
    CardSink sink([&] {
        if (st.card.cardNumber % 2 == (vary ? 1 : 0)) {
            CheckCard(st, kind, rootKind, tally);
            return;
        }
        // The other half of the cards gets only this cheap test for empty slots, with no parsing.
        for (int slot = 1; slot <= kSlots; ++slot) {
            if (st.card.slotEquations[static_cast<size_t>(slot)].empty() ||
                st.card.slotAnswers[static_cast<size_t>(slot)].empty()) {
                tally.fail(st.card.cardNumber, slot, "empty slot");
            }
        }
    });
    RunCards(st, rng, Options(GetParam(), 9999), sink);
    // Guards against a run that ends early: the tally would stay at zero for cards that never
    // reached the sink.
    EXPECT_EQ(sink.cards, 9999);
    EXPECT_EQ(tally.failures, 0);
}

INSTANTIATE_TEST_SUITE_P(EveryCombination, FullRange,
                         ::testing::Combine(::testing::Values(EquationKind::Complete, EquationKind::Reduced,
                                                              EquationKind::AllKinds),
                                            ::testing::ValuesIn(kRootKinds), ::testing::Bool()),
                         ParamName);

// Slot 6 of an incomplete card and slot 8 of an all-kinds card never have real roots.
TEST(WholeCards, NoRootsSlotsNeverHaveRealRoots) {
    for (const EquationKind kind : {EquationKind::Incomplete, EquationKind::AllKinds}) {
        for (const RootKind rootKind : kRootKinds) {
            SeededRandomSource rng(static_cast<uint64_t>(PlaceOf(kind) * 7 + PlaceOf(rootKind)));
            GeneratorState st;
            int failures = 0;
            CardSink sink([&] {
                const size_t slot = kind == EquationKind::Incomplete ? 6 : 8;
                std::string problem;
                // The equation is parsed and its roots counted independently of the printed
                // answer, so an equation with real roots fails even when its answer says there are
                // none.
                const auto eq = ParseEquation(NotationOf(st.card.slotEquations[slot]), problem);
                // The test of eq has to come first, because the next operand dereferences it.
                if (!eq || CountOf(*eq) != RootCount::None || NotationOf(st.card.slotAnswers[slot]) != "корней нет") {
                    if (++failures <= 5) {
                        ADD_FAILURE() << "card " << st.card.cardNumber << ": " << st.card.slotEquations[slot]
                                      << " | " << st.card.slotAnswers[slot];
                    }
                }
            });
            RunCards(st, rng, Options({kind, rootKind, true}, 1200), sink);
            EXPECT_EQ(failures, 0) << NameOf(kind) << " equations, " << NameOf(rootKind) << " roots";
        }
    }
}

// Every call of the reduced and complete generators that cards make, checked right after the
// call against the mode and decimalMode it was given: rational answers follow decimalMode and
// the denominator pattern, integer and irrational requests get what they asked.
class CallsOfCards : public ::testing::TestWithParam<RunParams> {};

TEST_P(CallsOfCards, RationalAnswersFollowDecimalMode) {
    const auto [kind, rootKind, vary] = GetParam();
    SeededRandomSource rng(static_cast<uint64_t>(31 * PlaceOf(kind) + PlaceOf(rootKind)));
    GeneratorState st;
    // RunCards is not used here, so the choices it would otherwise receive through RunOptions are
    // set by hand.
    st.choices.varyOrder = vary;
    st.choices.equationKind = kind;
    st.choices.rootKind = rootKind;
    int failures = 0;
    int rationalCalls = 0;
    // Wraps a generator in a function of the same signature, so the schedule can call it unawares.
    // The generator is captured by value because the parameter ends when checked returns; the
    // counts are captured by reference, so the wrapper must not outlive this test.
    const auto checked = [&](auto generator) {
        return [&, generator](const RunChoices& choices, AlternationCounters& counters, CardSlots& card,
                              RandomSource& source, int32_t selector, GeneratorMode generatorMode) {
            // Both values are copied before the call because the generator may step the counters,
            // and the answer has to be judged by what it was given.
            const DecimalMode decimalMode = counters.decimalMode;
            const int32_t pattern = counters.altDenPattern;
            const MadeEquation made = generator(choices, counters, card, source, selector, generatorMode);
            AnswerExpectation e;
            const SelectorClass selectorClass = SelectorClassOf(selector).value();
            e.count = selectorClass == SelectorClass::NoRealRoots
                          ? RootCount::None
                          : (IsDoubleRootClass(selectorClass) ? RootCount::Double : RootCount::Two);
            if (generatorMode == GeneratorMode::IntegerRoots) {
                e.classes = {RootClass::Integer};
            } else if (generatorMode == GeneratorMode::IrrationalRoots) {
                e.classes = {RootClass::Irrational};
            } else if (e.count == RootCount::Double) {
                // A rational double root is never whole: decimalMode alone decides between a
                // terminating decimal and another fraction.
                e.classes = {decimalMode == DecimalMode::Terminating ? RootClass::TerminatingDecimal
                                                                     : RootClass::OtherFraction};
            } else {
                e.classes = kRational;
            }
            auto verdict = AnswerIsExact(NotationOf(made.equation), NotationOf(made.answer), e);
            if (verdict && generatorMode == GeneratorMode::RationalRoots) {
                ++rationalCalls;
                // Without real roots the answer shows nothing of decimalMode, so the denominators
                // of b and c are examined instead; one of them fitting is enough.
                if (e.count == RootCount::None && !(MatchesDecimalMode(decimalMode, made.parts.bDen) ||
                                                    MatchesDecimalMode(decimalMode, made.parts.cDen))) {
                    verdict = ::testing::AssertionFailure()
                              << "no coefficient fits decimalMode " << NumberOf(decimalMode);
                }
                if (e.count == RootCount::Two) {
                    std::string problem;
                    const auto parsed = ParseAnswer(NotationOf(made.answer), problem);
                    const RootClass x = ClassOf(parsed->roots[0]);
                    const RootClass y = ClassOf(parsed->roots[1]);
                    const bool anyWhole = x == RootClass::Integer || y == RootClass::Integer;
                    // Each comparison adds 0 or 1, so the sum is the number of roots of that kind,
                    // from 0 to 2.
                    const int decimals =
                        (x == RootClass::TerminatingDecimal) + (y == RootClass::TerminatingDecimal);
                    const int others = (x == RootClass::OtherFraction) + (y == RootClass::OtherFraction);
                    // The three arrays are read together by pattern. Pattern 3, for example, wants
                    // no terminating decimal, one other fraction and one whole root, as in 2 and
                    // 1/3.
                    static constexpr int kDecimals[5] = {0, 1, 2, 0, 1};
                    static constexpr int kOthers[5] = {2, 0, 0, 1, 1};
                    static constexpr bool kWhole[5] = {false, true, false, true, false};
                    // The range test comes first so that a pattern outside 0 to 4 is reported
                    // instead of indexing past the arrays.
                    if (pattern < 0 || pattern > 4 || decimals != kDecimals[pattern] ||
                        others != kOthers[pattern] || anyWhole != kWhole[pattern]) {
                        verdict = ::testing::AssertionFailure() << "pattern " << pattern << " not kept";
                    }
                }
            }
            if (!verdict && ++failures <= 10) {
                ADD_FAILURE() << "card " << card.cardNumber << ", selector " << selector << ", mode "
                              << NumberOf(generatorMode) << ": " << verdict.message();
            }
            // The equation goes back unchanged even after a failure, so checking does not disturb
            // the rest of the card.
            return made;
        };
    };
    // Only two entries are replaced; the other generators in the table run unchecked.
    GeneratorTable table = RealGenerators();
    table.reduced = checked(MakeEqReduced);
    table.complete = checked(MakeEqComplete);

    // The run's steps around each card, with the checked generators in the schedule.
    SeedCounters(st.counters, rng);
    // The loop counts in st.card.cardNumber itself, so the composing code sees the current number
    // without a separate copy to keep in step.
    for (st.card.cardNumber = 1; st.card.cardNumber <= 1500; ++st.card.cardNumber) {
        const int32_t N = st.card.cardNumber;
        if (N % 12 == 0) {
            st.counters.altZeroEq = u(rng, 1, 12);
        }
        ShuffleOrder(st.card, rng);
        ClearVariant(st.card);
        st.counters.altDoubleRootSize = u(rng, 0, 1);
        st.card.rootsWanted = false;
        st.counters.altIncomplete += N % 5 == 0 ? 1 : 0;
        st.counters.altSigns += N % 3 == 0 ? 1 : 0;
        // altSlot is stepped here for all-kinds cards only, on every fourth card; for complete and
        // reduced cards this loop leaves it alone.
        st.counters.altSlot += N % 4 == 0 && kind == EquationKind::AllKinds ? 1 : 0;
        // Comes last, after the order, the cleared slots and the counters are ready. The checked
        // generators are reached from here through the table.
        ComposeVariant(st.choices, st.counters, st.card, rng, table);
    }
    EXPECT_EQ(failures, 0);
    // Guards against an empty success: if no rational call were made, the decimalMode and pattern
    // checks would pass without testing anything. Integer runs are exempt.
    if (rootKind != RootKind::Integer) {
        EXPECT_GT(rationalCalls, 0);
    }
}

// Only the varied order is run, yet the flag stays in the tuple so that RunParams, Options and
// ParamName serve both suites.
INSTANTIATE_TEST_SUITE_P(EveryCombination, CallsOfCards,
                         ::testing::Combine(::testing::Values(EquationKind::Complete, EquationKind::Reduced,
                                                              EquationKind::AllKinds),
                                            ::testing::ValuesIn(kRootKinds), ::testing::Values(true)),
                         ParamName);

}  // namespace
}  // namespace quad::test
