// Arithmetic and number-text helpers shared by all equation generators.
#include "gen/number_helpers.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <stdexcept>
#include <vector>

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

int32_t RandomDigits(GeneratorState& st, int32_t n) {
    if (n < 0 || n > 9) {
        throw std::out_of_range("RandomDigits takes 0..9");
    }
    if (n == 0) {
        return 0;
    }
    for (;;) {
        int32_t value = u(st, 1, 9);
        int32_t last = value;
        for (int32_t i = 1; i < n; ++i) {
            last = u(st, 0, 9);
            value = value * 10 + last;
        }
        if (n == 1 || last != 0) {
            return value;
        }
    }
}

bool IsFiniteDecimalDen(int64_t d) {
    if (d < 1) {
        return false;
    }
    while (d % 2 == 0) {
        d /= 2;
    }
    while (d % 5 == 0) {
        d /= 5;
    }
    return d == 1;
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

int64_t Gcd(int64_t a, int64_t b) {
    if (a < 1 || b < 1) {
        throw std::invalid_argument("Gcd takes positive numbers");
    }
    // Euclid by remainders gives what repeated subtraction gives, without its long walks.
    while (b != 0) {
        const int64_t r = a % b;
        a = b;
        b = r;
    }
    return a;
}

void ReduceFraction(int32_t& num, int32_t& den) {
    int64_t N = std::llabs(num);
    int64_t D = std::llabs(den);
    if (N >= 2 && D >= 2) {
        const int64_t g = Gcd(N, D);
        N /= g;
        D /= g;
    }
    num = static_cast<int32_t>(num > 0 ? N : -N);
    den = static_cast<int32_t>(den > 0 ? D : -D);
}

int32_t RandomDivisor(GeneratorState& st, int32_t n) {
    if (n < 1) {
        throw std::invalid_argument("RandomDivisor takes n >= 1");
    }
    std::vector<int32_t> list;
    const double root = std::sqrt(static_cast<double>(n));
    for (int32_t j = 1; static_cast<double>(j) <= root; ++j) {
        if (n % j == 0) {
            list.push_back(j);
            list.push_back(n / j);
        }
    }
    return list[static_cast<size_t>(u(st, 0, static_cast<int32_t>(list.size()) - 1))];
}

void ExtractSquare(GeneratorState& st, int32_t n) {
    st.sqrtOut = 1;
    st.sqrtIn = 1;
    st.sqrtDen = 1;
    if (n <= 1) {
        st.sqrtIn = n;
        return;
    }
    int32_t rest = n;
    for (int32_t t = 2; rest > 1; ++t) {
        int32_t count = 0;
        while (rest % t == 0) {
            rest /= t;
            ++count;
            if (count % 2 == 0) {
                st.sqrtOut *= t;
            }
        }
        // Past sqrt(rest) what is left is a prime; no square factor remains to find.
        if (static_cast<int64_t>(t) * t > rest) {
            break;
        }
    }
    st.sqrtIn = n / (st.sqrtOut * st.sqrtOut);
}

int32_t RandomSmallOrLarge(GeneratorState& st, int32_t lo, int32_t hi) {
    if (u(st, 0, 1) == 0) {
        return u(st, lo, hi);
    }
    return u(st, 11, 100);
}

bool MatchesDecimalMode(const GeneratorState& st, int64_t d) {
    if (st.decimalMode == 1) {
        return IsFiniteDecimalDen(d);
    }
    if (st.decimalMode == 2) {
        return !IsFiniteDecimalDen(d);
    }
    return false;
}

void ApplyLeadSign(GeneratorState& st) {
    if (!st.leadPositive) {
        st.aNum = -st.aNum;
        st.bNum = -st.bNum;
        st.cNum = -st.cNum;
    }
}

}  // namespace quad
