// The parts of the card run's state: the run's choices, the alternation counters, the card's slots.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "gen/generator_kinds.h"
#include "model/formula.h"
#include "model/kinds.h"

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
// altDenPattern runs through six patterns of the denominators of two rational roots; the last
// has no two rational roots, and in its turn the schedule asks for integer roots instead.
inline constexpr int32_t kDenPatterns = 6;
inline constexpr int32_t kWholeRootsDenPattern = kDenPatterns - 1;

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
    std::array<Formula, kSlots + 1> slotEquations;
    std::array<Formula, kSlots + 1> slotAnswers;
    bool leadPositive = false;
    bool rootsWanted = false;
};

// The card run's whole state: its parts side by side. Only the run itself holds it whole; the
// schedule, the generators and the writer take the parts they use.
struct GeneratorState {
    RunChoices choices;
    AlternationCounters counters;
    CardSlots card;
};

}  // namespace quad
