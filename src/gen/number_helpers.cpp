// Arithmetic and number-text helpers shared by all equation generators.
#include "gen/number_helpers.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <utility>

namespace quad {

namespace {

// The significant digits of a decimal text.
constexpr int kDecimalDigits = 15;

}  // namespace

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
    if (!std::isfinite(x)) {
        return std::isnan(x) ? "nan" : (std::signbit(x) ? "-inf" : "inf");
    }
    // The 15 significant digits, correctly rounded, and the power of ten of the first. Only the
    // digits and the exponent are read back: the separator printf writes is the locale's.
    char buf[64];
    std::snprintf(buf, sizeof buf, "%.*e", kDecimalDigits - 1, x);
    std::string digits;
    const char* p = buf;
    for (; *p != '\0' && *p != 'e'; ++p) {
        if (*p >= '0' && *p <= '9') {
            digits += *p;
        }
    }
    const int exponent = *p == 'e' ? std::atoi(p + 1) : 0;
    // Trailing zeros say nothing after the separator; the first digit always stays.
    while (digits.size() > 1 && digits.back() == '0') {
        digits.pop_back();
    }
    const auto count = static_cast<int>(digits.size());

    std::string text = std::signbit(x) ? "-" : "";
    if (exponent >= kDecimalDigits) {
        // Too large for its units to be among the digits: "1,5E15".
        text += digits.substr(0, 1);
        if (count > 1) {
            text += "," + digits.substr(1);
        }
        return text + "E" + std::to_string(exponent);
    }
    if (exponent < 0) {
        // A small magnitude is written out in full: 0,0000125, never 1,25E-5.
        return text + "0," + std::string(static_cast<size_t>(-exponent - 1), '0') + digits;
    }
    const auto units = static_cast<size_t>(exponent + 1);
    if (static_cast<size_t>(count) <= units) {
        return text + digits + std::string(units - static_cast<size_t>(count), '0');
    }
    return text + digits.substr(0, units) + "," + digits.substr(units);
}

void AppendMixedFraction(std::string& text, int64_t p, int64_t q) {
    if (q == 0) {
        throw std::invalid_argument("MixedFractionText needs a non-zero denominator");
    }
    if (p != 0 && ((p < 0) != (q < 0))) {
        text += '-';
    }
    const int64_t P = p < 0 ? -p : p;
    const int64_t Q = q < 0 ? -q : q;
    if (P > Q) {
        AppendWhole(text, P / Q);
        text += ' ';
    }
    AppendWhole(text, P % Q);
    text += '/';
    AppendWhole(text, Q);
}

std::string MixedFractionText(int64_t p, int64_t q) {
    std::string text;
    AppendMixedFraction(text, p, q);
    return text;
}

namespace {

// num/den with den = 2^a * 5^b appended to text from whole numbers: num * 10^k / den is whole
// for k = max(a, b), and k is the number of places after the comma. False, and nothing
// appended, when the decimal has more than DecimalText's 15 significant digits or reaches its
// exponent form, which only the rounding of the quotient writes. Within them the text is
// DecimalText's of the quotient, since a decimal of at most 15 significant digits survives the
// trip through a double; printf's rounding of a double costs more than the rest of an answer.
bool AppendExactDecimal(std::string& text, int64_t num, int64_t den) {
    constexpr int kMostPlaces = 18;
    const int twos = std::countr_zero(static_cast<uint64_t>(den));
    int64_t rest = den >> twos;
    int fives = 0;
    while (rest % 5 == 0) {
        rest /= 5;
        ++fives;
    }
    const int places = std::max(twos, fives);
    if (rest != 1 || places > kMostPlaces || num == INT64_MIN) {
        return false;
    }
    if (num == 0) {
        text += '0';
        return true;
    }
    // The scale 2^(k - a) * 5^(k - b) below 10^18, and the scaled magnitude kept exact.
    uint64_t scale = 1;
    for (int i = twos; i < places; ++i) {
        scale *= 2;
    }
    for (int i = fives; i < places; ++i) {
        scale *= 5;
    }
    const uint64_t magnitude = static_cast<uint64_t>(num < 0 ? -num : num);
    if (magnitude > UINT64_MAX / scale) {
        return false;
    }
    uint64_t whole = magnitude * scale;
    // The digits, least significant first, without the zeros that end the decimal.
    char digits[24];
    int count = 0;
    int dropped = 0;
    while (whole != 0 && whole % 10 == 0 && dropped < places) {
        whole /= 10;
        ++dropped;
    }
    const int shownPlaces = places - dropped;
    for (uint64_t w = whole; w != 0; w /= 10) {
        digits[count++] = static_cast<char>('0' + w % 10);
    }
    int significant = count;
    for (int i = 0; i < count && digits[i] == '0'; ++i) {
        --significant;
    }
    // The power of ten of the first digit: DecimalText writes 10^15 and beyond as an exponent.
    if (significant > kDecimalDigits || count - shownPlaces > kDecimalDigits) {
        return false;
    }
    if (num < 0) {
        text += '-';
    }
    if (count <= shownPlaces) {
        text += "0,";
        text.append(static_cast<size_t>(shownPlaces - count), '0');
        for (int i = count; i-- > 0;) {
            text += digits[i];
        }
        return true;
    }
    for (int i = count; i-- > 0;) {
        text += digits[i];
        if (i == shownPlaces && i != 0) {
            text += ',';
        }
    }
    return true;
}

}  // namespace

void AppendRationalText(std::string& text, int64_t num, int64_t den) {
    if (IsFiniteDecimalDen(den)) {
        if (!AppendExactDecimal(text, num, den)) {
            const long double quotient = static_cast<long double>(num) / static_cast<long double>(den);
            text += DecimalText(static_cast<double>(quotient));
        }
        return;
    }
    AppendMixedFraction(text, num, den);
}

void AppendRational(Formula& formula, int64_t num, int64_t den) {
    if (IsFiniteDecimalDen(den)) {
        std::string decimal;
        AppendRationalText(decimal, num, den);
        formula.text(decimal);
        return;
    }
    if (den == 0) {
        throw std::invalid_argument("MixedFractionText needs a non-zero denominator");
    }
    const bool negative = num != 0 && ((num < 0) != (den < 0));
    const int64_t P = num < 0 ? -num : num;
    const int64_t Q = den < 0 ? -den : den;
    formula.fraction(negative, P > Q ? P / Q : 0, P % Q, Q);
}

Formula RationalFormula(int64_t num, int64_t den) {
    Formula formula;
    AppendRational(formula, num, den);
    return formula;
}

std::string RationalText(int64_t num, int64_t den) {
    std::string text;
    AppendRationalText(text, num, den);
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
