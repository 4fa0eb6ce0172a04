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

struct GeneratorState {
    // The draws of the run; set by whoever starts the run, never owned here.
    RandomSource* rng = nullptr;
    // "варьировать записи": the equation writer uses a varied arrangement when set.
    bool varyOrder = false;

    // Coefficients of the equation under construction.
    int32_t aNum = 0, aDen = 0;
    int32_t bNum = 0, bDen = 0;
    int32_t cNum = 0, cDen = 0;

    // Roots in the forms the generators need.
    int32_t root1 = 0, root2 = 0;
    int32_t rootNum = 0, rootDen = 0;
    int32_t sqrtOut = 0, sqrtIn = 0, sqrtDen = 0;
    double realRoot1 = 0.0, realRoot2 = 0.0;

    // Card and run fields.
    int32_t cardNumber = 0;
    int32_t lineNo = 0;
    std::array<uint8_t, kSlots + 1> slotOrder{};
    std::array<std::string, kSlots + 1> slotEquations;
    std::array<std::string, kSlots + 1> slotAnswers;
    // The run's kinds; none until a run names them.
    std::optional<EquationKind> equationKind;
    std::optional<RootKind> rootKind;
    DecimalMode decimalMode = DecimalMode::NoRequest;
    bool leadPositive = false;
    bool rootsWanted = false;
    bool caretFound = false;

    // The four remembered options, as last read from or written to the settings file.
    int32_t iniBegNumber = 0, iniEndNumber = 0, iniTypEquat = 0, iniTypRout = 0;

    // Alternation counters: seeded per run, advanced from slot to slot and card to card.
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
