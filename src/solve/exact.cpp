// Exact numbers for the solver, every operation checked.
#include "solve/exact.h"

#include <cmath>

#include "notation/notation.h"

namespace quad::solve {

int64_t Lcm(int64_t x, int64_t y) {
    if (x == 1 || y == 1) {
        return x == 1 ? y : x;
    }
    return Mul(x / Gcd(x, y), y);
}

int64_t FloorSqrt(int64_t n) {
    if (n < 2) {
        return n < 0 ? 0 : n;
    }
    // The root in floating point is within one of the whole root for every 64-bit n, and
    // whole multiplications then settle it: Newton's steps would cost a division each.
    const auto target = static_cast<uint64_t>(n);
    auto r = static_cast<uint64_t>(std::sqrt(static_cast<double>(n)));
    // r <= 3037000500, so (r + 1)² stays within 64 bits.
    while (r * r > target) {
        --r;
    }
    while ((r + 1) * (r + 1) <= target) {
        ++r;
    }
    return static_cast<int64_t>(r);
}

bool IsSquare(int64_t n) {
    const int64_t r = FloorSqrt(n);
    return n >= 0 && r * r == n;
}

namespace {

// Divides every prime up to the cube root of what is left out of rest, into split; what then
// remains has at most two prime factors, so it is a square p² or square-free. Run on 32-bit
// numbers where n allows, as their divisions cost half.
template <class Whole>
void DivideOutSmallPrimes(Whole rest, Radical& split) {
    for (Whole d = 2; d <= rest / d / d; d += d == 2 ? 1 : 2) {
        while (rest % (d * d) == 0) {
            rest /= d * d;
            split.out *= static_cast<int64_t>(d);
        }
        if (rest % d == 0) {
            rest /= d;
            split.in *= static_cast<int64_t>(d);
        }
    }
    const auto left = static_cast<int64_t>(rest);
    if (left > 1 && IsSquare(left)) {
        split.out *= FloorSqrt(left);
    } else {
        split.in *= left;
    }
}

}  // namespace

Radical SplitRadical(int64_t n) {
    Radical split;
    if (n <= 1) {
        split.in = n;
        return split;
    }
    // Rational roots have a square discriminant: found at once, without trial divisions.
    const int64_t root = FloorSqrt(n);
    if (root * root == n) {
        split.out = root;
        return split;
    }
    if (n <= std::numeric_limits<uint32_t>::max()) {
        DivideOutSmallPrimes(static_cast<uint32_t>(n), split);
    } else {
        DivideOutSmallPrimes(n, split);
    }
    return split;
}

namespace {

// x / d for a divisor d >= 1 of x. Most common factors here are 1, and a division costs tens of
// cycles where the test costs one.
int64_t Over(int64_t x, int64_t d) { return d == 1 ? x : x / d; }

}  // namespace

void Exact::cancel(int64_t num, int64_t den) {
    if (den == 0) {
        throw std::domain_error("a fraction with denominator 0");
    }
    const int64_t g = Gcd(num, den);
    num = Over(num, g);
    den = Over(den, g);
    if (den < 0) {
        num = Sub(0, num);
        den = Sub(0, den);
    }
    m_num = num;
    m_den = den;
}

Exact Exact::Sum(const Exact& x, const Exact& y) {
    if (x.m_num == 0 || y.m_num == 0) {
        return x.m_num == 0 ? y : x;
    }
    // Knuth's sum of fractions in lowest terms: the result needs at most one more gcd, of the
    // numerator with the denominators' common factor, and is in lowest terms as it stands.
    const int64_t g = Gcd(x.m_den, y.m_den);
    const int64_t t = Add(Mul(x.m_num, Over(y.m_den, g)), Mul(y.m_num, Over(x.m_den, g)));
    const int64_t g2 = g == 1 ? 1 : Gcd(t, g);
    Exact sum;
    sum.m_num = Over(t, g2 == 0 ? 1 : g2);
    sum.m_den = t == 0 ? 1 : Mul(Over(x.m_den, g), Over(y.m_den, g2 == 0 ? 1 : g2));
    return sum;
}

Exact Exact::Product(const Exact& x, const Exact& y) {
    // Cancelling across first leaves the product in lowest terms: a/g and b/g are coprime for
    // g = gcd(a, b).
    const int64_t g1 = Gcd(x.m_num, y.m_den);
    const int64_t g2 = Gcd(y.m_num, x.m_den);
    const int64_t d1 = g1 == 0 ? 1 : g1;
    const int64_t d2 = g2 == 0 ? 1 : g2;
    Exact product;
    product.m_num = Mul(Over(x.m_num, d1), Over(y.m_num, d2));
    product.m_den = product.m_num == 0 ? 1 : Mul(Over(x.m_den, d2), Over(y.m_den, d1));
    return product;
}

Exact operator/(const Exact& x, const Exact& y) {
    if (y.m_num == 0) {
        throw std::domain_error("division by 0");
    }
    return x * Exact(y.m_den, y.m_num);
}

bool operator<(const Exact& x, const Exact& y) { return (x - y).sign() < 0; }

bool IsTerminatingDen(int64_t den) {
    if (den < 1) {
        return false;
    }
    while (den % 2 == 0) {
        den /= 2;
    }
    while (den % 5 == 0) {
        den /= 5;
    }
    return den == 1;
}

std::string WholeText(int64_t value) { return std::to_string(value); }

Formula NumberFormula(const Exact& value) {
    Formula number;
    if (value.whole()) {
        return number.text(WholeText(value.num()));
    }
    const bool negative = value.sign() < 0;
    const int64_t num = Abs(value.num());
    const int64_t den = value.den();
    if (!IsTerminatingDen(den)) {
        return number.fraction(negative, num > den ? num / den : 0, num % den, den);
    }
    // num/den = num·(10^k/den) / 10^k for the least k with den dividing 10^k.
    int64_t power = 1;
    size_t digits = 0;
    while (power % den != 0) {
        power = Mul(power, 10);
        ++digits;
    }
    const int64_t scaled = Mul(num, power / den);
    std::string fraction = WholeText(scaled % power);
    fraction.insert(0, digits - fraction.size(), '0');
    return number.text((negative ? "-" : "") + WholeText(scaled / power) + "," + fraction);
}

std::string NumberText(const Exact& value) { return NotationOf(NumberFormula(value)); }

std::string FactorText(const Exact& value) {
    const std::string text = NumberText(value);
    return value.sign() < 0 ? "(" + text + ")" : text;
}

}  // namespace quad::solve
