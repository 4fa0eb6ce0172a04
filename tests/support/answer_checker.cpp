// An exact answer checker for the line notation, written apart from the generators.
#include "support/answer_checker.h"

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace quad::test {

namespace {

// Judges a written answer against its equation line in exact arithmetic. AnswerIsExact drives it:
// ParseEquation splits the line at " = " and AddSide gathers both sides into three Rational
// coefficients, then ParseAnswer offers the answer text to a list of readers that turn it into
// Surd roots. Each root is substituted back, the number of roots is compared with the
// discriminant, and last come the caller's expectations. Parsing failures travel as nullopt plus a
// text in the problem argument, while arithmetic beyond 128 bits and zero denominators throw.
constexpr std::string_view kPlusMinus = "\xC2\xB1";  // "±" is two bytes in UTF-8
constexpr std::string_view kNoRoots = "корней нет";

Int128 Abs(Int128 v) { return v < 0 ? -v : v; }

// Euclid's algorithm on absolute values, so the result is never negative. GcdOf(0, d) is |d|,
// which is how a zero numerator gets reduced to 0/1.
Int128 GcdOf(Int128 a, Int128 b) {
    a = Abs(a);
    b = Abs(b);
    while (b != 0) {
        const Int128 r = a % b;
        a = b;
        b = r;
    }
    return a;
}

// The builtin reports whether the true product fits r. Rational's operators multiply through here,
// and add through Add, so a wrapped value cannot pass for a coefficient or a root.
Int128 Mul(Int128 x, Int128 y) {
    Int128 r = 0;
    if (__builtin_mul_overflow(x, y, &r)) {
        throw std::overflow_error("answer checker: product leaves 128 bits");
    }
    return r;
}

Int128 Add(Int128 x, Int128 y) {
    Int128 r = 0;
    if (__builtin_add_overflow(x, y, &r)) {
        throw std::overflow_error("answer checker: sum leaves 128 bits");
    }
    return r;
}

// A fraction in lowest terms has a finite decimal exactly when its denominator has no prime factor
// but 2 and 5: 40 shrinks to 5 and then to 1, while 6 stops at 3. d must not be 0, or the first
// loop would never end; Rational keeps its denominators positive.
bool IsTerminatingDen(Int128 d) {
    while (d % 2 == 0) {
        d /= 2;
    }
    while (d % 5 == 0) {
        d /= 5;
    }
    return d == 1;
}

// Empty text is not digits. Callers rely on that to refuse a decimal such as "0," with nothing
// after the comma.
bool IsDigits(std::string_view t) {
    return !t.empty() && std::all_of(t.begin(), t.end(), [](char ch) { return ch >= '0' && ch <= '9'; });
}

// A whole number in plain digits without a needless leading zero.
std::optional<int64_t> ParseNatural(std::string_view t) {
    // Seventeen digits stay below 10^17, so the loop below cannot overflow int64_t.
    if (!IsDigits(t) || t.size() > 17 || (t.size() > 1 && t[0] == '0')) {
        return std::nullopt;
    }
    int64_t v = 0;
    for (char ch : t) {
        v = v * 10 + (ch - '0');
    }
    return v;
}

// Reads a number text leniently (whole, decimal, fraction, mixed, optional "-") and then
// insists that it is exactly the canonical text of its value.
std::optional<Rational> ParseNumber(std::string_view t, std::string& problem) {
    const std::string original(t);
    bool negative = false;
    if (!t.empty() && t[0] == '-') {
        negative = true;
        t.remove_prefix(1);
    }
    std::optional<Rational> value;
    const auto blank = t.find(' ');
    const auto slash = t.find('/');
    const auto comma = t.find(',');
    // The blank is looked for before the slash because a mixed number holds both: "2 1/3" is read
    // here as 2 + 1/3 = 7/3, whereas the slash branch would take "2 1" for the numerator and fail.
    if (blank != std::string_view::npos) {
        const auto whole = ParseNatural(t.substr(0, blank));
        const std::string_view frac = t.substr(blank + 1);
        const auto s = frac.find('/');
        if (whole && s != std::string_view::npos) {
            const auto n = ParseNatural(frac.substr(0, s));
            const auto d = ParseNatural(frac.substr(s + 1));
            if (n && d && *d != 0) {
                value = Rational(*whole) + Rational(*n, *d);
            }
        }
    } else if (slash != std::string_view::npos) {
        const auto n = ParseNatural(t.substr(0, slash));
        const auto d = ParseNatural(t.substr(slash + 1));
        if (n && d && *d != 0) {
            value = Rational(*n, *d);
        }
    } else if (comma != std::string_view::npos) {
        const auto whole = ParseNatural(t.substr(0, comma));
        const std::string_view frac = t.substr(comma + 1);
        if (whole && IsDigits(frac) && frac.size() <= 17) {
            // "0,75" gives digits 75 and scale 100, which Rational reduces to 3/4. With at most 17
            // places both numbers fit easily.
            Int128 scale = 1;
            Int128 digits = 0;
            for (char ch : frac) {
                scale *= 10;
                digits = digits * 10 + (ch - '0');
            }
            value = Rational(*whole) + Rational(digits, scale);
        }
    } else if (const auto n = ParseNatural(t)) {
        value = Rational(*n);
    }
    // Every branch above leaves value unset when a piece is malformed or a denominator is 0, so
    // this one test catches them all.
    if (!value) {
        problem = "\"" + original + "\" is not a number of the notation";
        return std::nullopt;
    }
    if (negative) {
        value = -*value;
    }
    // Writing the value back and comparing texts enforces all spelling rules at once: "0,50" and
    // "1/2" are refused because 1/2 is written "0,5", "4/2" because it is "2", and "-0" because
    // zero carries no sign.
    if (CanonicalText(*value) != original) {
        problem = "\"" + original + "\" is not written as the notation writes " + ToString(*value) + " (\"" +
                  CanonicalText(*value) + "\")";
        return std::nullopt;
    }
    return value;
}

// Trial division by squares: 12 fails at t = 2 since 4 divides it, while 6 passes. A square
// divisor cannot exceed n, so t * t <= n is far enough.
bool IsSquareFree(int64_t n) {
    for (int64_t t = 2; t * t <= n; ++t) {
        if (n % (t * t) == 0) {
            return false;
        }
    }
    return true;
}

// k·√s/d as read from "[k ]KK(s)[/d]" or its core without the denominator.
struct Radical {
    int64_t k = 1;
    int64_t s = 1;
    int64_t d = 1;
};

// Reads "[k ]KK(s)" at the start of t and returns what follows it through rest.
std::optional<Radical> ParseRadicalCore(std::string_view t, std::string_view& rest, std::string& problem) {
    Radical r;
    const auto kk = t.find("KK(");
    if (kk == std::string_view::npos) {
        problem = "no KK( in the radical \"" + std::string(t) + "\"";
        return std::nullopt;
    }
    // Without a factor the text starts with KK( and k stays 1. Otherwise the character just before
    // KK( must be the blank and all before it the factor: in "2 KK(3)/3" kk is 2, so the factor is
    // the single character "2".
    if (kk != 0) {
        if (kk < 2 || t[kk - 1] != ' ') {
            problem = "the factor of the radical \"" + std::string(t) + "\" is not followed by one blank";
            return std::nullopt;
        }
        const auto k = ParseNatural(t.substr(0, kk - 1));
        // A factor of 1 is refused, since the notation expresses it by leaving the factor out.
        if (!k || *k < 2) {
            problem = "the factor of the radical \"" + std::string(t) + "\" is not a whole number above 1";
            return std::nullopt;
        }
        r.k = *k;
    }
    const auto close = t.find(')', kk);
    if (close == std::string_view::npos) {
        problem = "the radical \"" + std::string(t) + "\" is not closed";
        return std::nullopt;
    }
    const auto s = ParseNatural(t.substr(kk + 3, close - kk - 3));
    if (!s || *s < 2 || !IsSquareFree(*s)) {
        problem = "the radicand of \"" + std::string(t) + "\" is not a square-free whole number above 1";
        return std::nullopt;
    }
    r.s = *s;
    // The tail is handed over unjudged because the callers expect different ones: ParseRadical
    // wants nothing or "/d", ReadFormula wants ")/" and a number. It is set only on success.
    rest = t.substr(close + 1);
    return r;
}

// "[k ]KK(s)[/d]" filling the whole of t.
std::optional<Radical> ParseRadical(std::string_view t, std::string& problem) {
    std::string_view rest;
    auto r = ParseRadicalCore(t, rest, problem);
    if (!r) {
        return std::nullopt;
    }
    if (!rest.empty()) {
        const auto d = rest[0] == '/' ? ParseNatural(rest.substr(1)) : std::nullopt;
        if (!d || *d < 2) {
            problem = "the radical \"" + std::string(t) + "\" ends in something other than /d with d > 1";
            return std::nullopt;
        }
        r->d = *d;
    }
    return r;
}

// Leaves problem empty on a mismatch, which tells ParseAnswer to try the next reader. The answer
// itself carries no roots.
std::optional<ParsedAnswer> ReadNoRoots(std::string_view text, std::string& /*problem*/) {
    if (text != kNoRoots) {
        return std::nullopt;
    }
    return ParsedAnswer{AnswerForm::NoRoots, {}};
}

// ±v: the roots -v and v.
std::optional<ParsedAnswer> ReadPlusMinus(std::string_view text, std::string& problem) {
    // Once the text starts with ± this reader owns it: every later failure sets problem, and that
    // ends the search in ParseAnswer.
    if (text.substr(0, kPlusMinus.size()) != kPlusMinus) {
        return std::nullopt;
    }
    const std::string_view v = text.substr(kPlusMinus.size());
    ParsedAnswer parsed{AnswerForm::PlusMinus, {}};
    if (v.find("KK(") != std::string_view::npos) {
        const auto r = ParseRadical(v, problem);
        if (!r) {
            return std::nullopt;
        }
        // For "±2 KK(3)/3" q is 2/3 and the roots are -2/3·√3 and 2/3·√3, smaller first because k
        // and d are positive.
        const Rational q(r->k, r->d);
        parsed.roots = {Surd::Of(0, -q, r->s), Surd::Of(0, q, r->s)};
        return parsed;
    }
    const auto value = ParseNumber(v, problem);
    if (!value) {
        return std::nullopt;
    }
    // The ± already supplies both signs, so "±-7" is refused. "±0" would state the same root
    // twice.
    if (value->sign() <= 0) {
        problem = "the value after ± must be positive";
        return std::nullopt;
    }
    parsed.roots = {Surd::Of(-*value, 0, 1), Surd::Of(*value, 0, 1)};
    return parsed;
}

// (-b ± k KK(s))/2a, the root formula with whole numbers.
std::optional<ParsedAnswer> ReadFormula(std::string_view text, std::string& problem) {
    if (text.empty() || text[0] != '(') {
        return std::nullopt;
    }
    const std::string sep = " " + std::string(kPlusMinus) + " ";
    const auto pm = text.find(sep);
    if (pm == std::string_view::npos) {
        problem = "a formula answer without \" ± \"";
        return std::nullopt;
    }
    // pm is the blank before ±, so in "(3 ± KK(17))/4" pm is 2 and the head is the one character
    // "3" between the bracket and that blank.
    std::string_view head = text.substr(1, pm - 1);
    const bool negative = !head.empty() && head[0] == '-';
    if (negative) {
        head.remove_prefix(1);
    }
    const auto centre = ParseNatural(head);
    // ParseNatural does no canonical comparison, so "-0" has to be turned away here.
    if (!centre || (negative && *centre == 0)) {
        problem = "the formula answer \"" + std::string(text) + "\" does not start with a whole number";
        return std::nullopt;
    }
    std::string_view rest;
    const auto r = ParseRadicalCore(text.substr(pm + sep.size()), rest, problem);
    if (!r) {
        return std::nullopt;
    }
    // ParseRadicalCore stops at the first closing bracket, the one of KK(, so the bracket closing
    // the whole numerator is still in rest: "KK(17))/4" leaves ")/4".
    const auto den = rest.substr(0, 2) == ")/" ? ParseNatural(rest.substr(2)) : std::nullopt;
    if (!den || *den < 1) {
        problem = "the formula answer \"" + std::string(text) + "\" does not end in )/2a";
        return std::nullopt;
    }
    // The formula is written with the drawn a and b, so it must not cancel as a whole.
    if (std::gcd(std::gcd(*centre, r->k), *den) != 1) {
        // For example (2 ± 4 KK(3))/6 has the common divisor 2 and equals (1 ± 2 KK(3))/3. A
        // divisor shared by only two of the three numbers is allowed.
        problem = "the formula answer \"" + std::string(text) + "\" can be cancelled";
        return std::nullopt;
    }
    const Rational p(negative ? -*centre : *centre, *den);
    const Rational q(r->k, *den);
    return ParsedAnswer{AnswerForm::Formula, {Surd::Of(p, -q, r->s), Surd::Of(p, q, r->s)}};
}

// h ± radical.
std::optional<ParsedAnswer> ReadCentreRadical(std::string_view text, std::string& problem) {
    const std::string sep = " " + std::string(kPlusMinus) + " ";
    const auto pm = text.find(sep);
    // Any text with " ± " inside is claimed from here on, formula answers included, so ReadFormula
    // has to be tried earlier.
    if (pm == std::string_view::npos) {
        return std::nullopt;
    }
    const auto h = ParseNumber(text.substr(0, pm), problem);
    if (!h) {
        return std::nullopt;
    }
    const auto r = ParseRadical(text.substr(pm + sep.size()), problem);
    if (!r) {
        return std::nullopt;
    }
    if (h->sign() == 0) {
        problem = "a centre 0 is written as the ± form";
        return std::nullopt;
    }
    // Only the radical's own factor and denominator matter here, since the centre is a separate
    // number: 3 ± 2 KK(5)/4 is refused because 2/4 reduces.
    if (std::gcd(r->k, r->d) != 1) {
        problem = "the radical of \"" + std::string(text) + "\" can be cancelled";
        return std::nullopt;
    }
    const Rational q(r->k, r->d);
    return ParsedAnswer{AnswerForm::CentreRadical, {Surd::Of(*h, -q, r->s), Surd::Of(*h, q, r->s)}};
}

// r1; r2 with r1 < r2.
std::optional<ParsedAnswer> ReadPair(std::string_view text, std::string& problem) {
    const auto semi = text.find("; ");
    if (semi == std::string_view::npos) {
        return std::nullopt;
    }
    const auto r1 = ParseNumber(text.substr(0, semi), problem);
    if (!r1) {
        return std::nullopt;
    }
    const auto r2 = ParseNumber(text.substr(semi + 2), problem);
    if (!r2) {
        return std::nullopt;
    }
    // Strict order also refuses two equal roots, so a double root can only be stated in the single
    // form.
    if (!(*r1 < *r2)) {
        problem = "the roots are not listed smaller first";
        return std::nullopt;
    }
    return ParsedAnswer{AnswerForm::Pair, {Surd::Of(*r1, 0, 1), Surd::Of(*r2, 0, 1)}};
}

// Sets a problem for any text that is not a canonical number, never leaving it empty on failure.
// That makes it fit only for the last place in the list of readers.
std::optional<ParsedAnswer> ReadSingle(std::string_view text, std::string& problem) {
    const auto r = ParseNumber(text, problem);
    if (!r) {
        return std::nullopt;
    }
    return ParsedAnswer{AnswerForm::Single, {Surd::Of(*r, 0, 1)}};
}

// One term of an equation side, as "3x^", "2 1/3x", "0,5" or "x^".
struct Term {
    int slot = 0;  // 0 for x², 1 for x, 2 for the constant
    Rational magnitude;
};

std::optional<Term> ParseTerm(std::string_view text, std::string& problem) {
    Term term;
    std::string_view number = text;
    if (text.ends_with("x^")) {
        term.slot = 0;
        number.remove_suffix(2);
    } else if (text.ends_with("x")) {
        term.slot = 1;
        number.remove_suffix(1);
    } else {
        term.slot = 2;
    }
    // Nothing before x or x^ means a factor of 1, so "x^" has magnitude 1. A constant has no such
    // short form, so empty text is an error there.
    if (number.empty()) {
        if (term.slot == 2) {
            problem = "an empty term";
            return std::nullopt;
        }
        term.magnitude = 1;
        return term;
    }
    if (term.slot != 2 && number == "1") {
        problem = "the factor 1 is written in \"" + std::string(text) + "\"";
        return std::nullopt;
    }
    // Signs belong to AddSide, which expects them as tokens of their own: a side may start "- 3x^"
    // but not "-3x^". Without this test ParseNumber would accept the minus.
    if (number[0] == '-') {
        problem = "a sign inside the term \"" + std::string(text) + "\"";
        return std::nullopt;
    }
    const auto value = ParseNumber(number, problem);
    if (!value) {
        return std::nullopt;
    }
    // Refusing zero terms means a slot marked as seen holds a nonzero coefficient. A side that is
    // just "0" never gets here, because AddSide returns before splitting it.
    if (value->sign() == 0) {
        problem = "a zero term \"" + std::string(text) + "\"";
        return std::nullopt;
    }
    term.magnitude = *value;
    return term;
}

std::vector<std::string_view> SplitBlanks(std::string_view text) {
    std::vector<std::string_view> tokens;
    size_t start = 0;
    for (;;) {
        const auto blank = text.find(' ', start);
        // At the last token blank is npos, and substr cuts the huge length down to the end of the
        // text. Doubled, leading or trailing blanks produce empty tokens, which AddSide does not
        // let through.
        tokens.push_back(text.substr(start, blank - start));
        if (blank == std::string_view::npos) {
            return tokens;
        }
        start = blank + 1;
    }
}

// Adds the terms of one side to coefficients, each multiplied by factor (+1 left, -1 right).
bool AddSide(std::string_view side, int factor, Rational (&coefficients)[3], bool (&seen)[3],
             std::string& problem) {
    if (side == "0") {
        return true;
    }
    const auto tokens = SplitBlanks(side);
    size_t i = 0;
    bool first = true;
    while (i < tokens.size()) {
        int sign = 1;
        // Only the first term may go without a sign. Afterwards each round consumes one sign and
        // then one term, which may span two tokens.
        if (first) {
            if (tokens[i] == "-") {
                sign = -1;
                ++i;
            } else if (tokens[i] == "+") {
                problem = "a side starts with \"+ \"";
                return false;
            }
        } else {
            if (tokens[i] != "+" && tokens[i] != "-") {
                problem = "no sign between two terms at \"" + std::string(tokens[i]) + "\"";
                return false;
            }
            sign = tokens[i] == "-" ? -1 : 1;
            ++i;
        }
        if (i >= tokens.size() || tokens[i].empty()) {
            problem = "a sign without a term";
            return false;
        }
        // A whole number followed by anything but a sign is the whole part of a mixed number.
        std::string termText(tokens[i]);
        // "2 1/3x + 5" splits into "2", "1/3x", "+", "5". The 2 is followed by no sign, so it is
        // joined to "2 1/3x", and ParseTerm reads 7/3 against x. The 5 is the last token and stays
        // alone.
        if (IsDigits(tokens[i]) && i + 1 < tokens.size() && tokens[i + 1] != "+" && tokens[i + 1] != "-") {
            termText += " " + std::string(tokens[i + 1]);
            ++i;
        }
        ++i;
        const auto term = ParseTerm(termText, problem);
        if (!term) {
            return false;
        }
        // ParseEquation passes the same seen array for both sides, so an x term on the left and
        // another on the right are refused as well.
        if (seen[term->slot]) {
            problem = "the same kind of term twice";
            return false;
        }
        seen[term->slot] = true;
        // Moving a term to the left flips its sign: for "x^ = 5x - 6" the right side has factor
        // -1, giving b = -5 and c = 6.
        coefficients[term->slot] = coefficients[term->slot] + Rational(sign * factor) * term->magnitude;
        first = false;
    }
    return true;
}

}  // namespace

Rational::Rational(Int128 num, Int128 den) {
    if (den == 0) {
        throw std::domain_error("answer checker: zero denominator");
    }
    // The sign is moved to the numerator and the fraction reduced so that each value has a single
    // representation. The defaulted == compares members, and sign() looks at the numerator alone,
    // so both depend on this.
    if (den < 0) {
        num = -num;
        den = -den;
    }
    const Int128 g = GcdOf(num, den);
    m_num = g > 1 ? num / g : num;
    m_den = g > 1 ? den / g : den;
}

Rational operator+(const Rational& x, const Rational& y) {
    // Dividing by the gcd of the denominators keeps intermediate values small. For 1/6 + 1/4 g is
    // 2, the numerators are scaled by 2 and 3, and the result is 5/12 rather than 10/24.
    const Int128 g = GcdOf(x.m_den, y.m_den);
    const Int128 yScale = x.m_den / g;
    const Int128 xScale = y.m_den / g;
    return Rational(Add(Mul(x.m_num, xScale), Mul(y.m_num, yScale)), Mul(x.m_den, xScale));
}

Rational operator-(const Rational& x, const Rational& y) { return x + (-y); }

Rational operator*(const Rational& x, const Rational& y) {
    // Cancel crosswise first so the products stay small.
    const Int128 g1 = GcdOf(x.m_num, y.m_den);
    const Int128 g2 = GcdOf(y.m_num, x.m_den);
    const Int128 a = g1 > 1 ? g1 : 1;
    const Int128 b = g2 > 1 ? g2 : 1;
    return Rational(Mul(x.m_num / a, y.m_num / b), Mul(x.m_den / b, y.m_den / a));
}

Rational operator/(const Rational& x, const Rational& y) {
    if (y.m_num == 0) {
        throw std::domain_error("answer checker: division by zero");
    }
    // The reciprocal may have a negative denominator when y is negative; the constructor moves
    // that sign up.
    return x * Rational(y.m_den, y.m_num);
}

bool operator<(const Rational& x, const Rational& y) { return (x - y).sign() < 0; }

std::string ToString(Int128 value) {
    if (value == 0) {
        return "0";
    }
    const bool negative = value < 0;
    std::string digits;
    while (value != 0) {
        const int d = static_cast<int>(value % 10);
        // The remainder takes the sign of the value, so digits are made positive one at a time.
        // Negating the whole value first would overflow for the smallest 128-bit number.
        digits += static_cast<char>('0' + (d < 0 ? -d : d));
        value /= 10;
    }
    if (negative) {
        digits += '-';
    }
    std::reverse(digits.begin(), digits.end());
    return digits;
}

std::string ToString(const Rational& value) {
    return value.isInteger() ? ToString(value.num()) : ToString(value.num()) + "/" + ToString(value.den());
}

std::string CanonicalText(const Rational& value) {
    const std::string sign = value.sign() < 0 ? "-" : "";
    const Int128 n = Abs(value.num());
    const Int128 d = value.den();
    if (d == 1) {
        return sign + ToString(n);
    }
    if (IsTerminatingDen(d)) {
        Int128 scale = 1;
        int places = 0;
        // Finds the smallest power of ten that d divides. For 3/40 that is 1000 with three places,
        // and scaled becomes 3 * 25 = 75.
        while (scale % d != 0) {
            scale = Mul(scale, 10);
            ++places;
        }
        const Int128 scaled = Mul(n, scale / d);
        std::string frac = ToString(scaled % scale);
        // Restores zeros lost right after the comma: 3/40 has the remainder "75" for three places
        // and becomes "075", so the text is "0,075". The remainder is below scale, so it never has
        // more than places digits.
        frac.insert(0, static_cast<size_t>(places) - frac.size(), '0');
        while (!frac.empty() && frac.back() == '0') {
            frac.pop_back();
        }
        return sign + ToString(scaled / scale) + "," + frac;
    }
    const std::string proper = ToString(n % d) + "/" + ToString(d);
    // The whole part is split off only for values above 1: -7/3 becomes "-2 1/3", while 2/3 stays
    // "2/3".
    return n > d ? sign + ToString(n / d) + " " + proper : sign + proper;
}

Surd Surd::Of(const Rational& p, const Rational& q, int64_t radicand) {
    if (radicand < 1) {
        throw std::domain_error("answer checker: radicand below 1");
    }
    Surd x{p, q, radicand};
    // Pulls square factors out of the radicand into q: √12 becomes 2√3. The inner loop repeats for
    // the same t, so 16 goes to 4 and then 1 while q grows by 4.
    for (int64_t t = 2; t * t <= x.s; ++t) {
        while (x.s % (t * t) == 0) {
            x.s /= t * t;
            x.q = x.q * Rational(t);
        }
    }
    // A perfect square leaves no radical, so q is folded into p: 1 + √16 ends as p = 5, q = 0, s =
    // 1. Together with the reset of s when q is 0, this lets equal numbers compare equal member by
    // member.
    if (x.s == 1) {
        x.p = x.p + x.q;
        x.q = 0;
    }
    if (x.q.sign() == 0) {
        x.s = 1;
    }
    return x;
}

std::string ToString(const Surd& value) {
    if (value.isRational()) {
        return ToString(value.p);
    }
    return ToString(value.p) + " + " + ToString(value.q) + "*sqrt(" + std::to_string(value.s) + ")";
}

// The switch covers every enumerator, so "?" is returned only for a value outside them. The same
// holds for the two overloads below.
const char* Name(RootCount count) {
    switch (count) {
        case RootCount::None:
            return "no real roots";
        case RootCount::Double:
            return "one double root";
        case RootCount::Two:
            return "two roots";
    }
    return "?";
}

const char* Name(RootClass kind) {
    switch (kind) {
        case RootClass::Integer:
            return "integer";
        case RootClass::TerminatingDecimal:
            return "terminating decimal";
        case RootClass::OtherFraction:
            return "other fraction";
        case RootClass::Irrational:
            return "irrational";
    }
    return "?";
}

const char* Name(AnswerForm form) {
    switch (form) {
        case AnswerForm::NoRoots:
            return "no roots";
        case AnswerForm::Single:
            return "single root";
        case AnswerForm::Pair:
            return "pair of roots";
        case AnswerForm::PlusMinus:
            return "± value";
        case AnswerForm::CentreRadical:
            return "h ± radical";
        case AnswerForm::Formula:
            return "root formula";
    }
    return "?";
}

int SignOf(const Surd& x) {
    const int p = x.p.sign();
    const int q = x.q.sign();
    // Settles the cases where the parts do not oppose each other. Only opposite signs need the
    // squares: for 3 - √10, 9 is less than 10, so the sign of q decides and the value is negative.
    if (q == 0 || p == 0 || p == q) {
        return q == 0 ? p : q;
    }
    // p and q√s pull apart: the larger square wins, and they never tie since s is no square.
    return x.p * x.p < x.q * x.q * Rational(x.s) ? q : p;
}

// Takes a to be nonzero, which ParseEquation guarantees. The discriminant is exact, so zero really
// means a double root: x² - 6x + 9 gives 36 - 36 = 0.
RootCount CountOf(const Quadratic& q) {
    const Rational disc = q.b * q.b - Rational(4) * q.a * q.c;
    return disc.sign() < 0 ? RootCount::None : (disc.sign() == 0 ? RootCount::Double : RootCount::Two);
}

RootClass ClassOf(const Surd& root) {
    if (!root.isRational()) {
        return RootClass::Irrational;
    }
    // Whole numbers must be sorted out first, because IsTerminatingDen also accepts the
    // denominator 1.
    if (root.p.isInteger()) {
        return RootClass::Integer;
    }
    return IsTerminatingDen(root.p.den()) ? RootClass::TerminatingDecimal : RootClass::OtherFraction;
}

bool Satisfies(const Quadratic& q, const Surd& x) {
    // (p + q√s)² = p² + q²s + 2pq√s; √s is irrational, so both parts must vanish.
    const Rational s(x.s);
    // With x² - 6x + 4 = 0 and the root 3 + √5 the rational part is 9 + 5 - 18 + 4 = 0 and the
    // radical part is 2·3·1 - 6 = 0. For a rational root q is 0 and the radical part vanishes by
    // itself.
    const Rational rationalPart = q.a * (x.p * x.p + x.q * x.q * s) + q.b * x.p + q.c;
    const Rational radicalPart = q.a * Rational(2) * x.p * x.q + q.b * x.q;
    return rationalPart.sign() == 0 && radicalPart.sign() == 0;
}

std::optional<Quadratic> ParseEquation(std::string_view line, std::string& problem) {
    const auto eq = line.find(" = ");
    if (eq == std::string_view::npos || line.find(" = ", eq + 1) != std::string_view::npos) {
        problem = "the line has not exactly one \" = \"";
        return std::nullopt;
    }
    const std::string_view left = line.substr(0, eq);
    const std::string_view right = line.substr(eq + 3);
    if (left == "0" && right == "0") {
        problem = "both sides are 0";
        return std::nullopt;
    }
    Rational coefficients[3];
    bool seen[3] = {false, false, false};
    if (!AddSide(left, 1, coefficients, seen, problem) || !AddSide(right, -1, coefficients, seen, problem)) {
        problem = "equation \"" + std::string(line) + "\": " + problem;
        return std::nullopt;
    }
    // A seen x^ term has a nonzero coefficient and cannot be cancelled by a second one, so every
    // Quadratic returned here is truly of second degree.
    if (!seen[0]) {
        problem = "equation \"" + std::string(line) + "\" has no x^ term";
        return std::nullopt;
    }
    return Quadratic{coefficients[0], coefficients[1], coefficients[2]};
}

const std::vector<AnswerFormReader>& AnswerFormReaders() {
    // The order matters. "(3 ± KK(17))/4" also contains " ± ", and ReadCentreRadical would report
    // "(3" as a bad number if it came before ReadFormula.
    static const std::vector<AnswerFormReader> readers = {ReadNoRoots,       ReadPlusMinus, ReadFormula,
                                                          ReadCentreRadical, ReadPair,      ReadSingle};
    return readers;
}

std::optional<ParsedAnswer> ParseAnswer(std::string_view text, std::string& problem) {
    for (const AnswerFormReader reader : AnswerFormReaders()) {
        // A text left over from an earlier reader or from the caller would make a plain mismatch
        // look like a wrongly written answer and stop the search.
        problem.clear();
        auto parsed = reader(text, problem);
        if (parsed) {
            return parsed;
        }
        if (!problem.empty()) {
            problem = "answer \"" + std::string(text) + "\": " + problem;
            return std::nullopt;
        }
    }
    problem = "answer \"" + std::string(text) + "\" has no known form";
    return std::nullopt;
}

::testing::AssertionResult AnswerIsExact(std::string_view equationLine, std::string_view answer,
                                         const AnswerExpectation& expect) {
    const std::string where = " [" + std::string(equationLine) + " | " + std::string(answer) + "]";
    std::string problem;
    const auto eq = ParseEquation(equationLine, problem);
    if (!eq) {
        return ::testing::AssertionFailure() << problem << where;
    }
    const auto parsed = ParseAnswer(answer, problem);
    if (!parsed) {
        return ::testing::AssertionFailure() << problem << where;
    }
    // An answer of no roots passes this loop untested; only the comparison of counts below can
    // refute it.
    for (const Surd& root : parsed->roots) {
        if (!Satisfies(*eq, root)) {
            return ::testing::AssertionFailure()
                   << "the root " << ToString(root) << " does not satisfy " << ToString(eq->a) << " x² + "
                   << ToString(eq->b) << " x + " << ToString(eq->c) << " = 0" << where;
        }
    }
    const RootCount actual = CountOf(*eq);
    // Substitution alone would accept an incomplete answer: "2" satisfies x^ - 5x + 6 = 0, but a
    // single root states a double one while the equation has two.
    const RootCount stated = parsed->form == AnswerForm::NoRoots
                                 ? RootCount::None
                                 : (parsed->form == AnswerForm::Single ? RootCount::Double : RootCount::Two);
    // Two distinct roots that both satisfy a quadratic are all of its roots, so this test is what
    // makes the pair complete.
    if (stated == RootCount::Two && parsed->roots[0] == parsed->roots[1]) {
        return ::testing::AssertionFailure() << "the two stated roots are equal" << where;
    }
    if (actual != stated) {
        return ::testing::AssertionFailure()
               << "the equation has " << Name(actual) << " but the answer states " << Name(stated) << where;
    }
    if (expect.count && *expect.count != actual) {
        return ::testing::AssertionFailure() << "the slot asked for " << Name(*expect.count)
                                             << ", the equation has " << Name(actual) << where;
    }
    if (expect.form && *expect.form != parsed->form) {
        return ::testing::AssertionFailure() << "the slot asked for the answer form " << Name(*expect.form)
                                             << ", got " << Name(parsed->form) << where;
    }
    if (!expect.classes.empty()) {
        for (const Surd& root : parsed->roots) {
            // Surd{} is 0 + 0·√1, and Surd::Of brings every zero to exactly that form, so plain
            // equality finds it.
            if (expect.zeroExempt && root == Surd{}) {
                continue;
            }
            const RootClass kind = ClassOf(root);
            if (std::find(expect.classes.begin(), expect.classes.end(), kind) == expect.classes.end()) {
                return ::testing::AssertionFailure() << "the root " << ToString(root) << " is " << Name(kind)
                                                     << ", not of the kind asked" << where;
            }
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace quad::test
