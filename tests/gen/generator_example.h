// A pinned case of the reduced or complete generator: the state before, the exact
// draws, and the texts and counters after.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "notation/notation.h"
#include "gen/generator_state.h"
#include "gen/generators.h"
#include "gen/generator_kinds.h"
#include "model/kinds.h"
#include "support/answer_checker.h"
#include "support/scripted_random.h"

namespace quad::test {

// The counters the two generators read or step.
struct Counters {
    int32_t altSigns = 0;
    int32_t altRootRange = 0;
    int32_t altDenPattern = 0;
    int32_t altDoubleRootSize = 0;
    int32_t altNoRootsSigns = 0;
    int32_t altRadicandForm = 0;
    int32_t altNoRootsForm = 0;
    int32_t decimalMode = 0;
    // Calls of the equation writer, seen through its arrangement counters.
    int32_t writerCalls = 1;
};

struct GeneratorExample {
    const char* name;
    int32_t card;
    int32_t selector;
    GeneratorMode mode;
    bool leadPositive;
    Counters before;
    std::function<void(DrawScript&)> draws;
    const char* equation;
    const char* answer;
    Counters after;
};

using Generator = MadeEquation (*)(const RunChoices&, AlternationCounters&, CardSlots&, RandomSource&,
                                    int32_t, GeneratorMode);

inline Counters Read(const AlternationCounters& counters, int32_t writerCalls) {
    Counters c;
    c.altSigns = counters.altSigns;
    c.altRootRange = counters.altRootRange;
    c.altDenPattern = counters.altDenPattern;
    c.altDoubleRootSize = counters.altDoubleRootSize;
    c.altNoRootsSigns = counters.altNoRootsSigns;
    c.altRadicandForm = counters.altRadicandForm;
    c.altNoRootsForm = counters.altNoRootsForm;
    c.decimalMode = NumberOf(counters.decimalMode);
    c.writerCalls = writerCalls;
    return c;
}

inline void Set(AlternationCounters& counters, const Counters& c) {
    counters.altSigns = c.altSigns;
    counters.altRootRange = c.altRootRange;
    counters.altDenPattern = c.altDenPattern;
    counters.altDoubleRootSize = c.altDoubleRootSize;
    counters.altNoRootsSigns = c.altNoRootsSigns;
    counters.altRadicandForm = c.altRadicandForm;
    counters.altNoRootsForm = c.altNoRootsForm;
    counters.decimalMode = DecimalModeFromNumber(c.decimalMode).value();
}

inline void ExpectCounters(const Counters& actual, const Counters& expected) {
    EXPECT_EQ(actual.altSigns, expected.altSigns) << "altSigns";
    EXPECT_EQ(actual.altRootRange, expected.altRootRange) << "altRootRange";
    EXPECT_EQ(actual.altDenPattern, expected.altDenPattern) << "altDenPattern";
    EXPECT_EQ(actual.altDoubleRootSize, expected.altDoubleRootSize) << "altDoubleRootSize";
    EXPECT_EQ(actual.altNoRootsSigns, expected.altNoRootsSigns) << "altNoRootsSigns";
    EXPECT_EQ(actual.altRadicandForm, expected.altRadicandForm) << "altRadicandForm";
    EXPECT_EQ(actual.altNoRootsForm, expected.altNoRootsForm) << "altNoRootsForm";
    EXPECT_EQ(actual.decimalMode, expected.decimalMode) << "decimalMode";
    EXPECT_EQ(actual.writerCalls, expected.writerCalls) << "calls of the equation writer";
}

// Runs the example with exactly its draws: a draw of another range, or one draw more or less,
// fails the test. Gives what the generator made, for the checks of a single example.
inline MadeEquation RunExample(Generator generator, const GeneratorExample& c, GeneratorState& st) {
    DrawScript script;
    c.draws(script);
    ScriptedRandom rng = script.source();
    st.card.cardNumber = c.card;
    st.card.leadPositive = c.leadPositive;
    Set(st.counters, c.before);
    MadeEquation made = generator(st.choices, st.counters, st.card, rng, c.selector, c.mode);
    EXPECT_EQ(NotationOf(made.equation), c.equation);
    EXPECT_EQ(NotationOf(made.answer), c.answer);
    ExpectCounters(Read(st.counters, st.counters.altOrderA + st.counters.altOrderB + st.counters.altOrderC),
                   c.after);
    EXPECT_EQ(rng.remaining(), 0U) << "draws left over";
    std::vector<int32_t> expectedBounds;
    for (const auto& [a, b] : script.ranges()) {
        expectedBounds.push_back(b - a + 1);
    }
    EXPECT_EQ(rng.bounds(), expectedBounds) << "the draws were made in another order";
    EXPECT_TRUE(AnswerIsExact(NotationOf(made.equation), NotationOf(made.answer)));
    return made;
}

// A call outside the combinations a generator can meet: it draws nothing, leaves both texts
// empty and every counter as it was.
struct UndefinedCall {
    const char* name;
    int32_t selector;
    GeneratorMode mode;
    Counters before;
};

inline void ExpectNothingMade(Generator generator, const UndefinedCall& c) {
    ScriptedRandom rng;  // any draw throws
    GeneratorState st;
    st.card.cardNumber = 7;
    st.card.leadPositive = true;
    Set(st.counters, c.before);
    const MadeEquation made = generator(st.choices, st.counters, st.card, rng, c.selector, c.mode);
    EXPECT_EQ(NotationOf(made.equation), "");
    EXPECT_EQ(NotationOf(made.answer), "");
    EXPECT_TRUE(rng.bounds().empty());
    Counters expected = c.before;
    expected.writerCalls = 0;
    ExpectCounters(Read(st.counters, st.counters.altOrderA + st.counters.altOrderB + st.counters.altOrderC),
                   expected);
}

}  // namespace quad::test
