// Reading a printed answer into exact roots.
#include <string>

#include "notation/notation.h"
#include "solve/roots.h"

namespace quad::solve {

namespace {

using Kind = Roots::Kind;

// Turns the text of one printed answer into a Roots value of exact fractions, and decides whether
// two such values state the same roots. ReadAnswer brings the root's mark to one spelling and
// hands the text to Read, which picks the form by the separator and the "±" and passes the pieces
// to Number and ReadRadical. IrrationalPair then brings a centre and a radical to one normal form,
// on which the equality depends. A piece that does not fit throws NotAnAnswer from any depth, and
// ReadAnswer turns that into an empty result.
struct NotAnAnswer {};

// Takes digits alone: a sign, a blank or an empty piece is refused, so the callers can cut the
// text roughly and leave stray characters to be caught here. Leading zeros are accepted.
int64_t Natural(std::string_view t) {
    if (t.empty()) {
        throw NotAnAnswer{};
    }
    int64_t value = 0;
    for (const char ch : t) {
        if (ch < '0' || ch > '9') {
            throw NotAnAnswer{};
        }
        value = Add(Mul(value, 10), ch - '0');
    }
    return value;
}

// "7", "-2,5", "1/6", "-2 1/3".
Exact Number(std::string_view t) {
    // The sign comes off first and is put back at the end, so that it covers a whole mixed number:
    // "-2 1/3" is -(2 + 1/3) = -7/3, not -2 + 1/3.
    const bool negative = t.starts_with('-');
    if (negative) {
        t.remove_prefix(1);
    }
    size_t blank = std::string_view::npos;
    size_t slash = std::string_view::npos;
    size_t comma = std::string_view::npos;
    // Keeps the last place of each mark; any other character assigns i to itself, which changes
    // nothing. A repeated mark stays inside a piece given to Natural and is refused there: "1/2/3"
    // leaves "1/2" as the numerator.
    for (size_t i = 0; i < t.size(); ++i) {
        (t[i] == ' ' ? blank : t[i] == '/' ? slash : t[i] == ',' ? comma : i) = i;
    }
    Exact value;
    if (slash != std::string_view::npos) {
        const size_t start = blank == std::string_view::npos ? 0 : blank + 1;
        if (blank != std::string_view::npos && blank > slash) {
            throw NotAnAnswer{};
        }
        const int64_t den = Natural(t.substr(slash + 1));
        if (den == 0) {
            throw NotAnAnswer{};
        }
        value = Exact(Natural(t.substr(start, slash - start)), den);
        if (blank != std::string_view::npos) {
            value = value + Exact(Natural(t.substr(0, blank)));
        }
    } else if (comma != std::string_view::npos) {
        // The scale counts the digits, zeros included: "2,05" gives 2 + 5/100 = 41/20.
        const std::string_view digits = t.substr(comma + 1);
        int64_t scale = 1;
        for (size_t k = 0; k < digits.size(); ++k) {
            scale = Mul(scale, 10);
        }
        value = Exact(Natural(t.substr(0, comma))) + Exact(Natural(digits), scale);
    } else {
        value = Exact(Natural(t));
    }
    return negative ? -value : value;
}

// "[k ]KK(s)[/d]": the coefficient k/d and the radicand s.
struct Radical {
    Exact coefficient;
    int64_t radicand = 1;
};

// The factor and the divisor go through Natural, so the coefficient is never negative. "2 KK(3)/5"
// gives the coefficient 2/5 and the radicand 3; a missing factor or divisor counts as 1.
Radical ReadRadical(std::string_view t) {
    const std::string_view open = kRootOpen;
    const size_t at = t.find(open);
    const size_t close = t.find(')');
    if (at == std::string_view::npos || close == std::string_view::npos || close < at) {
        throw NotAnAnswer{};
    }
    int64_t factor = 1;
    if (at > 0) {
        if (t[at - 1] != ' ') {
            throw NotAnAnswer{};
        }
        factor = Natural(t.substr(0, at - 1));
    }
    int64_t den = 1;
    const std::string_view tail = t.substr(close + 1);
    if (!tail.empty()) {
        if (!tail.starts_with('/')) {
            throw NotAnAnswer{};
        }
        den = Natural(tail.substr(1));
        if (den == 0) {
            throw NotAnAnswer{};
        }
    }
    return {Exact(factor, den), Natural(t.substr(at + open.size(), close - at - open.size()))};
}

Roots Rational(const Exact& first, const Exact& second) {
    Roots roots;
    roots.kind = Kind::TwoRational;
    roots.first = first;
    roots.second = second;
    return roots;
}

Roots Read(std::string_view t) {
    static const std::string_view noRoots = kNoRealRoots;
    static const std::string_view plusMinus = kPlusMinus;
    static const std::string_view rootOpen = kRootOpen;
    static const std::string_view separator = kRootSeparator;
    if (t == noRoots) {
        return Roots{};
    }
    // One scan finds the separator of two roots and the first "±" (two bytes each).
    size_t split = std::string_view::npos;
    size_t sign = std::string_view::npos;
    // Stops at the first separator. A "±" seen before it is then ignored here, but Number refuses
    // the half that holds it.
    for (size_t i = 0; i + 1 < t.size() && split == std::string_view::npos; ++i) {
        if (t[i] == separator[0] && t[i + 1] == separator[1]) {
            split = i;
        } else if (sign == std::string_view::npos && t[i] == plusMinus[0] && t[i + 1] == plusMinus[1]) {
            sign = i;
        }
    }
    if (split != std::string_view::npos) {
        return Rational(Number(t.substr(0, split)), Number(t.substr(split + separator.size())));
    }
    if (sign == 0) {
        const std::string_view value = t.substr(plusMinus.size());
        if (value.find(rootOpen) == std::string_view::npos) {
            const Exact v = Number(value);
            return Rational(-v, v);
        }
        const Radical r = ReadRadical(value);
        return IrrationalPair(Exact(0), r.coefficient, r.radicand);
    }
    // h ± k KK(s)/d, or (p ± k KK(s))/q as one fraction over q.
    if (sign != std::string_view::npos && sign >= 1 && t[sign - 1] == ' ' &&
        t.substr(sign + plusMinus.size()).starts_with(' ')) {
        const std::string_view left = t.substr(0, sign - 1);
        const std::string_view right = t.substr(sign + plusMinus.size() + 1);
        if (left.starts_with('(')) {
            // The last ")/" closes the numerator; an earlier one may belong to the radical's own
            // divisor, as in "(3 ± KK(5)/2)/4". For "(3 ± 2 KK(5))/4" the centre is 3/4 and the
            // coefficient 2/4 = 1/2.
            const size_t bar = right.rfind(")/");
            if (bar == std::string_view::npos) {
                throw NotAnAnswer{};
            }
            const int64_t den = Natural(right.substr(bar + 2));
            if (den == 0) {
                throw NotAnAnswer{};
            }
            const Radical r = ReadRadical(right.substr(0, bar));
            return IrrationalPair(Number(left.substr(1)) / Exact(den), r.coefficient / Exact(den), r.radicand);
        }
        const Radical r = ReadRadical(right);
        return IrrationalPair(Number(left), r.coefficient, r.radicand);
    }
    // Everything else must be a single number. A "±" without blanks around it also ends up here
    // and is refused by Number.
    Roots roots;
    roots.kind = Kind::Double;
    roots.first = Number(t);
    return roots;
}

}  // namespace

// Only the fields that belong to the kind are compared. One double root and two equal rational
// roots differ in kind, so they are unequal.
bool operator==(const Roots& x, const Roots& y) {
    if (x.kind != y.kind) {
        return false;
    }
    switch (x.kind) {
        case Kind::None:
            return true;
        case Kind::Double:
            return x.first == y.first;
        case Kind::TwoRational:
            // Roots are a set: a key may state them in either order.
            return (x.first == y.first && x.second == y.second) || (x.first == y.second && x.second == y.first);
        case Kind::TwoIrrational:
            return x.centre == y.centre && x.coefficient == y.coefficient && x.radicand == y.radicand;
    }
    return false;
}

// Moves the square part of the radicand into the coefficient, so that KK(8) and 2 KK(2) both
// become coefficient 2 with radicand 2 and compare equal field by field.
Roots IrrationalPair(const Exact& centre, const Exact& coefficient, int64_t radicand) {
    const auto parts = SplitRadical(radicand);
    const Exact outside = coefficient * Exact(parts.out);
    // A square radicand leaves no radical: 3 ± KK(4) becomes the rational roots 1 and 5.
    if (parts.in == 1) {
        return Rational(centre - outside, centre + outside);
    }
    Roots roots;
    roots.kind = Kind::TwoIrrational;
    roots.centre = centre;
    roots.coefficient = outside;
    roots.radicand = parts.in;
    return roots;
}

std::optional<Roots> ReadAnswer(std::string_view text) {
    // The root's mark typed with Cyrillic letters, as a teacher copying "КК(" from the help may,
    // is the same mark: it looks the same on paper.
    static constexpr std::string_view kCyrillicRoot = "\xD0\x9A\xD0\x9A(";
    std::string latin;
    if (text.find(kCyrillicRoot) != std::string_view::npos) {
        // The copy is made only when the mark occurs; text then points into latin, which must
        // therefore live until Read returns.
        latin = std::string(text);
        for (size_t at = latin.find(kCyrillicRoot); at != std::string::npos; at = latin.find(kCyrillicRoot, at)) {
            latin.replace(at, kCyrillicRoot.size(), kRootOpen);
        }
        text = latin;
    }
    try {
        return Read(text);
    } catch (const NotAnAnswer&) {
    } catch (const Overflow&) {
    } catch (const std::domain_error&) {
    }
    return std::nullopt;
}

}  // namespace quad::solve
