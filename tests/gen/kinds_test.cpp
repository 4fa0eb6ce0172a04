// The named kinds against the numbers the settings file, the window's buttons and the worked
// examples store: each number that names a kind reads as it and back, every other reads as none.
#include "gen/kinds.h"

#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <optional>

namespace quad {
namespace {

struct EquationTagCase {
    int64_t tag;
    std::optional<EquationKind> kind;
};

TEST(Kinds, EquationKindTagsAreTheButtonsFourToSeven) {
    const EquationTagCase cases[] = {
        {.tag = INT64_MIN, .kind = std::nullopt},
        {.tag = -4, .kind = std::nullopt},
        {.tag = 0, .kind = std::nullopt},
        {.tag = 1, .kind = std::nullopt},
        {.tag = 3, .kind = std::nullopt},
        {.tag = 4, .kind = EquationKind::Incomplete},
        {.tag = 5, .kind = EquationKind::Complete},
        {.tag = 6, .kind = EquationKind::Reduced},
        {.tag = 7, .kind = EquationKind::AllKinds},
        {.tag = 8, .kind = std::nullopt},
        {.tag = int64_t{4} + UINT32_MAX + 1, .kind = std::nullopt},
        {.tag = INT64_MAX, .kind = std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(EquationKindFromTag(c.tag), c.kind) << "tag " << c.tag;
        if (c.kind) {
            EXPECT_EQ(TagOf(*c.kind), c.tag);
        }
    }
}

struct RootTagCase {
    int64_t tag;
    std::optional<RootKind> kind;
};

TEST(Kinds, RootKindTagsAreTheButtonsOneToThree) {
    const RootTagCase cases[] = {
        {.tag = INT64_MIN, .kind = std::nullopt}, {.tag = -1, .kind = std::nullopt},
        {.tag = 0, .kind = std::nullopt},         {.tag = 1, .kind = RootKind::Integer},
        {.tag = 2, .kind = RootKind::Rational},   {.tag = 3, .kind = RootKind::Real},
        {.tag = 4, .kind = std::nullopt},         {.tag = 7, .kind = std::nullopt},
        {.tag = 8, .kind = std::nullopt},         {.tag = int64_t{1} + UINT32_MAX + 1, .kind = std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(RootKindFromTag(c.tag), c.kind) << "tag " << c.tag;
        if (c.kind) {
            EXPECT_EQ(TagOf(*c.kind), c.tag);
        }
    }
}

struct ModeCase {
    int64_t number;
    std::optional<GeneratorMode> mode;
};

TEST(Kinds, GeneratorModesAreNumberedOneToThree) {
    const ModeCase cases[] = {
        {.number = -1, .mode = std::nullopt},
        {.number = 0, .mode = std::nullopt},
        {.number = 1, .mode = GeneratorMode::IntegerRoots},
        {.number = 2, .mode = GeneratorMode::RationalRoots},
        {.number = 3, .mode = GeneratorMode::IrrationalRoots},
        {.number = 4, .mode = std::nullopt},
        {.number = 7, .mode = std::nullopt},
        {.number = 8, .mode = std::nullopt},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(GeneratorModeFromNumber(c.number), c.mode) << "number " << c.number;
        if (c.mode) {
            EXPECT_EQ(NumberOf(*c.mode), c.number);
        }
    }
}

struct DecimalModeCase {
    int64_t number;
    std::optional<DecimalMode> mode;
    bool asksForRationalRoot;
};

TEST(Kinds, DecimalModesAreTheDrawnNumbersZeroToThree) {
    const DecimalModeCase cases[] = {
        {.number = -1, .mode = std::nullopt, .asksForRationalRoot = false},
        {.number = 0, .mode = DecimalMode::NoRequest, .asksForRationalRoot = false},
        {.number = 1, .mode = DecimalMode::Terminating, .asksForRationalRoot = true},
        {.number = 2, .mode = DecimalMode::NonTerminating, .asksForRationalRoot = true},
        {.number = 3, .mode = DecimalMode::NotStepped, .asksForRationalRoot = false},
        {.number = 4, .mode = std::nullopt, .asksForRationalRoot = false},
        {.number = 7, .mode = std::nullopt, .asksForRationalRoot = false},
        {.number = 8, .mode = std::nullopt, .asksForRationalRoot = false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(DecimalModeFromNumber(c.number), c.mode) << "number " << c.number;
        if (c.mode) {
            EXPECT_EQ(NumberOf(*c.mode), c.number);
            EXPECT_EQ(AsksForRationalRoot(*c.mode), c.asksForRationalRoot) << "number " << c.number;
        }
    }
}

struct SelectorCase {
    int64_t selector;
    std::optional<SelectorClass> selectorClass;
    bool twoRoots;
    bool doubleRoot;
};

TEST(Kinds, SelectorClassIsTheRemainderModSeven) {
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
        if (selectorClass) {
            EXPECT_EQ(NumberOf(*selectorClass), c.selector % 7);
            EXPECT_EQ(IsTwoRootClass(*selectorClass), c.twoRoots) << "selector " << c.selector;
            EXPECT_EQ(IsDoubleRootClass(*selectorClass), c.doubleRoot) << "selector " << c.selector;
        }
    }
}

// The lists of kinds follow the buttons from top to bottom.
TEST(Kinds, ListsRunInTheOrderOfTheButtons) {
    for (size_t i = 0; i < kEquationKinds.size(); ++i) {
        EXPECT_EQ(TagOf(kEquationKinds[i]), 4 + static_cast<int32_t>(i));
    }
    for (size_t i = 0; i < kRootKinds.size(); ++i) {
        EXPECT_EQ(TagOf(kRootKinds[i]), 1 + static_cast<int32_t>(i));
    }
}

}  // namespace
}  // namespace quad
