// The arithmetic that the retry loops look up in tables gives what plain arithmetic gives, on
// both sides of every table's edge.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <numeric>
#include <vector>

#include "gen/number_helpers.h"
#include "support/scripted_random.h"

namespace quad {
namespace {

using test::ScriptedRandom;

// Values around the edges of the tables (31/32, 127/128, 1024/1025, 3072/3073), products of
// small numbers, and numbers far beyond.
const std::vector<int64_t> kEdgeValues = {1,    2,    3,    5,    16,    25,    26,     30,        31,
                                          32,   33,   64,   100,  126,   127,   128,    129,       130,
                                          255,  256,  625,  676,  1023,  1024,  1025,   3071,      3072,
                                          3073, 3136, 9801, 9999, 10000, 65536, 999983, 8589934592};

// Both loops run over the whole list, so each pair is tried in both argument orders and a lookup
// that treats its arguments differently shows up.
TEST(NumberTables, GcdMatchesEuclidAcrossTheTableEdges) {
    for (const int64_t a : kEdgeValues) {
        for (const int64_t b : kEdgeValues) {
            EXPECT_EQ(Gcd(a, b), std::gcd(a, b)) << a << ", " << b;
        }
    }
    // The dense block fills in the pairs the hand-picked list skips and still crosses the 127/128
    // edge.
    for (int64_t a = 1; a <= 140; ++a) {
        for (int64_t b = 1; b <= 140; ++b) {
            ASSERT_EQ(Gcd(a, b), std::gcd(a, b)) << a << ", " << b;
        }
    }
}

TEST(NumberTables, GcdStillRefusesNumbersBelowOne) {
    // std::gcd(0, 5) is 5, so refusal is a rule of Gcd alone and cannot be tested against the
    // library.
    EXPECT_THROW(Gcd(0, 5), std::invalid_argument);
    EXPECT_THROW(Gcd(5, 0), std::invalid_argument);
    EXPECT_THROW(Gcd(-3, 200), std::invalid_argument);
}

TEST(NumberTables, ReduceFractionCancelsLikeDivisionByTheGcd) {
    for (int32_t num = -40; num <= 40; ++num) {
        for (int32_t den = -40; den <= 40; ++den) {
            int32_t n = num;
            int32_t d = den;
            ReduceFraction(n, d);
            int32_t expectedNum = num;
            int32_t expectedDen = den;
            // A numerator or denominator of 0 or ±1 must come back untouched: 0/6 stays 0/6,
            // although gcd(0, 6) is 6.
            if (std::abs(num) >= 2 && std::abs(den) >= 2) {
                // std::gcd is never negative, so signs stay where they were: 6/-4 becomes 3/-2,
                // not -3/2.
                const int32_t g = std::gcd(num, den);
                expectedNum /= g;
                expectedDen /= g;
            }
            ASSERT_EQ(n, expectedNum) << num << "/" << den;
            ASSERT_EQ(d, expectedDen) << num << "/" << den;
        }
    }
    int32_t n = 31 * 64;
    int32_t d = -31 * 3;
    ReduceFraction(n, d);
    EXPECT_EQ(n, 64);
    EXPECT_EQ(d, -3);
}

TEST(NumberTables, SquareSplitLeavesASquareFreeRestOnBothSidesOfTheTable) {
    // The product check alone would accept out = 1, in = n, so the inner loop also demands that no
    // square divides the rest.
    for (int32_t n = 1; n <= 3300; ++n) {
        const SquareSplit split = SplitSquare(n);
        ASSERT_EQ(split.out * split.out * split.in, n) << n;
        for (int32_t p = 2; p * p <= split.in; ++p) {
            ASSERT_NE(split.in % (p * p), 0) << n;
        }
    }
    const struct {
        int32_t n, out, in;
    } cases[] = {
        {.n = 0, .out = 1, .in = 0},          {.n = 3072, .out = 32, .in = 3},
        {.n = 3073, .out = 1, .in = 3073},    {.n = 3136, .out = 56, .in = 1},
        {.n = 1000000, .out = 1000, .in = 1}, {.n = 98, .out = 7, .in = 2},
    };
    // Zero lies outside the dense loop above and has its own rule: out is 1 and in is 0.
    for (const auto& c : cases) {
        const SquareSplit split = SplitSquare(c.n);
        EXPECT_EQ(split.out, c.out) << c.n;
        EXPECT_EQ(split.in, c.in) << c.n;
    }
}

TEST(NumberTables, FiniteDecimalTestMatchesStrippingTwosAndFives) {
    // For d of zero or less neither loop runs and rest is never 1, so the expected answer is
    // false.
    for (int64_t d = -3; d <= 3000; ++d) {
        int64_t rest = d;
        while (rest > 0 && rest % 2 == 0) {
            rest /= 2;
        }
        while (rest > 0 && rest % 5 == 0) {
            rest /= 5;
        }
        ASSERT_EQ(IsFiniteDecimalDen(d), rest == 1) << d;
    }
}

TEST(NumberTables, FiniteDecimalTestBeyondSmallDenominators) {
    // 390625 is 5 to the 8th. The shifts start from int64_t{1} because 1 << 40 would overflow an
    // int.
    const struct {
        int64_t d;
        bool finite;
    } cases[] = {
        {.d = int64_t{1} << 40, .finite = true},
        {.d = (int64_t{1} << 40) * 125, .finite = true},
        {.d = (int64_t{1} << 40) * 3, .finite = false},
        {.d = 390625, .finite = true},
        {.d = 390625 * 7, .finite = false},
        {.d = -8, .finite = false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsFiniteDecimalDen(c.d), c.finite) << c.d;
    }
}

// The pairs (j, n/j) for j*j <= n in order of j, written out the plain way.
std::vector<int32_t> DivisorList(int32_t n) {
    std::vector<int32_t> list;
    // For 36 the list is 1, 36, 2, 18, 3, 12, 4, 9, 6, 6: the root of a square appears twice. The
    // product is taken in 64 bits so that it cannot overflow.
    for (int32_t j = 1; int64_t{j} * j <= n; ++j) {
        if (n % j == 0) {
            list.push_back(j);
            list.push_back(n / j);
        }
    }
    return list;
}

TEST(NumberTables, RandomDivisorDrawsFromThePairListOnBothSidesOfTheTable) {
    for (const int32_t n : {1, 2, 625, 676, 1023, 1024, 1025, 1026, 2025, 3600, 1000000}) {
        const std::vector<int32_t> list = DivisorList(n);
        for (size_t i = 0; i < list.size(); ++i) {
            // The script feeds index i, so entry i must come back. The recorded bounds must show a
            // single draw over the full list length.
            ScriptedRandom rng{static_cast<int32_t>(i)};
            ASSERT_EQ(RandomDivisor(rng, n), list[i]) << "n=" << n << " entry " << i;
            ASSERT_EQ(rng.bounds(), std::vector<int32_t>{static_cast<int32_t>(list.size())}) << "n=" << n;
        }
    }
}

}  // namespace
}  // namespace quad
