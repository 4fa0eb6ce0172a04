// The whole-number helpers of the exact arithmetic: right at every size, not only for the small
// numbers of the cards.
#include "solve/exact.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <vector>

namespace quad::solve {
namespace {

constexpr int64_t kLargest = std::numeric_limits<int64_t>::max();

// r² <= n < (r + 1)²; every root of a 64-bit number is below 2^32, so (r + 1)² fits in 64
// unsigned bits.
bool IsFloorRoot(int64_t r, int64_t n) {
    if (r < 0 || r >= (int64_t{1} << 32)) {
        return false;
    }
    const auto u = static_cast<uint64_t>(r);
    const auto target = static_cast<uint64_t>(n);
    return u * u <= target && (u + 1) * (u + 1) > target;
}

TEST(ExactWholes, FloorSqrtAtSquaresAndTheirNeighboursUpToTheLargest) {
    std::vector<int64_t> values = {0, 1, 2, 3, 4, 5, 8, 9, 10, 99, 100, 101, kLargest, kLargest - 1};
    // Around squares where a root in floating point rounds the wrong way.
    for (const int64_t root : {int64_t{3037000499}, int64_t{3037000498}, int64_t{94906265}, int64_t{1} << 31,
                               int64_t{67108863}, int64_t{67108865}}) {
        for (int64_t d = -2; d <= 2; ++d) {
            values.push_back(root * root + d);
        }
    }
    for (int64_t n = 1; n > 0 && n < kLargest / 3; n = n * 3 + 1) {
        values.push_back(n);
    }
    for (const int64_t n : values) {
        EXPECT_TRUE(IsFloorRoot(FloorSqrt(n), n)) << n << " gave " << FloorSqrt(n);
        const int64_t r = FloorSqrt(n);
        EXPECT_EQ(IsSquare(n), r * r == n) << n;
    }
    EXPECT_EQ(FloorSqrt(-5), 0);
}

// n = out² · in with in square-free, by trial division of every number up to √n.
Radical SlowSplit(int64_t n) {
    Radical split;
    int64_t rest = n;
    for (int64_t d = 2; d * d <= rest; ++d) {
        while (rest % (d * d) == 0) {
            rest /= d * d;
            split.out *= d;
        }
    }
    split.in = rest;
    return split;
}

TEST(ExactWholes, SplitRadicalOnBothSidesOfThirtyTwoBits) {
    std::vector<int64_t> values;
    for (int64_t n = 2; n <= 5000; ++n) {
        values.push_back(n);
    }
    // Above 2^32: squares of primes, products of two large primes, a square times a prime.
    for (const int64_t n : {int64_t{65537} * 65537, int64_t{65537} * 65539, int64_t{4} * 4294967311,
                            int64_t{9} * 49 * 4294967291, int64_t{4294967291} * 3, int64_t{4294967296} * 3}) {
        values.push_back(n);
    }
    for (const int64_t n : values) {
        const Radical fast = SplitRadical(n);
        const Radical slow = SlowSplit(n);
        EXPECT_EQ(fast.out, slow.out) << n;
        EXPECT_EQ(fast.in, slow.in) << n;
    }
}

TEST(ExactWholes, GcdWithUnitsZerosAndSigns) {
    EXPECT_EQ(Gcd(1, 123456789), 1);
    EXPECT_EQ(Gcd(-1, 4), 1);
    EXPECT_EQ(Gcd(12, 1), 1);
    EXPECT_EQ(Gcd(0, -7), 7);
    EXPECT_EQ(Gcd(-12, 18), 6);
    EXPECT_EQ(Gcd(int64_t{1} << 40, int64_t{3} << 20), int64_t{1} << 20);
    EXPECT_THROW(Gcd(std::numeric_limits<int64_t>::min(), 2), Overflow);
}

}  // namespace
}  // namespace quad::solve
