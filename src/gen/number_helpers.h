// Arithmetic and number-text helpers shared by all equation generators.
#pragma once

#include <cstdint>
#include <string>

#include "gen/generator_state.h"

namespace quad {

// 10^(n-1) for n in 1..10.
int32_t PowerOfTen(int32_t n);

// A random n-digit number (n in 0..9) whose first and last digits are not 0; 0 for n = 0.
int32_t RandomDigits(GeneratorState& st, int32_t n);

// True when d has no prime factors but 2 and 5 (true for 1); false for d < 1.
bool IsFiniteDecimalDen(int64_t d);

// x as plain decimal text: comma as separator, at most 15 significant digits, no exponent
// below 1e15.
std::string DecimalText(double x);

// p/q as a proper fraction or mixed number ("2 1/3", "-1/6"); p/q must not be whole.
std::string MixedFractionText(int64_t p, int64_t q);

// Greatest common divisor of a, b >= 1.
int64_t Gcd(int64_t a, int64_t b);

// Cancels num/den in place; each part keeps its own sign, and 0/d or a part of magnitude 1
// is left as it is.
void ReduceFraction(int32_t& num, int32_t& den);

// A divisor of n >= 1, drawn from the list 1, n, 2, n/2, ... of pairs (j, n/j) with j <= sqrt(n);
// a square root of n stands in the list twice.
int32_t RandomDivisor(GeneratorState& st, int32_t n);

// Splits n into sqrtOut^2 * sqrtIn with sqrtIn square-free, and sets sqrtDen = 1.
void ExtractSquare(GeneratorState& st, int32_t n);

// A coin first: 0 gives u(lo..hi), 1 gives u(11..100).
int32_t RandomSmallOrLarge(GeneratorState& st, int32_t lo, int32_t hi);

// Whether a root denominator d fits decimalMode: 1 wants a terminating decimal, 2 does not.
bool MatchesDecimalMode(const GeneratorState& st, int64_t d);

// Negates aNum, bNum and cNum when leadPositive is false.
void ApplyLeadSign(GeneratorState& st);

}  // namespace quad
