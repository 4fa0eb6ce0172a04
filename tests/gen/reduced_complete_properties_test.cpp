// Many seeded calls of the reduced and complete generators in every mode and selector class,
// over every combination of card number, sign pattern and radicand form: each call ends, its
// answer is exact and of the kind asked, and it steps exactly the counters of its case.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "gen/generators.h"
#include "gen/number_helpers.h"
#include "gen/reduced_parts.h"
#include "generator_example.h"
#include "support/answer_checker.h"
#include "support/bounded_random.h"

namespace quad::test {
namespace {

// One row of the suites below: which generator to call, and the class and mode to ask of it.
// Everything else a call depends on is varied inside the test, so a row stands for all kCalls
// calls.
struct PropertyCase {
    // Becomes the last part of the test's name, so it must be unique within its suite and hold
    // only letters, digits or underscores.
    const char* name;
    bool complete;
    SelectorClass selectorClass;
    GeneratorMode mode;
};

// Unlike the selector classes, this does not tell a positive double root from a negative one. The
// test body checks that sign from selectorClass itself.
enum class Roots { Two, Double, None };

// The two special kinds are picked out and the rest is Two, so TwoRoots0, 1, 3 and 5 expect the
// same counter steps.
Roots RootsOf(SelectorClass selectorClass) {
    if (selectorClass == SelectorClass::NoRealRoots) {
        return Roots::None;
    }
    return IsDoubleRootClass(selectorClass) ? Roots::Double : Roots::Two;
}

// The counters a call of this case must leave behind.
Counters ExpectedAfter(const PropertyCase& c, Counters before, bool formula) {
    // Starting from a copy means that a counter no branch touches is expected to be unchanged, so
    // an unwanted step fails just as a missing one does.
    Counters after = before;
    // One write of the equation is the usual case. The count starts at 0 in the before reading, so
    // this is the number of writes made by this call alone.
    after.writerCalls = 1;
    const Roots roots = RootsOf(c.selectorClass);
    // The pattern wraps after 5: 4 goes to 5, and 5 goes back to 0. It is computed from before, so
    // however the branches are arranged it can express one step only.
    const auto stepPattern = [&] { after.altDenPattern = (before.altDenPattern + 1) % 6; };
    if (c.mode == GeneratorMode::IntegerRoots) {
        // Two integer roots move three counters together: the root range, the signs and the
        // denominator pattern, even though whole roots have no denominators to vary.
        if (roots == Roots::Two) {
            after.altRootRange += 1;
            after.altSigns += 1;
            stepPattern();
        } else if (roots == Roots::Double) {
            // A double root has a single value, so neither the sign pattern nor the denominator
            // pattern advances, only the size counter.
            after.altDoubleRootSize += 1;
        } else if (c.complete) {
            // Here the two generators differ: without real roots the complete one steps its own
            // sign counter, while the reduced one steps the denominator pattern.
            after.altNoRootsSigns += 1;
        } else {
            stepPattern();
        }
    } else if (c.mode == GeneratorMode::RationalRoots && roots == Roots::Two) {
        after.altSigns += 1;
        stepPattern();
        // Two rational roots are the one case where the writer counters must move by two in a
        // single call.
        after.writerCalls = 2;
    } else if (c.mode == GeneratorMode::IrrationalRoots && roots == Roots::Two) {
        after.altSigns += 1;
        // The denominator pattern moves only for complete equations whose answer is not in formula
        // form. Reduced equations with irrational roots step altSigns alone.
        if (c.complete && !formula) {
            stepPattern();
        }
    }
    // Cases that no branch names, such as a rational double root or an irrational request without
    // real roots, arrive here with one writer call as their only change.
    return after;
}

// Turns a case into what the answer checker should demand: how many roots, in which written form,
// and of which kinds. It takes the state from before the call because decimalMode there is what
// the generator was given.
AnswerExpectation ExpectationOf(const PropertyCase& c, const GeneratorState& before, bool formula) {
    AnswerExpectation e;
    switch (RootsOf(c.selectorClass)) {
        case Roots::None:
            e.count = RootCount::None;
            e.form = AnswerForm::NoRoots;
            // Returns before the root kinds are filled in, since an answer without real roots has
            // none.
            return e;
        case Roots::Double:
            e.count = RootCount::Double;
            e.form = AnswerForm::Single;
            break;
        case Roots::Two:
            e.count = RootCount::Two;
            // Irrational pairs come in two written forms, and the radicand form chosen before the
            // call decides which. Integer and rational pairs are written out as two separate
            // roots.
            e.form = c.mode == GeneratorMode::IrrationalRoots
                         ? (formula ? AnswerForm::Formula : AnswerForm::CentreRadical)
                         : AnswerForm::Pair;
            break;
    }
    if (c.mode == GeneratorMode::IntegerRoots) {
        e.classes = {RootClass::Integer};
    } else if (c.mode == GeneratorMode::IrrationalRoots) {
        e.classes = {RootClass::Irrational};
    } else if (e.count == RootCount::Double) {
        // The one place where decimalMode narrows the answer to a single kind: Terminating asks
        // for a double root such as 3/4, the other mode for one such as 2/3.
        e.classes = {before.counters.decimalMode == DecimalMode::Terminating ? RootClass::TerminatingDecimal
                                                                             : RootClass::OtherFraction};
    } else {
        // Deliberately wide, because the two roots may differ in kind. The exact mixture is tested
        // later by PatternHolds.
        e.classes = {RootClass::Integer, RootClass::TerminatingDecimal, RootClass::OtherFraction};
    }
    return e;
}

// The root kinds that altDenPattern 0..4 asks of two rational roots, in either order.
bool PatternHolds(int32_t pattern, RootClass x, RootClass y) {
    // Accepts the kinds in either order, because a pattern fixes the mixture and not which root is
    // the smaller. Pattern 1 holds for 2 and 5/2 as well as for 1/2 and 3.
    const auto is = [&](RootClass a, RootClass b) { return (x == a && y == b) || (x == b && y == a); };
    switch (pattern) {
        case 0:
            return is(RootClass::OtherFraction, RootClass::OtherFraction);
        case 1:
            return is(RootClass::Integer, RootClass::TerminatingDecimal);
        case 2:
            return is(RootClass::TerminatingDecimal, RootClass::TerminatingDecimal);
        case 3:
            return is(RootClass::Integer, RootClass::OtherFraction);
        // Stands for pattern 4. A value of 5 would land here too, but the test draws its starting
        // pattern from 0 to 4 only.
        default:
            return is(RootClass::TerminatingDecimal, RootClass::OtherFraction);
    }
}

// Every combination of card number mod 12, altSigns mod 6 and altRadicandForm mod 6 once;
// the other counters drawn at random.
constexpr int kCalls = 12 * 6 * 6;

// Has no state of its own; it only carries the case as the test parameter. Each call in the test
// builds its own generator state.
class GeneratorProperties : public ::testing::TestWithParam<PropertyCase> {};

TEST_P(GeneratorProperties, EveryCallEndsExactAndStepsItsCounters) {
    const PropertyCase& c = GetParam();
    int failures = 0;
    // Reports the first five failures in full and merely counts the rest. The call number is
    // enough to rebuild the failing state, since both random sources are seeded from it.
    const auto fail = [&](int call, const std::string& what) {
        if (++failures <= 5) {
            ADD_FAILURE() << "call " << call << ": " << what;
        }
    };
    // The call number is read as a mixed-radix number. Call 100 has 100 % 12 = 4, so the card
    // number is 5 mod 12; 100 / 12 = 8, so altSigns is 2; and 100 / 72 = 1, so the radicand form
    // is 1 mod 6.
    for (int call = 0; call < kCalls; ++call) {
        // The starting state comes from a source of its own, so the number of draws a generator
        // makes cannot change it. The selector class is not part of the seed: cases of the same
        // mode start from the same states.
        SeededRandomSource setup(static_cast<uint64_t>(call) * 7919 +
                                 static_cast<uint64_t>(NumberOf(c.mode)));
        // A generous budget: the rarest accepted draws of any case come about once in a few
        // thousand attempts.
        BoundedRandom rng(
            static_cast<uint64_t>(call) + 1000U * static_cast<uint64_t>(NumberOf(c.selectorClass)),
            5'000'000);
        // A fresh state for each call keeps one call's counter steps from leaking into the next.
        GeneratorState st;
        // Adding a multiple of 12 varies the size of the number but keeps its remainder, which
        // call fixes. The largest result is 1 + 11 + 9600 = 9612.
        st.card.cardNumber = 1 + call % 12 + 12 * u(setup, 0, 800);
        st.counters.altSigns = (call / 12) % 6;
        // Adding multiples of 6 leaves the form itself alone, so this also tests that counters
        // beyond 5 are reduced correctly: 14 must act like 2.
        st.counters.altRadicandForm = (call / 72) % 6 + 6 * u(setup, 0, 3);
        st.counters.altRootRange = u(setup, 0, 40);
        // Stops at 4, because patterns 0 to 4 are the ones PatternHolds can judge.
        st.counters.altDenPattern = u(setup, 0, 4);
        st.counters.decimalMode = DecimalModeFromNumber(u(setup, 1, 2)).value();
        st.counters.altDoubleRootSize = u(setup, 0, 5);
        st.counters.altNoRootsForm = u(setup, 0, 20);
        st.counters.altNoRootsSigns = u(setup, 1, 40);
        st.card.leadPositive = u(setup, 0, 1) == 1;
        st.choices.varyOrder = u(setup, 0, 1) == 1;
        // Starts at 0 or 1 by chance, which is why writer calls are counted below as a difference
        // and not read directly.
        st.counters.altOrderC = u(setup, 0, 1);
        // Classes repeat every seven selectors, so the multiple of 7 changes the number but not
        // the class. A class numbered 2 with a draw of 3 gives 23, and 23 % 7 is 2 again.
        const int32_t selector = NumberOf(c.selectorClass) + 7 * u(setup, 0, 20);
        // A full copy, taken after the last setup draw and before the call. The later checks
        // compare against this copy because the generator steps st.counters in place.
        const GeneratorState before = st;
        const Counters countersBefore = Read(before.counters, 0);
        // Formula answers arise only for complete equations with irrational roots, when the
        // radicand form is 2 or 5 modulo 6. The flag changes the expected counters, the expected
        // answer form and whether signs are checked.
        const bool formula =
            c.complete && c.mode == GeneratorMode::IrrationalRoots &&
            (before.counters.altRadicandForm % 6 == 2 || before.counters.altRadicandForm % 6 == 5);
        // A write may step any of the three order counters. Summing them counts the writes without
        // having to know which one was used.
        const int32_t writerBefore = st.counters.altOrderA + st.counters.altOrderB + st.counters.altOrderC;
        // Declared outside the try block so that the checks after it can still read the result.
        MadeEquation made;
        // An exception counts as a failure of this one call, and the loop goes on, so a single bad
        // combination does not hide the others.
        try {
            // Both generators have the same signature, so one call expression covers the two
            // suites and every check below applies to both.
            made = (c.complete ? MakeEqComplete : MakeEqReduced)(st.choices, st.counters, st.card, rng,
                                                                 selector, c.mode);
        } catch (const std::exception& e) {
            fail(call, e.what());
            continue;
        }
        const auto verdict = AnswerIsExact(NotationOf(made.equation), NotationOf(made.answer), ExpectationOf(c, before, formula));
        if (!verdict) {
            fail(call, verdict.message());
            // The checks below dereference parsed without testing it, so an answer that failed the
            // checker must not get that far.
            continue;
        }
        // The second argument is the number of writes made during the call: the new sum of the
        // order counters minus the sum taken before.
        const Counters after = Read(st.counters, st.counters.altOrderA + st.counters.altOrderB +
                                                     st.counters.altOrderC - writerBefore);
        const Counters expected = ExpectedAfter(c, countersBefore, formula);
        // altRadicandForm, altNoRootsForm and decimalMode are compared too, although ExpectedAfter
        // never changes them: the generators must leave those three for others to step.
        if (after.altSigns != expected.altSigns || after.altRootRange != expected.altRootRange ||
            after.altDenPattern != expected.altDenPattern ||
            after.altDoubleRootSize != expected.altDoubleRootSize ||
            after.altNoRootsSigns != expected.altNoRootsSigns ||
            after.altRadicandForm != expected.altRadicandForm ||
            after.altNoRootsForm != expected.altNoRootsForm || after.decimalMode != expected.decimalMode ||
            after.writerCalls != expected.writerCalls) {
            fail(call, "counters stepped otherwise than the case says");
        }
        // A quotient is positive when both parts have the same sign, so -3/-4 counts as positive.
        // This reads the sign of a without dividing, wherever the minus is kept.
        if (((made.parts.aNum > 0) == (made.parts.aDen > 0)) != before.card.leadPositive) {
            fail(call, "the sign of a disagrees with leadPositive: " + NotationOf(made.equation));
        }
        // Comparing sizes also catches a coefficient of one that was not cancelled, such as 3/3.
        // With a equal to ±1 the equation would no longer be of the complete kind.
        if (c.complete && std::abs(made.parts.aNum) == std::abs(made.parts.aDen)) {
            fail(call, "a complete equation with a = ±1: " + NotationOf(made.equation));
        }
        std::string problem;
        const auto parsed = ParseAnswer(NotationOf(made.answer), problem);
        const Roots roots = RootsOf(c.selectorClass);
        if (roots == Roots::Double) {
            // Inside this branch the class can only be one of the two double ones, so anything but
            // DoubleRoot means a negative root. A root of zero matches neither 1 nor -1 and fails.
            const int wanted = c.selectorClass == SelectorClass::DoubleRoot ? 1 : -1;
            if (SignOf(parsed->roots[0]) != wanted) {
                fail(call, "double root of the wrong sign: " + NotationOf(made.answer));
            }
        }
        // Answers in formula form are exempt from the sign pattern; their exactness and form were
        // already checked above.
        if (roots == Roots::Two && !formula) {
            // altSigns mod 3: both positive, the smaller negative, both negative.
            const int pattern = before.counters.altSigns % 3;
            // The first parsed root is taken as the smaller, so pattern 1 can demand a negative
            // first root and a positive second one.
            const int low = SignOf(parsed->roots[0]);
            const int high = SignOf(parsed->roots[1]);
            // Strict comparisons throughout, so a root of zero breaks every pattern. For altSigns
            // 4 the remainder is 1: roots -2 and 3 hold, 2 and 3 do not.
            const bool holds = pattern == 0 ? (low > 0 && high > 0)
                                            : (pattern == 1 ? (low < 0 && high > 0) : (low < 0 && high < 0));
            if (!holds) {
                fail(call, "roots " + NotationOf(made.answer) + " break sign pattern " + std::to_string(pattern));
            }
        }
        // Judged by the pattern from before the call, because the call itself has already moved
        // the counter on by one.
        if (roots == Roots::Two && c.mode == GeneratorMode::RationalRoots &&
            !PatternHolds(before.counters.altDenPattern, ClassOf(parsed->roots[0]),
                          ClassOf(parsed->roots[1]))) {
            fail(call, "roots " + NotationOf(made.answer) + " break denominator pattern " +
                           std::to_string(before.counters.altDenPattern));
        }
    }
    EXPECT_EQ(failures, 0);
}

// Generic, so that GoogleTest's parameter type need not be spelled out. The same row names occur
// in both suites; the prefixes Reduced and Complete keep the full test names apart.
const auto kName = [](const auto& p) { return std::string(p.param.name); };

// Irrational mode has no double-root rows: a double root equals -b/(2a), which is rational
// whenever the coefficients are. The no-roots class is tried in all three modes for this
// generator.
INSTANTIATE_TEST_SUITE_P(Reduced, GeneratorProperties,
                         ::testing::Values(PropertyCase{.name = "IntegerTwoRoots0",
                                                        .complete = false,
                                                        .selectorClass = SelectorClass::TwoRoots0,
                                                        .mode = GeneratorMode::IntegerRoots},
                                           PropertyCase{.name = "IntegerTwoRoots1",
                                                        .complete = false,
                                                        .selectorClass = SelectorClass::TwoRoots1,
                                                        .mode = GeneratorMode::IntegerRoots},
                                           PropertyCase{.name = "IntegerPositiveDouble",
                                                        .complete = false,
                                                        .selectorClass = SelectorClass::DoubleRoot,
                                                        .mode = GeneratorMode::IntegerRoots},
                                           PropertyCase{.name = "IntegerTwoRoots3",
                                                        .complete = false,
                                                        .selectorClass = SelectorClass::TwoRoots3,
                                                        .mode = GeneratorMode::IntegerRoots},
                                           PropertyCase{.name = "IntegerNoRoots",
                                                        .complete = false,
                                                        .selectorClass = SelectorClass::NoRealRoots,
                                                        .mode = GeneratorMode::IntegerRoots},
                                           PropertyCase{.name = "IntegerTwoRoots5",
                                                        .complete = false,
                                                        .selectorClass = SelectorClass::TwoRoots5,
                                                        .mode = GeneratorMode::IntegerRoots},
                                           PropertyCase{.name = "IntegerNegativeDouble",
                                                        .complete = false,
                                                        .selectorClass = SelectorClass::NegativeDoubleRoot,
                                                        .mode = GeneratorMode::IntegerRoots},
                                           PropertyCase{.name = "RationalTwoRoots0",
                                                        .complete = false,
                                                        .selectorClass = SelectorClass::TwoRoots0,
                                                        .mode = GeneratorMode::RationalRoots},
                                           PropertyCase{.name = "RationalTwoRoots1",
                                                        .complete = false,
                                                        .selectorClass = SelectorClass::TwoRoots1,
                                                        .mode = GeneratorMode::RationalRoots},
                                           PropertyCase{.name = "RationalPositiveDouble",
                                                        .complete = false,
                                                        .selectorClass = SelectorClass::DoubleRoot,
                                                        .mode = GeneratorMode::RationalRoots},
                                           PropertyCase{.name = "RationalTwoRoots3",
                                                        .complete = false,
                                                        .selectorClass = SelectorClass::TwoRoots3,
                                                        .mode = GeneratorMode::RationalRoots},
                                           PropertyCase{.name = "RationalNoRoots",
                                                        .complete = false,
                                                        .selectorClass = SelectorClass::NoRealRoots,
                                                        .mode = GeneratorMode::RationalRoots},
                                           PropertyCase{.name = "RationalTwoRoots5",
                                                        .complete = false,
                                                        .selectorClass = SelectorClass::TwoRoots5,
                                                        .mode = GeneratorMode::RationalRoots},
                                           PropertyCase{.name = "RationalNegativeDouble",
                                                        .complete = false,
                                                        .selectorClass = SelectorClass::NegativeDoubleRoot,
                                                        .mode = GeneratorMode::RationalRoots},
                                           PropertyCase{.name = "IrrationalTwoRoots0",
                                                        .complete = false,
                                                        .selectorClass = SelectorClass::TwoRoots0,
                                                        .mode = GeneratorMode::IrrationalRoots},
                                           PropertyCase{.name = "IrrationalTwoRoots1",
                                                        .complete = false,
                                                        .selectorClass = SelectorClass::TwoRoots1,
                                                        .mode = GeneratorMode::IrrationalRoots},
                                           PropertyCase{.name = "IrrationalTwoRoots3",
                                                        .complete = false,
                                                        .selectorClass = SelectorClass::TwoRoots3,
                                                        .mode = GeneratorMode::IrrationalRoots},
                                           PropertyCase{.name = "IrrationalNoRoots",
                                                        .complete = false,
                                                        .selectorClass = SelectorClass::NoRealRoots,
                                                        .mode = GeneratorMode::IrrationalRoots},
                                           PropertyCase{.name = "IrrationalTwoRoots5",
                                                        .complete = false,
                                                        .selectorClass = SelectorClass::TwoRoots5,
                                                        .mode = GeneratorMode::IrrationalRoots}),
                         kName);

// Differs from the reduced list in one class: NoRealRoots is asked in integer mode only. A new row
// here also needs a matching branch in ExpectedAfter if its call steps other counters.
INSTANTIATE_TEST_SUITE_P(Complete, GeneratorProperties,
                         ::testing::Values(PropertyCase{.name = "IntegerTwoRoots0",
                                                        .complete = true,
                                                        .selectorClass = SelectorClass::TwoRoots0,
                                                        .mode = GeneratorMode::IntegerRoots},
                                           PropertyCase{.name = "IntegerTwoRoots1",
                                                        .complete = true,
                                                        .selectorClass = SelectorClass::TwoRoots1,
                                                        .mode = GeneratorMode::IntegerRoots},
                                           PropertyCase{.name = "IntegerPositiveDouble",
                                                        .complete = true,
                                                        .selectorClass = SelectorClass::DoubleRoot,
                                                        .mode = GeneratorMode::IntegerRoots},
                                           PropertyCase{.name = "IntegerTwoRoots3",
                                                        .complete = true,
                                                        .selectorClass = SelectorClass::TwoRoots3,
                                                        .mode = GeneratorMode::IntegerRoots},
                                           PropertyCase{.name = "IntegerNoRoots",
                                                        .complete = true,
                                                        .selectorClass = SelectorClass::NoRealRoots,
                                                        .mode = GeneratorMode::IntegerRoots},
                                           PropertyCase{.name = "IntegerTwoRoots5",
                                                        .complete = true,
                                                        .selectorClass = SelectorClass::TwoRoots5,
                                                        .mode = GeneratorMode::IntegerRoots},
                                           PropertyCase{.name = "IntegerNegativeDouble",
                                                        .complete = true,
                                                        .selectorClass = SelectorClass::NegativeDoubleRoot,
                                                        .mode = GeneratorMode::IntegerRoots},
                                           PropertyCase{.name = "RationalTwoRoots0",
                                                        .complete = true,
                                                        .selectorClass = SelectorClass::TwoRoots0,
                                                        .mode = GeneratorMode::RationalRoots},
                                           PropertyCase{.name = "RationalTwoRoots1",
                                                        .complete = true,
                                                        .selectorClass = SelectorClass::TwoRoots1,
                                                        .mode = GeneratorMode::RationalRoots},
                                           PropertyCase{.name = "RationalPositiveDouble",
                                                        .complete = true,
                                                        .selectorClass = SelectorClass::DoubleRoot,
                                                        .mode = GeneratorMode::RationalRoots},
                                           PropertyCase{.name = "RationalTwoRoots3",
                                                        .complete = true,
                                                        .selectorClass = SelectorClass::TwoRoots3,
                                                        .mode = GeneratorMode::RationalRoots},
                                           PropertyCase{.name = "RationalTwoRoots5",
                                                        .complete = true,
                                                        .selectorClass = SelectorClass::TwoRoots5,
                                                        .mode = GeneratorMode::RationalRoots},
                                           PropertyCase{.name = "RationalNegativeDouble",
                                                        .complete = true,
                                                        .selectorClass = SelectorClass::NegativeDoubleRoot,
                                                        .mode = GeneratorMode::RationalRoots},
                                           PropertyCase{.name = "IrrationalTwoRoots0",
                                                        .complete = true,
                                                        .selectorClass = SelectorClass::TwoRoots0,
                                                        .mode = GeneratorMode::IrrationalRoots},
                                           PropertyCase{.name = "IrrationalTwoRoots1",
                                                        .complete = true,
                                                        .selectorClass = SelectorClass::TwoRoots1,
                                                        .mode = GeneratorMode::IrrationalRoots},
                                           PropertyCase{.name = "IrrationalTwoRoots3",
                                                        .complete = true,
                                                        .selectorClass = SelectorClass::TwoRoots3,
                                                        .mode = GeneratorMode::IrrationalRoots},
                                           PropertyCase{.name = "IrrationalTwoRoots5",
                                                        .complete = true,
                                                        .selectorClass = SelectorClass::TwoRoots5,
                                                        .mode = GeneratorMode::IrrationalRoots}),
                         kName);

}  // namespace
}  // namespace quad::test

namespace quad::test {
namespace {

// The retry loops test candidates with SplitSquare and keep ExtractSquare's split of the one
// they accept; the two must never disagree, inside the table or beyond it.
TEST(SquareSplits, AgreeWithExtractSquare) {
    // One object serves all the calls, so ExtractSquare has to overwrite both parts each time; a
    // value left over from the previous n would show as a mismatch.
    EquationParts eq;
    // Runs well past 3072, so both sides of the table's edge are covered. For 72 both functions
    // must give 6 outside the root and 2 inside.
    for (int32_t n = 1; n <= 5000; ++n) {
        ExtractSquare(eq, n);
        const SquareSplit split = SplitSquare(n);
        ASSERT_EQ(split.out, eq.sqrtOut) << n;
        ASSERT_EQ(split.in, eq.sqrtIn) << n;
    }
}

}  // namespace
}  // namespace quad::test
