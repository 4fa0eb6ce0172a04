// The state shared by the card run, the slot schedule and the equation generators.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "gen/kinds.h"
#include "gen/random_source.h"

namespace quad {

// Slot tables are indexed by slot or line number 1..8; entry 0 is unused so the code reads
// like the slot numbers teachers see.
constexpr int kSlots = 8;

// What the run was asked for: set when it starts, only read after.
struct RunChoices {
    // "варьировать записи": the equation writer uses a varied arrangement when set.
    bool varyOrder = false;
    // The run's kinds; none until a run names them.
    std::optional<EquationKind> equationKind;
    std::optional<RootKind> rootKind;
};

// The alternation counters: seeded at the start of a run, advanced from slot to slot and card
// to card, so that neighbouring equations and cards differ.
struct AlternationCounters {
    int32_t altZeroEq = 0;
    int32_t altIncomplete = 0;
    int32_t altSlot = 0;
    int32_t altRadicandForm = 0;
    int32_t altSigns = 0;
    int32_t altDenPattern = 0;
    int32_t altNoRootsForm = 0;
    int32_t altMixed = 0;
    int32_t altDoubleRootSize = 0;
    int32_t altRootRange = 0;
    int32_t altNoRootsSigns = 0;
    int32_t altOrderA = 0;
    int32_t altOrderB = 0;
    int32_t altOrderC = 0;
    // The decimal request of the rational turns, seeded with the counters and stepped by the
    // schedule.
    DecimalMode decimalMode = DecimalMode::NoRequest;
};

// The card under construction: its number, the order of its lines and the texts of its slots,
// and the two requests a slot passes to its generator.
struct CardSlots {
    int32_t cardNumber = 0;
    int32_t lineNo = 0;
    std::array<uint8_t, kSlots + 1> slotOrder{};
    std::array<std::string, kSlots + 1> slotEquations;
    std::array<std::string, kSlots + 1> slotAnswers;
    bool leadPositive = false;
    bool rootsWanted = false;
};

// The equation under construction: what a generator leaves behind besides its texts.
struct EquationParts {
    // Coefficients.
    int32_t aNum = 0, aDen = 0;
    int32_t bNum = 0, bDen = 0;
    int32_t cNum = 0, cDen = 0;

    // Roots in the forms the generators need.
    int32_t root1 = 0, root2 = 0;
    int32_t rootNum = 0, rootDen = 0;
    int32_t sqrtOut = 0, sqrtIn = 0, sqrtDen = 0;
    double realRoot1 = 0.0, realRoot2 = 0.0;
};

// Everything the card run, the schedule and the generators share, by part; the fields keep
// their own names, so a generator reads st.altSigns or st.aNum whichever part holds it.
struct GeneratorState : RunChoices, AlternationCounters, CardSlots, EquationParts {
    // The draws of the run; set by whoever starts the run, never owned here.
    RandomSource* rng = nullptr;
};

[[noreturn]] void ThrowNoRandomSource();

// u(a..b) from the run's source. Inline: the retry loops make tens of millions of draws, and a
// call per draw on top of the source's own would cost as much as the draw.
inline int32_t u(GeneratorState& st, int32_t a, int32_t b) {
    if (st.rng == nullptr) [[unlikely]] {
        ThrowNoRandomSource();
    }
    return a + st.rng->RandomBelow(b - a + 1);
}

}  // namespace quad
