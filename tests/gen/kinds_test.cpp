// The named kinds against the numbers the settings file, the window's buttons and the tests' call
// logs store: each number that names a kind reads as it and back, every other reads as none.
#include "gen/generator_kinds.h"
#include "model/kinds.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <initializer_list>
#include <optional>

namespace quad {
namespace {

// A number and the kind it names, if any.
template <typename Kind>
struct NumberCase {
    // Held in 64 bits so that a case can lie beyond the 32-bit range, as INT64_MIN and 4 + 2^32
    // do.
    int64_t number;
    // Holding nullopt says that the number names no kind. Such a case checks the reading direction
    // alone.
    std::optional<Kind> kind;
};

// Every case reads as its kind, and every kind writes back as its number.
template <typename Kind, typename FromNumber, typename ToNumber>
void ExpectNumbering(std::initializer_list<NumberCase<Kind>> cases, FromNumber from, ToNumber to) {
    // The numbers refused stand in the same list as those accepted, so one pass checks both the
    // mapping and its edges.
    for (const NumberCase<Kind>& c : cases) {
        // Both sides are optionals: nullopt equals nullopt alone, so a number wrongly read as some
        // kind fails just as a wrong kind does.
        EXPECT_EQ(from(c.number), c.kind) << "number " << c.number;
        // A case without a kind has nothing to write back, and reading *c.kind there would be
        // undefined.
        if (c.kind) {
            EXPECT_EQ(to(*c.kind), c.number);
        }
    }
}

TEST(Kinds, EquationKindTagsAreTheButtonsFourToSeven) {
    // Kind is named outright because it can't be deduced from a braced list. The case 4 +
    // UINT32_MAX + 1 is 4 + 2^32, whose low 32 bits are 4: a reader that narrowed the number
    // before checking it would take it for Incomplete. The int64_t{4} makes the sum 64 bits wide;
    // in 32 bits it would wrap round to 4.
    ExpectNumbering<EquationKind>(
        {
            {.number = INT64_MIN, .kind = std::nullopt},
            {.number = -4, .kind = std::nullopt},
            {.number = 0, .kind = std::nullopt},
            {.number = 1, .kind = std::nullopt},
            {.number = 3, .kind = std::nullopt},
            {.number = 4, .kind = EquationKind::Incomplete},
            {.number = 5, .kind = EquationKind::Complete},
            {.number = 6, .kind = EquationKind::Reduced},
            {.number = 7, .kind = EquationKind::AllKinds},
            {.number = 8, .kind = std::nullopt},
            {.number = int64_t{4} + UINT32_MAX + 1, .kind = std::nullopt},
            {.number = INT64_MAX, .kind = std::nullopt},
        },
        EquationKindFromTag, [](EquationKind k) { return TagOf(k); });
}

TEST(Kinds, RootKindTagsAreTheButtonsOneToThree) {
    // The tags 4 and 7 belong to equation kinds and must read as none here, so the two sets of
    // buttons can't be mixed up. The last case is 1 + 2^32, which narrowing would turn into
    // Integer.
    ExpectNumbering<RootKind>(
        {
            {.number = INT64_MIN, .kind = std::nullopt},
            {.number = -1, .kind = std::nullopt},
            {.number = 0, .kind = std::nullopt},
            {.number = 1, .kind = RootKind::Integer},
            {.number = 2, .kind = RootKind::Rational},
            {.number = 3, .kind = RootKind::Real},
            {.number = 4, .kind = std::nullopt},
            {.number = 7, .kind = std::nullopt},
            {.number = 8, .kind = std::nullopt},
            {.number = int64_t{1} + UINT32_MAX + 1, .kind = std::nullopt},
        },
        RootKindFromTag, [](RootKind k) { return TagOf(k); });
}

TEST(Kinds, GeneratorModesAreNumberedOneToThree) {
    // The accepted numbers are 1 to 3. Their neighbours 0 and 4 pin both edges, and 0 does not
    // stand for a default mode.
    ExpectNumbering<GeneratorMode>(
        {
            {.number = -1, .kind = std::nullopt},
            {.number = 0, .kind = std::nullopt},
            {.number = 1, .kind = GeneratorMode::IntegerRoots},
            {.number = 2, .kind = GeneratorMode::RationalRoots},
            {.number = 3, .kind = GeneratorMode::IrrationalRoots},
            {.number = 4, .kind = std::nullopt},
            {.number = 7, .kind = std::nullopt},
            {.number = 8, .kind = std::nullopt},
        },
        GeneratorModeFromNumber, [](GeneratorMode m) { return NumberOf(m); });
}

TEST(Kinds, DecimalModesAreTheDrawnNumbersZeroToThree) {
    // Unlike the other numberings, this one starts at 0, so 0 reads as NoRequest. Code that took a
    // zero for "no kind" would fail here, while -1 and 4 are the first numbers outside.
    ExpectNumbering<DecimalMode>(
        {
            {.number = -1, .kind = std::nullopt},
            {.number = 0, .kind = DecimalMode::NoRequest},
            {.number = 1, .kind = DecimalMode::Terminating},
            {.number = 2, .kind = DecimalMode::NonTerminating},
            {.number = 3, .kind = DecimalMode::NotStepped},
            {.number = 4, .kind = std::nullopt},
            {.number = 7, .kind = std::nullopt},
            {.number = 8, .kind = std::nullopt},
        },
        DecimalModeFromNumber, [](DecimalMode m) { return NumberOf(m); });
    // Only the two middle modes ask for a rational root.
    EXPECT_FALSE(AsksForRationalRoot(DecimalMode::NoRequest));
    EXPECT_TRUE(AsksForRationalRoot(DecimalMode::Terminating));
    EXPECT_TRUE(AsksForRationalRoot(DecimalMode::NonTerminating));
    EXPECT_FALSE(AsksForRationalRoot(DecimalMode::NotStepped));
}

// One selector with the class it falls in. The two flags are compared when there is a class; for a
// selector without one they are just false.
struct SelectorCase {
    int64_t selector;
    std::optional<SelectorClass> selectorClass;
    bool twoRoots;
    bool doubleRoot;
};

TEST(Kinds, SelectorClassIsTheRemainderModSeven) {
    // Negative selectors have no class, not even -7, whose remainder is 0, so the sign decides
    // before the remainder does. From 7 on the classes repeat: 8 falls in class 1 and 7 * 1000 + 4
    // in class 4. INT64_MAX is 2^63 - 1; as 2^3 leaves 1 modulo 7, so does 2^63, and the remainder
    // is 0.
    const SelectorCase cases[] = {
        {.selector = INT64_MIN, .selectorClass = std::nullopt, .twoRoots = false, .doubleRoot = false},
        {.selector = -1, .selectorClass = std::nullopt, .twoRoots = false, .doubleRoot = false},
        {.selector = -7, .selectorClass = std::nullopt, .twoRoots = false, .doubleRoot = false},
        {.selector = 0, .selectorClass = SelectorClass::TwoRoots0, .twoRoots = true, .doubleRoot = false},
        {.selector = 1, .selectorClass = SelectorClass::TwoRoots1, .twoRoots = true, .doubleRoot = false},
        {.selector = 2, .selectorClass = SelectorClass::DoubleRoot, .twoRoots = false, .doubleRoot = true},
        {.selector = 3, .selectorClass = SelectorClass::TwoRoots3, .twoRoots = true, .doubleRoot = false},
        {.selector = 4, .selectorClass = SelectorClass::NoRealRoots, .twoRoots = false, .doubleRoot = false},
        {.selector = 5, .selectorClass = SelectorClass::TwoRoots5, .twoRoots = true, .doubleRoot = false},
        {.selector = 6,
         .selectorClass = SelectorClass::NegativeDoubleRoot,
         .twoRoots = false,
         .doubleRoot = true},
        {.selector = 7, .selectorClass = SelectorClass::TwoRoots0, .twoRoots = true, .doubleRoot = false},
        {.selector = 8, .selectorClass = SelectorClass::TwoRoots1, .twoRoots = true, .doubleRoot = false},
        {.selector = 7 * 1000 + 4,
         .selectorClass = SelectorClass::NoRealRoots,
         .twoRoots = false,
         .doubleRoot = false},
        {.selector = INT64_MAX,
         .selectorClass = SelectorClass::TwoRoots0,
         .twoRoots = true,
         .doubleRoot = false},
    };
    for (const auto& c : cases) {
        const std::optional<SelectorClass> selectorClass = SelectorClassOf(c.selector);
        EXPECT_EQ(selectorClass, c.selectorClass) << "selector " << c.selector;
        // The checks below need a class. A selector that wrongly gets none has already failed the
        // comparison above.
        if (selectorClass) {
            // A class exists here for selectors from 0 up, so % gives 0 to 6 and never a negative
            // remainder.
            EXPECT_EQ(NumberOf(*selectorClass), c.selector % 7);
            // The two questions are not opposites: class 4, NoRealRoots, answers no to both, so
            // each has its own expected value.
            EXPECT_EQ(IsTwoRootClass(*selectorClass), c.twoRoots) << "selector " << c.selector;
            EXPECT_EQ(IsDoubleRootClass(*selectorClass), c.doubleRoot) << "selector " << c.selector;
        }
    }
}

// The lists of kinds follow the buttons from top to bottom.
TEST(Kinds, ListsRunInTheOrderOfTheButtons) {
    // Ties position to tag: entry 0 must have tag 4, entry 1 tag 5 and so on. Reordering the list
    // without renumbering the tags fails here.
    for (size_t i = 0; i < kEquationKinds.size(); ++i) {
        EXPECT_EQ(TagOf(kEquationKinds[i]), 4 + static_cast<int32_t>(i));
    }
    // The same rule with the first tag at 1, since the root kinds take the tags below the equation
    // kinds.
    for (size_t i = 0; i < kRootKinds.size(); ++i) {
        EXPECT_EQ(TagOf(kRootKinds[i]), 1 + static_cast<int32_t>(i));
    }
}

}  // namespace
}  // namespace quad
