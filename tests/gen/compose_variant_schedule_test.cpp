// The slot schedule, watched through recording generators: which call each slot makes, with
// which selector and mode, and which counters move before and after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "notation/notation.h"
#include "gen/compose_variant.h"
#include "model/kinds.h"
#include "support/kind_names.h"
#include "support/scripted_random.h"

namespace quad {
namespace {

// Describe uses these values as indices into its name list, so both must keep the same order.
enum class Gen { Ax2, Ax2Bx, Ax2C, Reduced, Complete };

// What a generator saw when it was called.
struct Call {
    // Recorder fills a Call by position, so the order of the fields matters: a new field in the
    // middle would shift the values behind it.
    Gen gen;
    int32_t selector;
    int32_t mode;  // 0 for MakeEqAx2
    // The fields from here on are copies of counters and flags at the moment of the call. They are
    // not part of the text Describe builds, so tests compare them one by one.
    int32_t decimalMode = 0;
    bool rootsWanted = false;
    int32_t altRadicandForm = 0;
    bool leadPositive = false;

    bool sameCall(const Call& o) const { return gen == o.gen && selector == o.selector && mode == o.mode; }
};

// Gives the short form used in the expected lists, such as "Ax2Bx(11, 1)" for selector 11 in mode
// 1.
std::string Describe(const Call& c) {
    static const char* names[] = {"Ax2", "Ax2Bx", "Ax2C", "Reduced", "Complete"};
    return std::string(names[static_cast<int>(c.gen)]) + "(" + std::to_string(c.selector) + ", " +
           std::to_string(c.mode) + ")";
}

// Supplies a GeneratorTable whose entries log their call and return made-up texts, so
// ComposeVariant can be tested without any equation being generated. The entries hold the address
// of this object; a copy of the table would go on writing to the calls of the Recorder it came
// from, which must therefore outlive it.
class Recorder {
public:
    Recorder() {
        // Takes the generator first and returns the function that logs for it, so one body serves
        // all five table entries.
        const auto record = [this](Gen gen) {
            return [this, gen](const AlternationCounters& counters, const CardSlots& card, int32_t selector,
                               int32_t mode) {
                // The values must be copied now, because ComposeVariant goes on stepping the same
                // counters after the call returns.
                calls.push_back({gen, selector, mode, NumberOf(counters.decimalMode), card.rootsWanted,
                                 counters.altRadicandForm, card.leadPositive});
                // The call is already in the list here, so back() is the current one and size() is
                // its number counted from 1: the first call answers "ans 1".
                return MadeEquation{.equation = "eq " + Describe(calls.back()),
                                     .answer = "ans " + std::to_string(calls.size()),
                                     .parts = {}};
            };
        };
        // The calls are logged with their modes as numbers: 1, 2 or 3.
        const auto withMode = [record](Gen gen) {
            // record and gen are captured by value because both are gone once the constructor has
            // returned, while the table entries are called later.
            return [record, gen](const RunChoices&, AlternationCounters& counters, CardSlots& card,
                                 RandomSource&, int32_t selector, GeneratorMode mode) {
                return record(gen)(counters, card, selector, NumberOf(mode));
            };
        };
        // This generator has no mode parameter, so 0 is logged, which no GeneratorMode used here
        // has as its number.
        table.ax2 = [record](const RunChoices&, AlternationCounters& counters, CardSlots& card, RandomSource&,
                             int32_t selector) { return record(Gen::Ax2)(counters, card, selector, 0); };
        table.ax2Bx = withMode(Gen::Ax2Bx);
        table.ax2C = withMode(Gen::Ax2C);
        table.reduced = withMode(Gen::Reduced);
        table.complete = withMode(Gen::Complete);
    }

    std::vector<std::string> names() const {
        std::vector<std::string> out;
        for (const Call& c : calls) {
            out.push_back(Describe(c));
        }
        return out;
    }

    GeneratorTable table;
    std::vector<Call> calls;
};

// The start values make the selectors easy to read: altZeroEq is used and then stepped, giving 3
// and 4, while altIncomplete is stepped first, giving 11 from 10. With altSlot at 0 the first slot
// works with 1. Tests that need another start change the counter afterwards.
GeneratorState CardState(int32_t card) {
    GeneratorState st;
    st.card.cardNumber = card;
    st.counters.altZeroEq = 3;
    st.counters.altIncomplete = 10;
    st.counters.altSlot = 0;
    st.counters.decimalMode = DecimalMode::NoRequest;
    st.counters.altRadicandForm = 0;
    st.counters.altDenPattern = 0;
    st.counters.altNoRootsForm = 0;
    st.counters.altMixed = 0;
    return st;
}

// Composes the card of st for the kinds given; the recorders draw nothing, and a draw would
// fail the test.
void Compose(GeneratorState& st, std::optional<RootKind> rootKind, std::optional<EquationKind> equationKind,
             const GeneratorTable& table) {
    // An empty optional means that no kind was chosen, which the tests below use for both
    // arguments.
    st.choices.rootKind = rootKind;
    st.choices.equationKind = equationKind;
    test::ScriptedRandom noDraws;
    ComposeVariant(st.choices, st.counters, st.card, noDraws, table);
}

using Names = std::vector<std::string>;

// Incomplete cards: two a x² = 0, three a x² + b x = 0 and three a x² + c = 0.
TEST(Schedule, IncompleteCardCallsEachSlotsGeneratorWithTheNextSelector) {
    struct Case {
        RootKind rootKind;
        int32_t card;
        Names calls;
        std::vector<int32_t> decimalModes;  // seen by slots 4 to 8
    };
    // Each row lists the eight expected calls and then the decimalMode seen by slots 4 to 8. For
    // rational roots on card 7, slots 6 and 7 are in mode 1, so their two entries have no effect,
    // while slot 8 must see 1.
    const Case cases[] = {
        {RootKind::Integer,
         5,
         {"Ax2(3, 0)", "Ax2(4, 0)", "Ax2Bx(11, 1)", "Ax2Bx(12, 1)", "Ax2Bx(13, 1)", "Ax2C(14, 1)",
          "Ax2C(15, 1)", "Ax2C(16, 1)"},
         {0, 0, 0, 0, 0}},
        // N mod 3 = 0: slot 6 other fractions; N even: slot 8 other fractions.
        {RootKind::Rational,
         6,
         {"Ax2(3, 0)", "Ax2(4, 0)", "Ax2Bx(11, 1)", "Ax2Bx(12, 2)", "Ax2Bx(13, 2)", "Ax2C(14, 2)",
          "Ax2C(15, 1)", "Ax2C(16, 2)"},
         {1, 2, 2, 2, 2}},
        // N mod 3 = 1: slot 6 integer roots; N odd: slot 8 terminating decimals.
        {RootKind::Rational,
         7,
         {"Ax2(3, 0)", "Ax2(4, 0)", "Ax2Bx(11, 1)", "Ax2Bx(12, 2)", "Ax2Bx(13, 2)", "Ax2C(14, 1)",
          "Ax2C(15, 1)", "Ax2C(16, 2)"},
         {1, 2, 2, 2, 1}},
        // N mod 3 = 2: slot 6 terminating decimals.
        {RootKind::Rational,
         8,
         {"Ax2(3, 0)", "Ax2(4, 0)", "Ax2Bx(11, 1)", "Ax2Bx(12, 2)", "Ax2Bx(13, 2)", "Ax2C(14, 2)",
          "Ax2C(15, 1)", "Ax2C(16, 2)"},
         {1, 2, 1, 1, 2}},
        {RootKind::Real,
         6,
         {"Ax2(3, 0)", "Ax2(4, 0)", "Ax2Bx(11, 1)", "Ax2Bx(12, 2)", "Ax2Bx(13, 2)", "Ax2C(14, 3)",
          "Ax2C(15, 2)", "Ax2C(16, 3)"},
         {1, 2, 2, 2, 2}},
        {RootKind::Real,
         7,
         {"Ax2(3, 0)", "Ax2(4, 0)", "Ax2Bx(11, 1)", "Ax2Bx(12, 2)", "Ax2Bx(13, 2)", "Ax2C(14, 1)",
          "Ax2C(15, 1)", "Ax2C(16, 3)"},
         {1, 2, 2, 2, 2}},
        // N mod 3 = 2 and N odd: slot 6 terminating decimals; slot 7 terminating decimals.
        {RootKind::Real,
         5,
         {"Ax2(3, 0)", "Ax2(4, 0)", "Ax2Bx(11, 1)", "Ax2Bx(12, 2)", "Ax2Bx(13, 2)", "Ax2C(14, 2)",
          "Ax2C(15, 2)", "Ax2C(16, 3)"},
         {1, 2, 1, 1, 1}},
        // N mod 3 = 2 and N even: slot 6 other fractions.
        {RootKind::Real,
         8,
         {"Ax2(3, 0)", "Ax2(4, 0)", "Ax2Bx(11, 1)", "Ax2Bx(12, 2)", "Ax2Bx(13, 2)", "Ax2C(14, 2)",
          "Ax2C(15, 2)", "Ax2C(16, 3)"},
         {1, 2, 2, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(test::NameOf(c.rootKind)) + " roots, card " + std::to_string(c.card));
        Recorder rec;
        GeneratorState st = CardState(c.card);
        Compose(st, c.rootKind, EquationKind::Incomplete, rec.table);
        // Stops the test on a mismatch, since the indexing below relies on eight calls being
        // there.
        ASSERT_EQ(rec.names(), c.calls);
        for (size_t i = 0; i < c.decimalModes.size(); ++i) {
            // decimalMode says which kind of rational root is wanted, so it is compared for calls
            // in mode 2 alone. Slot 4 is the call at index 3, hence the offset.
            if (rec.calls[3 + i].mode == 2) {
                EXPECT_EQ(rec.calls[3 + i].decimalMode, c.decimalModes[i]) << "slot " << 4 + i;
            }
        }
        // Two zero-root slots take altZeroEq from 3 to 5, and the six other slots take
        // altIncomplete from 10 to 16.
        EXPECT_EQ(st.counters.altZeroEq, 5);
        EXPECT_EQ(st.counters.altIncomplete, 16);
    }
}

// The flag is cleared for the call of slot 6 and must be set again before slot 7. Card 4 is run
// for every root kind, as the rule does not depend on it.
TEST(Schedule, IncompleteCardAsksSlot6AloneForNoRoots) {
    for (const RootKind rootKind : kRootKinds) {
        Recorder rec;
        GeneratorState st = CardState(4);
        st.card.rootsWanted = true;
        Compose(st, rootKind, EquationKind::Incomplete, rec.table);
        ASSERT_EQ(rec.calls.size(), 8U);
        EXPECT_FALSE(rec.calls[5].rootsWanted);
        EXPECT_TRUE(rec.calls[6].rootsWanted);
        EXPECT_TRUE(rec.calls[7].rootsWanted);
    }
}

// One step falls between the calls of slots 6 and 8: 5 is seen first, then 6. The final 6 shows
// that nothing steps it again after slot 8.
TEST(Schedule, IncompleteRealRootsStepRadicandFormBeforeSlot8) {
    Recorder rec;
    GeneratorState st = CardState(6);
    st.counters.altRadicandForm = 5;
    Compose(st, RootKind::Real, EquationKind::Incomplete, rec.table);
    EXPECT_EQ(rec.calls[5].altRadicandForm, 5);  // slot 6, mode 3: no step around it
    EXPECT_EQ(rec.calls[7].altRadicandForm, 6);
    EXPECT_EQ(st.counters.altRadicandForm, 6);
}

// The a x² = 0 slots need no root kind, so two of them are filled on an incomplete card and one on
// a card of all kinds. The other slots stay empty, but altSlot still moves by eight, so a missing
// choice does not hold up the alternation of later cards.
TEST(Schedule, WithoutRootKindOnlyTheZeroRootSlotsAreFilledButEveryStepIsTaken) {
    struct Case {
        EquationKind equationKind;
        size_t calls;
        int32_t altIncompleteStep;
    };
    const Case cases[] = {
        {.equationKind = EquationKind::Incomplete, .calls = 2, .altIncompleteStep = 6},
        {.equationKind = EquationKind::AllKinds, .calls = 1, .altIncompleteStep = 2},
        {.equationKind = EquationKind::Complete, .calls = 0, .altIncompleteStep = 0},
        {.equationKind = EquationKind::Reduced, .calls = 0, .altIncompleteStep = 0},
    };
    for (const Case& c : cases) {
        Recorder rec;
        GeneratorState st = CardState(7);
        Compose(st, std::nullopt, c.equationKind, rec.table);
        EXPECT_EQ(rec.calls.size(), c.calls) << test::NameOf(c.equationKind);
        EXPECT_EQ(st.counters.altSlot, 8);
        EXPECT_EQ(st.counters.altIncomplete, 10 + c.altIncompleteStep) << test::NameOf(c.equationKind);
        // The filled slots are the first ones, so checking starts right behind them; with no calls
        // it starts at slot 1.
        for (size_t slot = c.calls + 1; slot <= 8; ++slot) {
            EXPECT_EQ(NotationOf(st.card.slotEquations[slot]), "");
            EXPECT_EQ(NotationOf(st.card.slotAnswers[slot]), "");
        }
    }
}

TEST(Schedule, UnknownEquationKindLeavesEverySlotEmpty) {
    Recorder rec;
    GeneratorState st = CardState(7);
    // A text put in beforehand shows that composing clears the slots and does not merely leave
    // them alone.
    st.card.slotEquations[3] = "left over";
    Compose(st, RootKind::Integer, std::nullopt, rec.table);
    EXPECT_TRUE(rec.calls.empty());
    EXPECT_EQ(NotationOf(st.card.slotEquations[3]), "");
    EXPECT_EQ(st.counters.altSlot, 8);
}

TEST(Schedule, StoresEachGeneratorsTextsInItsSlot) {
    Recorder rec;
    GeneratorState st = CardState(5);
    Compose(st, RootKind::Integer, EquationKind::Incomplete, rec.table);
    // Every text names its call, so two swapped slots would be noticed. Slots count from 1 and
    // calls from 0.
    for (size_t slot = 1; slot <= 8; ++slot) {
        EXPECT_EQ(NotationOf(st.card.slotEquations[slot]), "eq " + Describe(rec.calls[slot - 1]));
        EXPECT_EQ(NotationOf(st.card.slotAnswers[slot]), "ans " + std::to_string(slot));
    }
}

TEST(Schedule, LeadIsNegativeExactlyWhenAltSlotIsAMultipleOf3) {
    Recorder rec;
    GeneratorState st = CardState(5);
    // The first slot then works with 4 and the last with 11, so the lead is negative at 6 and 9,
    // that is in slots 3 and 6.
    st.counters.altSlot = 3;
    Compose(st, RootKind::Integer, EquationKind::Complete, rec.table);
    ASSERT_EQ(rec.calls.size(), 8U);
    for (size_t i = 0; i < 8; ++i) {
        const int32_t altSlot = 4 + static_cast<int32_t>(i);
        EXPECT_EQ(rec.calls[i].selector, altSlot);
        EXPECT_EQ(rec.calls[i].leadPositive, altSlot % 3 != 0) << "slot " << i + 1;
    }
}

// Complete equations, rational roots, altSlot 3 before the card: classes 4, 5, 6, 0, 1, 2, 3,
// 4 and so modes 1, S, D, S, S, D, S, 1. The start value 3 of decimalMode becomes 0 at its
// first advance, giving mode 1; the next advance gives 1, mode 2.
TEST(Schedule, CompleteRationalRootsFollowClassRules) {
    Recorder rec;
    GeneratorState st = CardState(5);
    st.counters.altSlot = 3;
    st.counters.decimalMode = DecimalMode::NotStepped;
    // Any value but 5 makes rule S ask for rational roots, so the four S slots, selectors 5, 7, 8
    // and 10, all come out in mode 2.
    st.counters.altDenPattern = 2;
    Compose(st, RootKind::Rational, EquationKind::Complete, rec.table);
    EXPECT_EQ(rec.names(), (Names{"Complete(4, 1)", "Complete(5, 2)", "Complete(6, 1)", "Complete(7, 2)",
                                  "Complete(8, 2)", "Complete(9, 2)", "Complete(10, 2)", "Complete(11, 1)"}));
    // Slot 6 is the second D slot and sees the value after two advances, 3 to 0 to 1. No later
    // slot of this card advances it, so 1 is also the final value.
    EXPECT_EQ(rec.calls[5].decimalMode, 1);
    EXPECT_EQ(NumberOf(st.counters.decimalMode), 1);
}

TEST(Schedule, RuleSGivesIntegerRootsOnlyAtDenominatorPattern5) {
    for (int32_t pattern = 0; pattern < 6; ++pattern) {
        Recorder rec;
        GeneratorState st = CardState(5);
        st.counters.altSlot = 0;  // first slot is class 1
        st.counters.altDenPattern = pattern;
        // Only the first call is checked, because the later slots fall into other classes with
        // rules of their own.
        Compose(st, RootKind::Rational, EquationKind::Reduced, rec.table);
        EXPECT_EQ(rec.calls[0].mode, pattern == 5 ? 1 : 2) << "altDenPattern " << pattern;
    }
}

// Four calls are in mode 3, yet altRadicandForm rises by three, from 10 to 13: the class 4 call
// goes with altNoRootsForm instead, which rises from 20 to 21. Each call sees the value from
// before its own step, so slot 1 still sees 10.
TEST(Schedule, RealRootsStepRadicandAndNoRootsFormsAfterTheirCalls) {
    Recorder rec;
    GeneratorState st = CardState(5);
    st.counters.altSlot = 6;  // classes 0, 1, 2, 3, 4, 5, 6, 0
    st.counters.altRadicandForm = 10;
    st.counters.altNoRootsForm = 20;
    st.counters.decimalMode = DecimalMode::Terminating;
    Compose(st, RootKind::Real, EquationKind::Reduced, rec.table);
    EXPECT_EQ(rec.names(), (Names{"Reduced(7, 3)", "Reduced(8, 2)", "Reduced(9, 2)", "Reduced(10, 3)",
                                  "Reduced(11, 3)", "Reduced(12, 2)", "Reduced(13, 1)", "Reduced(14, 3)"}));
    EXPECT_EQ(rec.calls[0].altRadicandForm, 10);
    EXPECT_EQ(rec.calls[3].altRadicandForm, 11);
    EXPECT_EQ(rec.calls[7].altRadicandForm, 12);
    EXPECT_EQ(st.counters.altRadicandForm, 13);
    EXPECT_EQ(st.counters.altNoRootsForm, 21);

    // The same start with complete equations is the counterpart: class 4 is in mode 1 there, so
    // altNoRootsForm keeps its 0.
    Recorder complete;
    GeneratorState st2 = CardState(5);
    st2.counters.altSlot = 6;
    st2.counters.decimalMode = DecimalMode::Terminating;
    Compose(st2, RootKind::Real, EquationKind::Complete, complete.table);
    EXPECT_EQ(complete.calls[4].mode, 1) << "class 4 of complete equations has integer roots";
    EXPECT_EQ(st2.counters.altNoRootsForm, 0);
}

// Rule M reads decimalMode without advancing it; the start value 3, like 0, gives integer
// roots, because no draw could satisfy a rational request with it.
TEST(Schedule, RuleMNeverAsksForRationalRootsWithDecimalMode3) {
    // Runs through all four numbers that decimalMode can have: 1 and 2 lead to mode 2, 0 and 3 to
    // mode 1. The value logged by the call must equal the start value, which shows that rule M did
    // not advance it.
    for (int32_t decimalMode = 0; decimalMode <= 3; ++decimalMode) {
        Recorder rec;
        GeneratorState st = CardState(5);
        st.counters.altSlot = 3;  // first slot is class 4
        st.counters.decimalMode = DecimalModeFromNumber(decimalMode).value();
        Compose(st, RootKind::Rational, EquationKind::Reduced, rec.table);
        EXPECT_EQ(rec.calls[0].mode, decimalMode == 1 || decimalMode == 2 ? 2 : 1)
            << "decimalMode " << decimalMode;
        EXPECT_EQ(rec.calls[0].decimalMode, decimalMode);
    }
}

TEST(Schedule, AllKindsConstantSelectorsFollowCardNumber) {
    struct Case {
        int32_t card;
        Names calls;
    };
    // Slots 5 and 7 have selector 1 on every card, while slots 4 and 6 change with the card. Slot
    // 8 goes by the remainder modulo 3: 1 gives Ax2C (cards 4 and 7), 2 gives Reduced (card 5), 0
    // gives Complete (card 6).
    const Case cases[] = {
        {4,
         {"Ax2(3, 0)", "Ax2Bx(11, 1)", "Ax2C(12, 1)", "Reduced(1, 1)", "Reduced(1, 1)", "Complete(6, 1)",
          "Complete(1, 1)", "Ax2C(13, 1)"}},
        {5,
         {"Ax2(3, 0)", "Ax2Bx(11, 1)", "Ax2C(12, 1)", "Reduced(2, 1)", "Reduced(1, 1)", "Complete(1, 1)",
          "Complete(1, 1)", "Reduced(4, 1)"}},
        {6,
         {"Ax2(3, 0)", "Ax2Bx(11, 1)", "Ax2C(12, 1)", "Reduced(1, 1)", "Reduced(1, 1)", "Complete(2, 1)",
          "Complete(1, 1)", "Complete(4, 1)"}},
        {7,
         {"Ax2(3, 0)", "Ax2Bx(11, 1)", "Ax2C(12, 1)", "Reduced(6, 1)", "Reduced(1, 1)", "Complete(1, 1)",
          "Complete(1, 1)", "Ax2C(13, 1)"}},
    };
    for (const Case& c : cases) {
        Recorder rec;
        GeneratorState st = CardState(c.card);
        // Integer roots keep the mode at 1 throughout, so the rows differ in generators and
        // selectors alone.
        Compose(st, RootKind::Integer, EquationKind::AllKinds, rec.table);
        EXPECT_EQ(rec.names(), c.calls) << "card " << c.card;
    }
}

TEST(Schedule, AllKindsSlot8AsksIncompleteGeneratorForNoRootsAndRestoresTheFlag) {
    Recorder rec;
    GeneratorState st = CardState(7);  // 7 mod 3 = 1
    st.counters.decimalMode = DecimalMode::NoRequest;
    st.counters.altDenPattern = 0;
    Compose(st, RootKind::Rational, EquationKind::AllKinds, rec.table);
    ASSERT_EQ(rec.calls.size(), 8U);
    EXPECT_EQ(Describe(rec.calls[7]), "Ax2C(13, 2)");
    // Slots 3 and 8 call the same generator, but only slot 8 asks for no roots. The flag must be
    // true again at the end, or it would carry over to whatever uses the card next.
    EXPECT_FALSE(rec.calls[7].rootsWanted);
    EXPECT_TRUE(rec.calls[2].rootsWanted);
    EXPECT_TRUE(st.card.rootsWanted);
}

// An advance that arrives at 0 gives mode 1, which is why slot 4 has integer roots while slots 2,
// 3 and 8 are in mode 2.
TEST(Schedule, AllKindsRationalRootsAdvanceDecimalModeAtEveryDSlot) {
    Recorder rec;
    GeneratorState st = CardState(5);  // slot 4 selector 2, slot 6 selector 1, slot 8 reduced class 4
    st.counters.decimalMode = DecimalMode::NoRequest;
    st.counters.altDenPattern = 0;
    Compose(st, RootKind::Rational, EquationKind::AllKinds, rec.table);
    // D at slots 2, 3, 4 and 8: 0 -> 1 -> 2 -> 0 -> 1.
    EXPECT_EQ(rec.names(), (Names{"Ax2(3, 0)", "Ax2Bx(11, 2)", "Ax2C(12, 2)", "Reduced(2, 1)",
                                  "Reduced(1, 2)", "Complete(1, 2)", "Complete(1, 2)", "Reduced(4, 2)"}));
    EXPECT_EQ(rec.calls[1].decimalMode, 1);
    EXPECT_EQ(rec.calls[2].decimalMode, 2);
    EXPECT_EQ(rec.calls[7].decimalMode, 1);
}

TEST(Schedule, MixedStepCyclesAndPutsDecimalModeBack) {
    struct Case {
        int32_t altMixedBefore;
        int32_t mode;
        int32_t decimalModeSeen;
        int32_t radicandStep;
    };
    // altMixed is stepped first and then taken modulo 4, and slot 3 sees the result as its
    // decimalMode: 3 becomes 4 and gives 0, 7 becomes 8 and gives 0 again. Results 1 and 2 mean
    // mode 2, result 3 means mode 3 and is the one that also steps altRadicandForm.
    for (const Case& c :
         {Case{3, 1, 0, 0}, Case{0, 2, 1, 0}, Case{1, 2, 2, 0}, Case{2, 3, 3, 1}, Case{7, 1, 0, 0}}) {
        Recorder rec;
        GeneratorState st = CardState(5);
        st.counters.altMixed = c.altMixedBefore;
        st.counters.decimalMode = DecimalMode::NonTerminating;
        st.counters.altRadicandForm = 4;
        Compose(st, RootKind::Real, EquationKind::AllKinds, rec.table);
        const Call& slot3 = rec.calls[2];
        EXPECT_EQ(slot3.gen, Gen::Ax2C);
        EXPECT_EQ(slot3.mode, c.mode) << "altMixed " << c.altMixedBefore;
        EXPECT_EQ(slot3.decimalMode, c.decimalModeSeen);
        EXPECT_EQ(slot3.altRadicandForm, 4) << "stepped after the call, not before";
        // Slots 5 and 7 step altRadicandForm after their calls as well.
        EXPECT_EQ(rec.calls[4].altRadicandForm, 4 + c.radicandStep);
        // Slot 2 advanced decimalMode from 2 to 0; slot 3 must hand 0 back, which slot 4 advances to 1.
        EXPECT_EQ(rec.calls[3].decimalMode, 1) << "slot 3 leaves decimalMode as it found it";
    }
}

// The other schedule tests bring their own table, so a forgotten entry in the real one would not
// show there. The entries are tested for being set and are not called.
TEST(Schedule, RealSchedulePutsRealGeneratorsInTheTable) {
    const GeneratorTable& real = RealGenerators();
    EXPECT_TRUE(real.ax2 && real.ax2Bx && real.ax2C && real.reduced && real.complete);
}

}  // namespace
}  // namespace quad
