// Arithmetic and number-text helpers shared by all equation generators.
#pragma once

#include <array>
#include <bit>
#include <climits>
#include <cstdint>
#include <string>
#include <utility>

#include "gen/equation_parts.h"
#include "gen/generator_kinds.h"
#include "model/formula.h"
#include "model/kinds.h"
#include "gen/random_source.h"
#include "text/integer_text.h"

namespace quad {

// 10^(n-1) for n in 1..10.
int32_t PowerOfTen(int32_t n);

// A random n-digit number (n in 0..9) whose first and last digits are not 0; 0 for n = 0.
int32_t RandomDigits(RandomSource& rng, int32_t n);

namespace detail {

// The denominators the retry loops test are below this; their answers are looked up.
inline constexpr int32_t kTabledDecimalDens = 1024;

inline constexpr auto kFiniteDecimalDen = [] {
    std::array<bool, kTabledDecimalDens> table{};
    for (int32_t twos = 1; twos < kTabledDecimalDens; twos *= 2) {
        for (int32_t d = twos; d < kTabledDecimalDens; d *= 5) {
            table[static_cast<size_t>(d)] = true;
        }
    }
    return table;
}();

}  // namespace detail

// True when d has no prime factors but 2 and 5 (true for 1); false for d < 1.
inline bool IsFiniteDecimalDen(int64_t d) {
    if (d >= 0 && d < detail::kTabledDecimalDens) {
        return detail::kFiniteDecimalDen[static_cast<size_t>(d)];
    }
    if (d < 1) {
        return false;
    }
    // The factors 2 go by a shift; 5 is a constant divisor, which the compiler multiplies.
    d >>= std::countr_zero(static_cast<uint64_t>(d));
    while (d % 5 == 0) {
        d /= 5;
    }
    return d == 1;
}

// x as plain decimal text: comma as separator, at most 15 significant digits, no exponent
// below 1e15.
std::string DecimalText(double x);

// p/q as a proper fraction or mixed number ("2 1/3", "-1/6"); p/q must not be whole.
std::string MixedFractionText(int64_t p, int64_t q);
// The same written at the end of text.
void AppendMixedFraction(std::string& text, int64_t p, int64_t q);

// A rational n/d as the notation writes it: a decimal when d passes the terminating test
// (which covers whole numbers), a proper fraction or mixed number otherwise.
std::string RationalText(int64_t num, int64_t den);
// The same written at the end of text.
void AppendRationalText(std::string& text, int64_t num, int64_t den);
// The same as the pieces of a formula: a decimal as text, a fraction or mixed number as a
// fraction piece, so that RationalText and the formula's notation are one text.
void AppendRational(Formula& formula, int64_t num, int64_t den);
Formula RationalFormula(int64_t num, int64_t den);

namespace detail {

// Most coefficients and denominators the retry loops test are below this, so their common
// divisors come from a table instead of a chain of divisions.
inline constexpr int32_t kTabledGcd = 128;

inline constexpr auto kGcdTable = [] {
    std::array<std::array<uint8_t, kTabledGcd>, kTabledGcd> table{};
    for (int32_t a = 1; a < kTabledGcd; ++a) {
        for (int32_t b = 1; b < kTabledGcd; ++b) {
            int32_t x = a;
            int32_t y = b;
            while (y != 0) {
                const int32_t r = x % y;
                x = y;
                y = r;
            }
            table[static_cast<size_t>(a)][static_cast<size_t>(b)] = static_cast<uint8_t>(x);
        }
    }
    return table;
}();

int64_t GcdBeyondTable(int64_t a, int64_t b);

}  // namespace detail

// Greatest common divisor of a, b >= 1.
inline int64_t Gcd(int64_t a, int64_t b) {
    if (a < b) {
        std::swap(a, b);
    }
    if (b >= 1 && a < detail::kTabledGcd) {
        return detail::kGcdTable[static_cast<size_t>(a)][static_cast<size_t>(b)];
    }
    if (b >= 1 && b < detail::kTabledGcd) {
        // One remainder brings a product of two small numbers down to the table.
        const int64_t r =
            a < (int64_t{1} << 32) ? static_cast<uint32_t>(a) % static_cast<uint32_t>(b) : a % b;
        return r == 0 ? b : detail::kGcdTable[static_cast<size_t>(b)][static_cast<size_t>(r)];
    }
    return detail::GcdBeyondTable(a, b);
}

namespace detail {

// Fractions whose parts are both below this are cancelled by a look-up: the drawn roots,
// radicands and coefficients (parts up to 26) are.
inline constexpr int32_t kTabledCancel = 32;

struct CancelledPair {
    uint8_t num = 0;
    uint8_t den = 0;
};

inline constexpr auto kCancelTable = [] {
    std::array<std::array<CancelledPair, kTabledCancel>, kTabledCancel> table{};
    for (int32_t n = 1; n < kTabledCancel; ++n) {
        for (int32_t d = 1; d < kTabledCancel; ++d) {
            const auto g = kGcdTable[static_cast<size_t>(n)][static_cast<size_t>(d)];
            table[static_cast<size_t>(n)][static_cast<size_t>(d)] = {static_cast<uint8_t>(n / g),
                                                                     static_cast<uint8_t>(d / g)};
        }
    }
    return table;
}();

}  // namespace detail

// Cancels num/den in place; each part keeps its own sign, and 0/d or a part of magnitude 1
// is left as it is.
inline void ReduceFraction(int32_t& num, int32_t& den) {
    const int64_t N = num < 0 ? -int64_t{num} : num;
    const int64_t D = den < 0 ? -int64_t{den} : den;
    if (N >= 1 && D >= 1 && N < detail::kTabledCancel && D < detail::kTabledCancel) {
        const detail::CancelledPair c = detail::kCancelTable[static_cast<size_t>(N)][static_cast<size_t>(D)];
        num = num < 0 ? -c.num : c.num;
        den = den < 0 ? -c.den : c.den;
        return;
    }
    if (N >= 2 && D >= 2) {
        const int64_t g = Gcd(N, D);
        num /= static_cast<int32_t>(g);
        den /= static_cast<int32_t>(g);
    }
}

// Whether x divides y; x != 0.
inline bool Divides(int64_t x, int64_t y) {
    // The products the retry loops test fit in 32 bits, whose division is the cheaper one.
    if (x >= INT32_MIN && x <= INT32_MAX && y > INT32_MIN && y <= INT32_MAX && x != -1) {
        return static_cast<int32_t>(y) % static_cast<int32_t>(x) == 0;
    }
    return y % x == 0;
}

// n = out^2 * in with in square-free; n < 1 gives out = 1, in = n.
struct SquareSplit {
    int32_t out = 1;
    int32_t in = 1;
    bool squareFree() const { return out == 1 && in > 1; }
    bool properSquareFactor() const { return out > 1 && in > 1; }
    bool perfectSquare() const { return in == 1; }
};

namespace detail {

// Every number whose split the retry loops test lies below this (discriminants of the complete
// equations up to 24^2 + 4*26*24, radicands and their parts), so a split is one look-up.
inline constexpr int32_t kTabledSplits = 3072;

struct TabledSplit {
    int16_t out = 1;
    int16_t in = 1;
};

inline constexpr auto kSplitTable = [] {
    std::array<TabledSplit, kTabledSplits + 1> table{};
    for (int32_t v = 0; v <= kTabledSplits; ++v) {
        table[static_cast<size_t>(v)] = {1, static_cast<int16_t>(v)};
    }
    // The largest square factor comes last and wins.
    for (int32_t k = 2; k * k <= kTabledSplits; ++k) {
        for (int32_t m = 1; k * k * m <= kTabledSplits; ++m) {
            table[static_cast<size_t>(k * k * m)] = {static_cast<int16_t>(k), static_cast<int16_t>(m)};
        }
    }
    return table;
}();

SquareSplit SplitSquareBeyondTable(int32_t n);

}  // namespace detail

// The split of n into a square and a square-free part; a look-up for the numbers of the retry
// loops, a search beyond them.
inline SquareSplit SplitSquare(int32_t n) {
    if (n >= 1 && n <= detail::kTabledSplits) {
        const detail::TabledSplit split = detail::kSplitTable[static_cast<size_t>(n)];
        return {split.out, split.in};
    }
    return detail::SplitSquareBeyondTable(n);
}

namespace detail {

// The divisor lists of the numbers the retry loops split most (squares up to 26^2, products
// of small coefficients), laid out one after the other.
inline constexpr int32_t kTabledDivisors = 1024;

inline constexpr size_t kDivisorEntries = [] {
    size_t entries = 0;
    for (int32_t n = 1; n <= kTabledDivisors; ++n) {
        for (int32_t j = 1; j * j <= n; ++j) {
            entries += n % j == 0 ? 2 : 0;
        }
    }
    return entries;
}();

struct DivisorTable {
    // The list of n starts at start[n] and ends at start[n + 1].
    std::array<uint16_t, kTabledDivisors + 2> start{};
    std::array<uint16_t, kDivisorEntries> entries{};
};

inline constexpr DivisorTable kDivisorTable = [] {
    DivisorTable table;
    size_t next = 0;
    for (int32_t n = 1; n <= kTabledDivisors; ++n) {
        table.start[static_cast<size_t>(n)] = static_cast<uint16_t>(next);
        for (int32_t j = 1; j * j <= n; ++j) {
            if (n % j == 0) {
                table.entries[next++] = static_cast<uint16_t>(j);
                table.entries[next++] = static_cast<uint16_t>(n / j);
            }
        }
    }
    table.start[kTabledDivisors + 1] = static_cast<uint16_t>(next);
    return table;
}();

int32_t RandomDivisorBeyondTable(RandomSource& rng, int32_t n);

}  // namespace detail

// A divisor of n >= 1, drawn from the list 1, n, 2, n/2, ... of pairs (j, n/j) with j <= sqrt(n);
// a square root of n stands in the list twice.
inline int32_t RandomDivisor(RandomSource& rng, int32_t n) {
    if (n >= 1 && n <= detail::kTabledDivisors) {
        const size_t start = detail::kDivisorTable.start[static_cast<size_t>(n)];
        const auto entries =
            static_cast<int32_t>(detail::kDivisorTable.start[static_cast<size_t>(n) + 1] - start);
        return detail::kDivisorTable.entries[start + static_cast<size_t>(u(rng, 0, entries - 1))];
    }
    return detail::RandomDivisorBeyondTable(rng, n);
}

// Splits n into sqrtOut^2 * sqrtIn with sqrtIn square-free, and sets sqrtDen = 1.
void ExtractSquare(EquationParts& eq, int32_t n);

// A coin first: 0 gives u(lo..hi), 1 gives u(11..100).
inline int32_t RandomSmallOrLarge(RandomSource& rng, int32_t lo, int32_t hi) {
    // Both ranges picked without a branch: the coin is random, so a branch on it would be
    // mispredicted every other time, which costs more than the draws. Arithmetic rather than
    // a choice: the compiler made a choice between constants into a branch.
    const int32_t large = u(rng, 0, 1);
    const int32_t from = lo + large * (11 - lo);
    const int32_t to = hi + large * (100 - hi);
    return u(rng, from, to);
}

// RandomSmallOrLarge(rng, lo, hi)'s draw made from the raw outputs of its coin and its number,
// when neither needs drawing again; rejectable is set where one might, or where the small range
// is empty, which the draw one at a time refuses. Inline, so that constant bounds fold.
[[gnu::always_inline]] inline int32_t SmallOrLargeFromOutputs(int32_t lo, int32_t hi, uint32_t coin,
                                                              uint32_t number, uint32_t& rejectable) {
    // The coin is below(2): the high half of coin * 2 is its top bit, the low half coin << 1.
    const uint32_t large = coin >> 31U;
    const auto small = static_cast<uint32_t>(hi - lo + 1);
    const uint32_t range = small + large * (90U - small);
    const uint64_t product = uint64_t{number} * range;
    rejectable |= static_cast<uint32_t>((coin << 1U) < 2U) | static_cast<uint32_t>(hi < lo) |
                  static_cast<uint32_t>(static_cast<uint32_t>(product) < range);
    return lo + static_cast<int32_t>(large) * (11 - lo) + static_cast<int32_t>(product >> 32U);
}

// count small-or-large draws in a row, each what RandomSmallOrLarge(rng, lo[j], hi[j]) would
// give in turn: from the seeded source, coins and numbers are worked out side by side from
// jumps of its state, where one draw after another waits on each multiplication; for the retry
// loops that draw several of them per attempt.
template <int count>
[[gnu::always_inline]] inline void RandomSmallOrLargeEach(RandomSource& rng, const int32_t (&lo)[count],
                                                          const int32_t (&hi)[count], int32_t (&out)[count]) {
    static_assert(2 * count <= SeededRandomSource::kMostAtOnce);
    if (rng.seeded()) {
        auto& seeded = static_cast<SeededRandomSource&>(rng);
        uint32_t raw[2 * count];
        seeded.peekOutputs(raw);
        uint32_t rejectable = 0;
        for (int j = 0; j < count; ++j) {
            out[j] = SmallOrLargeFromOutputs(lo[j], hi[j], raw[2 * j], raw[2 * j + 1], rejectable);
        }
        if (rejectable == 0) [[likely]] {
            seeded.skip<2 * count>();
            return;
        }
        // A low half that may have to be drawn again shifts every later draw: one at a time.
    }
    for (int j = 0; j < count; ++j) {
        out[j] = RandomSmallOrLarge(rng, lo[j], hi[j]);
    }
}

// Whether a root denominator d fits decimalMode: a terminating decimal or a fraction that is none.
inline bool MatchesDecimalMode(DecimalMode decimalMode, int64_t d) {
    if (decimalMode == DecimalMode::Terminating) {
        return IsFiniteDecimalDen(d);
    }
    if (decimalMode == DecimalMode::NonTerminating) {
        return !IsFiniteDecimalDen(d);
    }
    return false;
}

// Negates aNum, bNum and cNum when leadPositive is false.
void ApplyLeadSign(bool leadPositive, EquationParts& eq);

}  // namespace quad
