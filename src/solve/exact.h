// Exact numbers for the solver: 64-bit integers and fractions whose every operation checks for
// overflow, and the texts the notation writes them with. No floating point anywhere.
#pragma once

#include <bit>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>

#include "model/formula.h"

namespace quad::solve {

// A number left the 64-bit range: the solver refuses the equation instead of giving a wrong
// result.
class Overflow final : public std::overflow_error {
public:
    Overflow() : std::overflow_error("overflow") {}
};

// The check of a run solves every equation, so the operations of whole numbers are inline.
inline int64_t Add(int64_t x, int64_t y) {
    int64_t r = 0;
    if (__builtin_add_overflow(x, y, &r)) {
        throw Overflow();
    }
    return r;
}

inline int64_t Sub(int64_t x, int64_t y) {
    int64_t r = 0;
    if (__builtin_sub_overflow(x, y, &r)) {
        throw Overflow();
    }
    return r;
}

inline int64_t Mul(int64_t x, int64_t y) {
    int64_t r = 0;
    if (__builtin_mul_overflow(x, y, &r)) {
        throw Overflow();
    }
    return r;
}

// |x|; the one 64-bit value without a magnitude overflows.
inline int64_t Abs(int64_t x) {
    if (x == std::numeric_limits<int64_t>::min()) {
        throw Overflow();
    }
    return x < 0 ? -x : x;
}

inline int64_t Gcd(int64_t x, int64_t y) {
    // Binary: shifts and subtractions instead of divisions, as every fraction is cancelled.
    auto u = static_cast<uint64_t>(Abs(x));
    auto v = static_cast<uint64_t>(Abs(y));
    if (u == 0 || v == 0) {
        return static_cast<int64_t>(u | v);
    }
    // A unit, as the reduced equations' a is, would take a subtraction per bit of the other.
    if (u == 1 || v == 1) {
        return 1;
    }
    const int shift = std::countr_zero(u | v);
    u >>= std::countr_zero(u);
    do {
        v >>= std::countr_zero(v);
        if (u > v) {
            std::swap(u, v);
        }
        v -= u;
    } while (v != 0);
    return static_cast<int64_t>(u << shift);
}
// The least common multiple of two positive numbers.
int64_t Lcm(int64_t x, int64_t y);
// The whole square root of n >= 0, rounded down.
int64_t FloorSqrt(int64_t n);
bool IsSquare(int64_t n);

// n = out² · in with in square-free: the radical √n written as out·√in.
struct Radical {
    int64_t out = 1;
    int64_t in = 1;
};
Radical SplitRadical(int64_t n);

// A fraction in lowest terms with a positive denominator.
class Exact {
public:
    Exact() = default;
    Exact(int64_t whole) : m_num(whole) {}  // NOLINT: whole numbers read naturally
    Exact(int64_t num, int64_t den) {
        if (den == 1) {
            m_num = num;
        } else {
            cancel(num, den);
        }
    }

    int64_t num() const { return m_num; }
    int64_t den() const { return m_den; }
    int sign() const { return m_num > 0 ? 1 : (m_num < 0 ? -1 : 0); }
    bool whole() const { return m_den == 1; }

    friend Exact operator+(const Exact& x, const Exact& y) {
        return x.m_den == 1 && y.m_den == 1 ? Exact(Add(x.m_num, y.m_num)) : Sum(x, y);
    }
    friend Exact operator-(const Exact& x, const Exact& y) { return x + (-y); }
    friend Exact operator*(const Exact& x, const Exact& y) {
        return x.m_den == 1 && y.m_den == 1 ? Exact(Mul(x.m_num, y.m_num)) : Product(x, y);
    }
    friend Exact operator/(const Exact& x, const Exact& y);
    // Already in lowest terms, so nothing to cancel.
    friend Exact operator-(const Exact& x) {
        Exact negated;
        negated.m_num = Sub(0, x.m_num);
        negated.m_den = x.m_den;
        return negated;
    }
    friend bool operator==(const Exact& x, const Exact& y) = default;
    friend bool operator<(const Exact& x, const Exact& y);

private:
    void cancel(int64_t num, int64_t den);
    static Exact Sum(const Exact& x, const Exact& y);
    static Exact Product(const Exact& x, const Exact& y);

    int64_t m_num = 0;
    int64_t m_den = 1;
};

// The solver writes its numbers (and cancels its fractions, and tests its decimals) with its
// own code, not the generator's number helpers, on purpose: the check compares the text of the
// solver's answer with the printed one, and a fault in a writer both sides shared would print
// the same wrong answer on both and pass. Its arithmetic also checks every operation for
// overflow, which the generator's, bounded by its draws, does not need.

// Whether a denominator has no prime factors but 2 and 5, so that the value is a terminating
// decimal.
bool IsTerminatingDen(int64_t den);

// A value as the answers write it: whole digits, a decimal with a comma when it terminates, a
// proper fraction or mixed number otherwise; "-" directly in front of a negative value.
Formula NumberFormula(const Exact& value);
// Its notation.
std::string NumberText(const Exact& value);
// The digits of a whole number, "-" in front when negative.
std::string WholeText(int64_t value);
// A value inside a worked step: as NumberText, but a negative value in parentheses, so that
// "4 · (-3)" and "(-3)^" read as they are meant.
std::string FactorText(const Exact& value);

}  // namespace quad::solve
