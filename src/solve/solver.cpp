// The textbook's methods for a x² + b x + c = 0, worked exactly, and the answer in the
// answers pane's form.
#include "solve/solver.h"

#include <limits>

#include "notation/notation.h"
#include "solve/equation_read.h"
#include "solve/exact.h"
#include "solve/roots.h"
#include "solve/solve_texts.h"

namespace quad::solve {

namespace {

// The notation's writers take 32-bit numbers, as every number of a card is.
int32_t Narrow(int64_t value) {
    if (value < std::numeric_limits<int32_t>::min() || value > std::numeric_limits<int32_t>::max()) {
        throw Overflow();
    }
    return static_cast<int32_t>(value);
}

Formula RadicalOf(const Exact& coefficient, int64_t radicand) {
    return RadicalFormula(Narrow(coefficient.num()), Narrow(radicand), Narrow(coefficient.den()));
}

// The answer as the generators write it: smaller root first, "±" for opposite roots, the
// centre and the radical apart unless they share a denominator in an equation whose x² has a
// coefficient other than ±1, which makes one fraction (the roots by the formula).
Formula AnswerFormula(const Roots& roots, bool unitSquare) {
    switch (roots.kind) {
        case Roots::Kind::None:
            return NoRealRootsFormula();
        case Roots::Kind::Double:
            return NumberFormula(roots.first);
        case Roots::Kind::TwoRational:
            if (roots.first == -roots.second) {
                return PlusMinusFormula(NumberFormula(roots.second));
            }
            return TwoRootsFormula(NumberFormula(roots.first), NumberFormula(roots.second));
        case Roots::Kind::TwoIrrational:
            break;
    }
    const Formula radical = RadicalOf(roots.coefficient, roots.radicand);
    if (roots.centre.sign() == 0) {
        return PlusMinusFormula(radical);
    }
    if (!unitSquare && roots.centre.den() == roots.coefficient.den() && roots.centre.den() != 1) {
        return FormulaRootsFormula(Narrow(roots.centre.num()), Narrow(roots.coefficient.num()),
                                   Narrow(roots.radicand), Narrow(roots.centre.den()));
    }
    return CentrePlusMinusFormula(NumberFormula(roots.centre), radical);
}

using Sign = FormulaPiece::Sign;

// A step is written as words and formulas joined in turn: "x = " + N(value) + ", ".
Formula operator+(Formula step, const Formula& more) { return step.append(more); }
Formula operator+(Formula step, const std::string& words) { return step.text(words); }
Formula operator+(Formula step, const char* words) { return step.text(words); }
Formula operator+(const std::string& words, const Formula& more) { return Formula(words).append(more); }
Formula operator+(const char* words, const Formula& more) { return Formula(words).append(more); }

// The largest root Vieta's theorem finds: a pupil tries whole numbers up to it.
constexpr int64_t kVietaLargestRoot = 10;

// Writes the worked lines, or nothing when only the answer is wanted.
class Work {
public:
    explicit Work(Steps steps) : m_written(steps == Steps::Written) {}
    bool written() const { return m_written; }
    void line(Formula step) {
        if (m_written) {
            m_lines.push_back(std::move(step));
        }
    }
    // Ends the last line with " = " and value, unless it ends with value already.
    void endWith(const Formula& value) {
        if (m_written && !m_lines.empty() && !NotationOf(m_lines.back()).ends_with(" " + NotationOf(value))) {
            m_lines.back().text(" = ").append(value);
        }
    }
    std::vector<Formula> take() { return std::move(m_lines); }

private:
    bool m_written;
    std::vector<Formula> m_lines;
};

std::string W(int64_t value) { return WholeText(value); }

Formula N(const Exact& value) { return NumberFormula(value); }

// A whole number as a factor of a product or a power: negative ones in parentheses.
std::string F(int64_t value) { return FactorText(Exact(value)); }

// x² as the step writes it: its square raised.
Formula Square() { return Formula().square(); }

// "num/den" as the step writes it before cancelling, then " = " and the value when its text
// differs: "12/6 = 2", "-5/3 = -1 2/3", "1/6".
Formula QuotientThenValue(int64_t num, int64_t den) {
    const Formula value = N(Exact(num, den));
    if (den == 1) {
        return value;
    }
    const Formula quotient = Formula().fraction(num < 0, 0, Abs(num), den);
    return quotient == value ? quotient : quotient + " = " + value;
}

// A value as a fraction in lowest terms, improper where it is larger than 1, or whole: how a
// step keeps a value the answer does not need in its own form.
Formula QuotientFormula(const Exact& value) {
    if (value.whole()) {
        return Formula(W(value.num()));
    }
    return Formula().fraction(value.sign() < 0, 0, Abs(value.num()), value.den());
}

// The root of a rational square: √12 or √(5/3).
Formula RootOfSquare(const Exact& value) {
    return value.whole() ? Formula().root(1, value.num(), 1) : Formula().quotientRoot(value.num(), value.den());
}

// "(p sign m KK(s))/q", with q = 1 written as p sign m KK(s).
Formula OverDenominator(int64_t p, Sign sign, int64_t m, int64_t s, int64_t q) {
    if (q == 1) {
        return W(p) + " " + SignMark(sign) + " " + RadicalFormula(Narrow(m), Narrow(s), 1);
    }
    return Formula().groupedRoots(p, m, s, q, sign);
}

// Coefficients brought to whole numbers without a common factor, a > 0, every step written.
struct Whole {
    int64_t a = 0;
    int64_t b = 0;
    int64_t c = 0;
};

Formula LineOf(const Whole& w) { return StandardFormula(Quadratic{w.a, w.b, w.c}); }

// The equation with x² positive: the printed sides as they stand when it is in standard form
// already ("... = 0") or "0 = ..." with a positive x² (whose sides are then exchanged), else all
// terms moved to the side where x² is positive. A line that only writes a number differently
// from its standard line is not written again.
Quadratic Arrange(std::string_view printed, const Quadratic& collected, Work& work) {
    const bool zeroRight = printed.ends_with(" = 0");
    const bool zeroLeft = printed.starts_with("0 = ");
    if (zeroRight) {
        return collected;
    }
    const bool toLeft = collected.a.sign() > 0;
    const Quadratic arranged = toLeft ? collected : Quadratic{-collected.a, -collected.b, -collected.c};
    if (work.written() && printed.find(" = ") != std::string_view::npos && StandardLine(arranged) != printed) {
        const char* how = zeroLeft && !toLeft ? kSwapSides : toLeft ? kMoveLeft : kMoveRight;
        work.line(how + StandardFormula(arranged));
    }
    return arranged;
}

// Coefficients brought to whole numbers without a common factor and a > 0: the denominators
// multiplied out and a negative x² turned in one step ("Умножим обе части на -6"), then a common
// factor divided out ("Разделим обе части на 2", or on -2 where that turns x² as well).
Whole Normalize(std::string_view printed, const Quadratic& collected, Work& work) {
    const Quadratic q = Arrange(printed, collected, work);
    const int64_t denominators = Lcm(Lcm(q.a.den(), q.b.den()), q.c.den());
    const int64_t multiplier = q.a.sign() < 0 && denominators != 1 ? -denominators : denominators;
    // The multiplier is a multiple of every denominator: each product is whole as it stands.
    const auto times = [multiplier](const Exact& value) {
        return Mul(value.num(), value.den() == 1 ? multiplier : multiplier / value.den());
    };
    Whole w{times(q.a), times(q.b), times(q.c)};
    if (multiplier != 1 && work.written()) {
        work.line(kMultiplyBoth + W(multiplier) + ": " + LineOf(w));
    }
    const int64_t common = Gcd(Gcd(w.a, w.b), w.c);
    const int64_t divisor = w.a < 0 ? -common : common;
    if (divisor != 1) {
        w = {w.a / divisor, w.b / divisor, w.c / divisor};
    }
    if (divisor != 1 && work.written()) {
        work.line((divisor == -1 ? kMultiplyBoth + W(-1) + ": " : kDivideBoth + W(divisor) + ": ") + LineOf(w));
    }
    return w;
}

// a x² + b x = 0: x(ax + b) = 0.
Roots Factoring(const Whole& w, Work& work) {
    Roots roots;
    if (w.b == 0) {
        roots.kind = Roots::Kind::Double;
        work.line("x = 0");
        return roots;
    }
    const Exact other(-w.b, w.a);
    roots.kind = Roots::Kind::TwoRational;
    roots.first = other.sign() < 0 ? other : Exact(0);
    roots.second = other.sign() < 0 ? Exact(0) : other;
    if (!work.written()) {
        return roots;
    }
    const std::string ax = (w.a == 1 ? "" : W(w.a)) + "x";
    const std::string linear = ax + (w.b < 0 ? " - " : " + ") + W(Abs(w.b));
    work.line("x(" + linear + ") = 0");
    work.line(std::string("x = 0") + kOr + linear + " = 0");
    if (w.a != 1) {
        work.line(ax + " = " + W(-w.b));
    }
    work.line("x = " + QuotientThenValue(-w.b, w.a));
    return roots;
}

// a x² + c = 0, any coefficients as printed: x² = -c/a straight away, as a fraction, then its
// roots.
Roots IncompleteSquare(std::string_view printed, const Quadratic& q, Work& work) {
    Roots roots;
    const Exact square = -q.c / q.a;
    if (square.sign() == 0) {
        roots.kind = Roots::Kind::Double;
    } else if (square.sign() > 0 && IsSquare(square.num()) && IsSquare(square.den())) {
        const Exact root(FloorSqrt(square.num()), FloorSqrt(square.den()));
        roots.kind = Roots::Kind::TwoRational;
        roots.first = -root;
        roots.second = root;
    } else if (square.sign() > 0) {
        // √(p/q) = √(pq)/q, the square factors of pq taken out.
        const Radical split = SplitRadical(Mul(square.num(), square.den()));
        roots.kind = Roots::Kind::TwoIrrational;
        roots.coefficient = Exact(split.out, square.den());
        roots.radicand = split.in;
    }
    if (!work.written()) {
        return roots;
    }
    const Formula squareLine = Square() + " = " + QuotientFormula(square);
    if (NotationOf(squareLine) != printed) {
        work.line(squareLine);
    }
    const Formula rootOf = std::string("x = ") + kPlusMinus + RootOfSquare(square);
    switch (roots.kind) {
        case Roots::Kind::None:
            work.line(kNoRootsSquare);
            break;
        case Roots::Kind::Double:
            work.line("x = 0");
            break;
        case Roots::Kind::TwoRational:
            work.line(rootOf + " = " + PlusMinusFormula(N(roots.second)));
            break;
        case Roots::Kind::TwoIrrational:
            work.line(roots.coefficient == Exact(1)
                          ? rootOf
                          : rootOf + " = " + PlusMinusFormula(RadicalOf(roots.coefficient, roots.radicand)));
            break;
    }
    return roots;
}

// Two whole roots of x² + bx + c = 0 found by their sum and product.
Roots Vieta(const Whole& w, int64_t root, Work& work) {
    Roots roots;
    roots.kind = Roots::Kind::TwoRational;
    roots.first = Exact(Sub(-w.b, root), 2);
    roots.second = Exact(Add(-w.b, root), 2);
    if (!work.written()) {
        return roots;
    }
    work.line(kVieta);
    work.line(std::string(kFirstRoot) + " + " + kSecondRoot + " = " + W(-w.b) + ", " + kFirstRoot + kTimes +
              kSecondRoot + " = " + W(w.c) + ",");
    work.line(std::string(kFirstRoot) + " = " + N(roots.first) + ", " + kSecondRoot + " = " + N(roots.second) +
              ".");
    return roots;
}

// The discriminant, D₁ = k² - ac when b = 2k is even, then the roots by the formula.
Roots Discriminant(const Whole& w, Work& work) {
    Roots roots;
    const bool quarter = w.b % 2 == 0;
    // With b = 2k the roots are (-k ± √D₁)/a; otherwise (-b ± √D)/2a.
    const int64_t half = quarter ? w.b / 2 : w.b;
    const int64_t square = Mul(half, half);
    const int64_t product = quarter ? Mul(w.a, w.c) : Mul(4, Mul(w.a, w.c));
    const int64_t d = Sub(square, product);
    const int64_t den = quarter ? w.a : Mul(2, w.a);
    const Radical split = d > 0 ? SplitRadical(d) : Radical{};
    if (d == 0) {
        roots.kind = Roots::Kind::Double;
        roots.first = Exact(-half, den);
    } else if (d > 0 && split.in == 1) {
        roots.kind = Roots::Kind::TwoRational;
        roots.first = Exact(Sub(-half, split.out), den);
        roots.second = Exact(Add(-half, split.out), den);
    } else if (d > 0) {
        roots.kind = Roots::Kind::TwoIrrational;
        roots.centre = Exact(-half, den);
        roots.coefficient = Exact(split.out, den);
        roots.radicand = split.in;
    }
    if (!work.written()) {
        return roots;
    }
    const std::string dName = quarter ? kQuarterDiscriminant : "D";
    work.line("a = " + W(w.a) + ", b = " + W(w.b) + ", c = " + W(w.c));
    const std::string products = quarter ? F(w.a) + kTimes + F(w.c) : "4" + (kTimes + F(w.a)) + kTimes + F(w.c);
    const std::string difference = W(square) + (product < 0 ? " + " + W(Abs(product)) : " - " + W(product));
    if (quarter) {
        work.line("b = " + W(w.b) + kEvenB + W(half));
    }
    work.line(dName + (quarter ? " = k² - ac = " : " = b² - 4ac = ") + F(half) + Formula().raisedTwo() + " - " +
              products + " = " + difference + " = " + W(d));
    const Formula rootOfD = Formula().root(1, d, 1);
    switch (roots.kind) {
        case Roots::Kind::None:
            work.line(dName + " < 0" + kNoRootsDiscriminant);
            break;
        case Roots::Kind::Double:
            work.line(quarter ? kOneRootQuarter : kOneRoot);
            work.line((quarter ? kDoubleRootQuarter : kDoubleRoot) + QuotientThenValue(-half, den));
            break;
        case Roots::Kind::TwoRational: {
            work.line(rootOfD + " = " + W(split.out));
            const auto rootLine = [&](const char* name, bool minus, const Exact& value) {
                const Formula worked = den == 1 ? Formula(W(-half) + (minus ? " - " : " + ") + W(split.out))
                                                : Formula().groupedFraction(-half, minus, split.out, den);
                return name + (" = " + worked) + " = " + N(value);
            };
            work.line(rootLine(kFirstRoot, true, roots.first));
            work.line(rootLine(kSecondRoot, false, roots.second));
            break;
        }
        case Roots::Kind::TwoIrrational: {
            if (split.out != 1) {
                work.line(rootOfD + " = " + RadicalFormula(Narrow(split.out), Narrow(split.in), 1));
            }
            Formula formula = "x = " + OverDenominator(-half, Sign::PlusMinus, split.out, split.in, den);
            const int64_t common = Gcd(Gcd(half, split.out), den);
            const int64_t p = -half / common;
            const int64_t m = split.out / common;
            const int64_t q = den / common;
            if (common != 1) {
                formula = formula + " = " + OverDenominator(p, Sign::PlusMinus, m, split.in, q);
            }
            // The answer writes both roots with "±": no line for each of them.
            work.line(formula);
            break;
        }
    }
    return roots;
}

Roots Solve(const Whole& w, Work& work) {
    if (w.c == 0) {
        return Factoring(w, work);
    }
    if (w.a == 1) {
        const int64_t d = Sub(Mul(w.b, w.b), Mul(4, w.c));
        const int64_t root = FloorSqrt(d);
        // Vieta's theorem where a pupil finds the roots by trying: both whole and small.
        if (d > 0 && root * root == d && (Abs(w.b) + root) % 2 == 0 && Abs(w.b) + root <= 2 * kVietaLargestRoot) {
            return Vieta(w, root, work);
        }
    }
    return Discriminant(w, work);
}

// The roots of the equation as printed and its worked steps: an equation without x gets
// x² = -c/a straight away, any other its coefficients brought to whole numbers first.
Roots SolvePrinted(std::string_view printed, const Quadratic& collected, Work& work) {
    if (collected.b.sign() == 0) {
        return IncompleteSquare(printed, collected, work);
    }
    return Solve(Normalize(printed, collected, work), work);
}

}  // namespace

bool AnswerAgrees(std::string_view line, std::string_view printed) {
    const EquationReading reading = ReadEquation(line);
    if (!reading.equation) {
        return false;
    }
    try {
        Work work(Steps::AnswerOnly);
        const Roots roots = SolvePrinted(line, *reading.equation, work);
        const std::optional<Roots> stated = ReadAnswer(printed);
        return stated && *stated == roots;
    } catch (const Overflow&) {
        return false;
    }
}

SolveResult SolveEquation(std::string_view line, Steps steps, std::optional<std::string_view> printed,
                          const Formula* printedAsDrawn) {
    SolveResult result;
    EquationReading reading = ReadEquation(line);
    if (!reading.equation) {
        result.problem = std::move(reading.problem);
        return result;
    }
    try {
        Work work(steps);
        const Roots roots = SolvePrinted(line, *reading.equation, work);
        Solution solution;
        const std::optional<Roots> stated = printed ? ReadAnswer(*printed) : std::nullopt;
        result.agrees = stated && *stated == roots;
        // The check of a run compares values only; the text is written where it is shown.
        Formula answer;
        if (!result.agrees || work.written()) {
            answer = AnswerFormula(roots, reading.equation->a == Exact(1) || reading.equation->a == Exact(-1));
            solution.answer = NotationOf(answer);
        }
        if (work.written() && roots.kind == Roots::Kind::TwoIrrational && roots.centre.sign() != 0) {
            // The roots by the formula go to the answer's form in the same line: the centre and
            // the radical apart, where the answer writes them so.
            work.endWith(answer);
        }
        if (work.written() && result.agrees) {
            // The steps show the key's answer as the card has it.
            const Formula key = printedAsDrawn != nullptr ? *printedAsDrawn : Formula(std::string(*printed));
            if (*printed != solution.answer) {
                // The key writes the same roots another way (a radical not cancelled): the last
                // step shows that the two are one.
                work.line("x = " + answer + " = " + key);
            }
            work.line(kAnswerWord + key);
        } else if (work.written()) {
            work.line(kAnswerWord + answer);
        }
        solution.lines = work.take();
        result.solution = std::move(solution);
    } catch (const Overflow&) {
        result.problem = kTooLarge;
    }
    return result;
}

}  // namespace quad::solve
