// The equation writer: the standard line, every varied arrangement, and its counters.
#include "gen/equation_writer.h"
#include "notation/notation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace quad {
namespace {

// Checks the equation writer by turning the formula it returns into notation text and comparing
// that with pinned lines. The coefficients a, b and c travel as numerator and denominator pairs,
// and one helper writes a single plain line while the other writes a run of varied ones.
// Arrangement counters, passed by reference, carry the state between calls: a call steps one of
// them, picked by which of b and c are zero, and with varying on the stepped value selects the
// arrangement. A seed is therefore one less than the arrangement wanted first.
struct Coefficients {
    int32_t aNum, aDen, bNum, bDen, cNum, cDen;
};

// Fresh counters and default choices on every call keep one case from influencing the next.
std::string Standard(const Coefficients& k) {
    AlternationCounters counters;
    return NotationOf(WriteEquation(RunChoices{}, counters, k.aNum, k.aDen, k.bNum, k.bDen, k.cNum, k.cDen));
}

// The lines a ticked check box gives for successive calls, the counter starting at seed.
std::vector<std::string> Varied(const Coefficients& k, int32_t seed, int calls) {
    RunChoices choices;
    choices.varyOrder = true;
    AlternationCounters counters;
    // All three counters get the seed, so it applies whichever of them the coefficients select.
    counters.altOrderA = counters.altOrderB = counters.altOrderC = seed;
    std::vector<std::string> lines;
    // The counters outlive the loop; creating them inside it would give the same arrangement every
    // time.
    for (int i = 0; i < calls; ++i) {
        lines.push_back(NotationOf(WriteEquation(choices, counters, k.aNum, k.aDen, k.bNum, k.bDen, k.cNum, k.cDen)));
    }
    return lines;
}

TEST(EquationWriter, StandardLineWritesTermsInOrderWithSignTokens) {
    // The table covers dropped zero terms, a coefficient of 1 left out before x but kept as a
    // constant, and fractions that are reduced, mixed or written as decimals: 25/100 gives 0,25,
    // while 7/3 gives 2 1/3. The last case has negative denominators, so 5/-2 must come out as -
    // 2,5x.
    const struct {
        Coefficients k;
        const char* line;
    } cases[] = {
        {{3, 1, -5, 1, 0, 1}, "3x^ - 5x = 0"},
        {{-1, 1, 0, 1, 7, 1}, "- x^ + 7 = 0"},
        {{2, 1, -3, 1, 1, 1}, "2x^ - 3x + 1 = 0"},
        {{1, 3, 2, 1, -1, 2}, "1/3x^ + 2x - 0,5 = 0"},
        {{7, 3, -1, 6, 2, 1}, "2 1/3x^ - 1/6x + 2 = 0"},
        {{1, 4, 0, 1, 0, 1}, "0,25x^ = 0"},
        {{25, 100, 0, 1, 0, 1}, "0,25x^ = 0"},
        {{1, 1, -1, 1, 0, 1}, "x^ - x = 0"},
        {{-1, 1, 0, 1, 0, 1}, "- x^ = 0"},
        {{1, 1, 0, 1, -1, 1}, "x^ - 1 = 0"},
        {{1, 1, 1, 1, 0, 1}, "x^ + x = 0"},
        {{3, -1, 5, -2, -4, -1}, "- 3x^ - 2,5x + 4 = 0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Standard(c.k), c.line);
    }
}

TEST(EquationWriter, OnlyATermAlternatesBetweenTheTwoSides) {
    // Seed 1 becomes 2 on the first call, and an even value puts the term on the left.
    EXPECT_EQ(Varied({-3, 1, 0, 1, 0, 1}, 1, 4),
              (std::vector<std::string>{"- 3x^ = 0", "0 = - 3x^", "- 3x^ = 0", "0 = - 3x^"}));
}

TEST(EquationWriter, TwoTermsRunThroughEightArrangements) {
    // Seed 7: the first call sees k = 0.
    EXPECT_EQ(Varied({4, 1, 0, 1, -9, 1}, 7, 8),
              (std::vector<std::string>{"4x^ = 9", "4x^ - 9 = 0", "- 9 = - 4x^", "0 = 9 - 4x^", "4x^ = 9",
                                        "0 = - 4x^ + 9", "- 9 = - 4x^", "- 9 + 4x^ = 0"}));
    // With b in place of c the cycle has the same shape. Arrangements 0 and 4 read alike, as do 2
    // and 6, so a line's text alone does not tell the counter's position.
    EXPECT_EQ(Varied({3, 1, -5, 1, 0, 1}, 7, 8),
              (std::vector<std::string>{"3x^ = 5x", "3x^ - 5x = 0", "- 5x = - 3x^", "0 = 5x - 3x^",
                                        "3x^ = 5x", "0 = - 3x^ + 5x", "- 5x = - 3x^", "- 5x + 3x^ = 0"}));
}

TEST(EquationWriter, ThreeTermsRunThroughTwentyFourArrangements) {
    // The index is the arrangement number. Odd entries have a bare 0 on one side; even ones split
    // the terms, and a term that changes sides changes its sign.
    const std::vector<std::string> expected = {
        "1 = 3x - 2x^",     "2x^ - 3x + 1 = 0",   "- 3x + 2x^ = - 1", "0 = 1 + 2x^ - 3x",
        "- 3x = - 2x^ - 1", "- 3x + 2x^ + 1 = 0", "1 + 2x^ = 3x",     "0 = 2x^ - 3x + 1",
        "1 = - 2x^ + 3x",   "1 + 2x^ - 3x = 0",   "- 3x + 1 = - 2x^", "0 = - 3x + 1 + 2x^",
        "2x^ = - 1 + 3x",   "2x^ + 1 - 3x = 0",   "1 - 3x = - 2x^",   "0 = - 3x + 2x^ + 1",
        "2x^ = 3x - 1",     "- 3x + 1 + 2x^ = 0", "2x^ - 3x = - 1",   "0 = 1 - 3x + 2x^",
        "- 3x = - 1 - 2x^", "1 - 3x + 2x^ = 0",   "2x^ + 1 = 3x",     "0 = 2x^ + 1 - 3x",
    };
    // Seed 23: the first call sees k = 0; a second cycle repeats the first.
    const auto lines = Varied({2, 1, -3, 1, 1, 1}, 23, 48);
    for (size_t k = 0; k < 48; ++k) {
        EXPECT_EQ(lines[k], expected[k % 24]) << "k=" << k;
    }
}

TEST(EquationWriter, CountersAdvanceOnEveryCallEvenWithoutVariation) {
    RunChoices choices;
    AlternationCounters counters;
    // B starts at 2 and ends at 4 because the a-and-b call and the a-and-c call share it; A and C
    // are stepped once each.
    counters.altOrderA = 0, counters.altOrderB = 2, counters.altOrderC = 0;
    WriteEquation(choices, counters, 1, 1, 0, 1, 0, 1);
    WriteEquation(choices, counters, 1, 1, 2, 1, 0, 1);
    WriteEquation(choices, counters, 1, 1, 0, 1, 2, 1);
    WriteEquation(choices, counters, 1, 1, 2, 1, 2, 1);
    EXPECT_EQ(counters.altOrderA, 1);
    EXPECT_EQ(counters.altOrderB, 4);
    EXPECT_EQ(counters.altOrderC, 1);

    // The varied line a call gets depends on how many calls of its case came before.
    choices.varyOrder = true;
    // B goes from 4 to 5, and arrangement 5 of the two-term cycle is the line with 0 on the left.
    EXPECT_EQ(NotationOf(WriteEquation(choices, counters, 4, 1, 0, 1, -9, 1)), "0 = - 4x^ + 9");
}

// An arrangement passed over moves the counters exactly as a line written and thrown away
// would, so the line written next is the same either way.
TEST(EquationWriter, PassingAnArrangementOverStepsItsCounterAsWritingDoes) {
    const struct {
        const char* name;
        Coefficients k;
    } cases[] = {
        {.name = "only a", .k = {3, 1, 0, 1, 0, 1}},
        {.name = "a and b", .k = {3, 1, -5, 1, 0, 1}},
        {.name = "a and c", .k = {4, 1, 0, 1, -9, 1}},
        {.name = "all three", .k = {-7, 3, 1, 6, -2, 5}},
    };
    for (const bool vary : {false, true}) {
        RunChoices choices;
        choices.varyOrder = vary;
        for (const auto& c : cases) {
            // Twenty-four starts take the longest cycle through every arrangement, and the
            // eight-step one three times.
            for (int32_t start = 0; start < 24; ++start) {
                AlternationCounters written;
                // Different starting values make a mix-up between the counters visible.
                written.altOrderA = start;
                written.altOrderB = start + 1;
                written.altOrderC = start + 2;
                AlternationCounters stepped = written;
                const Coefficients& k = c.k;
                static_cast<void>(
                    WriteEquation(choices, written, k.aNum, k.aDen, k.bNum, k.bDen, k.cNum, k.cDen));
                StepArrangement(stepped, k.bNum, k.cNum);
                EXPECT_EQ(stepped.altOrderA, written.altOrderA) << c.name;
                EXPECT_EQ(stepped.altOrderB, written.altOrderB) << c.name;
                EXPECT_EQ(stepped.altOrderC, written.altOrderC) << c.name;
                // This second write steps both sets again, which is harmless since they are
                // rebuilt for each start.
                EXPECT_EQ(WriteEquation(choices, stepped, k.aNum, k.aDen, k.bNum, k.bDen, k.cNum, k.cDen),
                          WriteEquation(choices, written, k.aNum, k.aDen, k.bNum, k.bDen, k.cNum, k.cDen))
                    << c.name << ", vary " << vary << ", start " << start;
            }
        }
    }
}

TEST(EquationWriter, StandardLineIsArrangementOne) {
    // A lone a term is left out because its arrangement 1 is the swapped line, 0 on the left.
    const Coefficients two{5, 2, 0, 1, -7, 3};
    EXPECT_EQ(Varied(two, 0, 1)[0], Standard(two));
    const Coefficients three{-7, 3, 1, 6, -2, 5};
    EXPECT_EQ(Varied(three, 0, 1)[0], Standard(three));
}

}  // namespace
}  // namespace quad
