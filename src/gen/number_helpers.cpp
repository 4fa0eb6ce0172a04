// Arithmetic and number-text helpers shared by all equation generators.
#include "gen/number_helpers.h"

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace quad {

int32_t PowerOfTen(int32_t n) {
    if (n < 1 || n > 10) {
        throw std::out_of_range("PowerOfTen takes 1..10");
    }
    int32_t result = 1;
    for (int32_t i = 1; i < n; ++i) {
        result *= 10;
    }
    return result;
}

int32_t RandomDigits(RandomSource& rng, int32_t n) {
    if (n < 0 || n > 9) {
        throw std::out_of_range("RandomDigits takes 0..9");
    }
    if (n == 0) {
        return 0;
    }
    for (;;) {
        int32_t value = u(rng, 1, 9);
        int32_t last = value;
        for (int32_t i = 1; i < n; ++i) {
            last = u(rng, 0, 9);
            value = value * 10 + last;
        }
        if (n == 1 || last != 0) {
            return value;
        }
    }
}

std::string DecimalText(double x) {
    // to_chars ignores the locale, so the separator is always ours to choose.
    char buf[64];
    const auto res = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::general, 15);
    std::string text(buf, res.ptr);

    std::string mantissa = text;
    std::string exponent;
    const auto e = text.find('e');
    if (e != std::string::npos) {
        mantissa = text.substr(0, e);
        exponent = text.substr(e + 1);
    }
    for (char& ch : mantissa) {
        if (ch == '.') {
            ch = ',';
        }
    }
    if (exponent.empty()) {
        return mantissa;
    }

    bool negativeExponent = false;
    size_t pos = 0;
    if (exponent[pos] == '+' || exponent[pos] == '-') {
        negativeExponent = exponent[pos] == '-';
        ++pos;
    }
    while (pos + 1 < exponent.size() && exponent[pos] == '0') {
        ++pos;
    }
    const std::string digits = exponent.substr(pos);
    if (!negativeExponent) {
        return mantissa + "E" + digits;
    }

    // A small magnitude is written out in full: 1,25E-5 becomes 0,0000125.
    std::string sign;
    if (!mantissa.empty() && mantissa[0] == '-') {
        sign = "-";
        mantissa.erase(0, 1);
    }
    std::string mantissaDigits;
    for (char ch : mantissa) {
        if (ch != ',') {
            mantissaDigits += ch;
        }
    }
    const int k = std::atoi(digits.c_str());
    return sign + "0," + std::string(static_cast<size_t>(k > 0 ? k - 1 : 0), '0') + mantissaDigits;
}

std::string MixedFractionText(int64_t p, int64_t q) {
    if (q == 0) {
        throw std::invalid_argument("MixedFractionText needs a non-zero denominator");
    }
    std::string text;
    if (p != 0 && ((p < 0) != (q < 0))) {
        text = "-";
    }
    const int64_t P = p < 0 ? -p : p;
    const int64_t Q = q < 0 ? -q : q;
    if (P > Q) {
        text += std::to_string(P / Q) + " ";
    }
    text += std::to_string(P % Q) + "/" + std::to_string(Q);
    return text;
}

int64_t detail::GcdBeyondTable(int64_t a, int64_t b) {
    if (a < 1 || b < 1) {
        throw std::invalid_argument("Gcd takes positive numbers");
    }
    // Products of two small numbers: a remainder or two bring them down to the table.
    if (a < (int64_t{1} << 31) && b < (int64_t{1} << 31)) {
        auto x = static_cast<uint32_t>(a);
        auto y = static_cast<uint32_t>(b);
        while (x >= static_cast<uint32_t>(kTabledGcd) && y >= static_cast<uint32_t>(kTabledGcd)) {
            if (x > y) {
                x %= y;
            } else {
                y %= x;
            }
        }
        if (x == 0 || y == 0) {
            return x + y;
        }
        if (x >= static_cast<uint32_t>(kTabledGcd) || y >= static_cast<uint32_t>(kTabledGcd)) {
            return Gcd(x, y);
        }
        return kGcdTable[x][y];
    }
    // Binary: shifts and subtractions instead of divisions.
    auto x = static_cast<uint64_t>(a);
    auto y = static_cast<uint64_t>(b);
    const int shift = std::countr_zero(x | y);
    x >>= std::countr_zero(x);
    while (y != 0) {
        y >>= std::countr_zero(y);
        if (x > y) {
            std::swap(x, y);
        }
        y -= x;
    }
    return static_cast<int64_t>(x << shift);
}

int32_t detail::RandomDivisorBeyondTable(RandomSource& rng, int32_t n) {
    if (n < 1) {
        throw std::invalid_argument("RandomDivisor takes n >= 1");
    }
    // The list holds the pairs (j, n/j) for j*j <= n in order of j: it is counted first, then
    // the drawn entry is found again, so no list is built.
    int32_t entries = 0;
    for (int32_t j = 1; int64_t{j} * j <= n; ++j) {
        if (n % j == 0) {
            entries += 2;
        }
    }
    const int32_t index = u(rng, 0, entries - 1);
    int32_t pair = index / 2;
    for (int32_t j = 1;; ++j) {
        if (n % j == 0) {
            if (pair == 0) {
                return index % 2 == 0 ? j : n / j;
            }
            --pair;
        }
    }
}

void ExtractSquare(EquationParts& eq, int32_t n) {
    const SquareSplit split = SplitSquare(n);
    eq.sqrtOut = split.out;
    eq.sqrtIn = split.in;
    eq.sqrtDen = 1;
}

SquareSplit detail::SplitSquareBeyondTable(int32_t n) {
    SquareSplit s;
    s.in = n;
    for (int32_t t = 2; int64_t{t} * t <= s.in; ++t) {
        while (s.in % (t * t) == 0) {
            s.in /= t * t;
            s.out *= t;
        }
    }
    return s;
}

void ApplyLeadSign(bool leadPositive, EquationParts& eq) {
    if (!leadPositive) {
        eq.aNum = -eq.aNum;
        eq.bNum = -eq.bNum;
        eq.cNum = -eq.cNum;
    }
}

}  // namespace quad
