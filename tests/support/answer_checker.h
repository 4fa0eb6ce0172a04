// An exact answer checker for the line notation, written apart from the generators: it reads an
// equation line and its answer into exact numbers and tells whether the answer is right and in
// its proper form.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace quad::test {

__extension__ typedef __int128 Int128;

// An exact fraction in lowest terms with a positive denominator. Arithmetic that would leave
// 128 bits throws std::overflow_error rather than give a wrong verdict.
class Rational {
public:
    Rational() = default;
    Rational(int64_t value) : m_num(value) {}  // NOLINT: whole numbers read naturally
    Rational(Int128 num, Int128 den);

    Int128 num() const { return m_num; }
    Int128 den() const { return m_den; }
    int sign() const { return m_num > 0 ? 1 : (m_num < 0 ? -1 : 0); }
    bool isInteger() const { return m_den == 1; }

    friend Rational operator+(const Rational& x, const Rational& y);
    friend Rational operator-(const Rational& x, const Rational& y);
    friend Rational operator*(const Rational& x, const Rational& y);
    friend Rational operator/(const Rational& x, const Rational& y);
    friend Rational operator-(const Rational& x) { return Rational(-x.m_num, x.m_den); }
    friend bool operator==(const Rational& x, const Rational& y) = default;
    friend bool operator<(const Rational& x, const Rational& y);

private:
    Int128 m_num = 0;
    Int128 m_den = 1;
};

std::string ToString(Int128 value);
// "7", "-3/4": for messages only.
std::string ToString(const Rational& value);

// The canonical root text of the line notation: an integer in digits, a terminating fraction
// as a decimal with a comma, any other fraction as a proper fraction or mixed number; "-" in
// front of a negative value. Built from the exact value, never from floating point.
std::string CanonicalText(const Rational& value);

// p + q·√s with rational p, q: q = 0 and s = 1 for a rational number, otherwise s is
// square-free and at least 2, so the representation is unique.
struct Surd {
    Rational p;
    Rational q;
    int64_t s = 1;

    static Surd Of(const Rational& p, const Rational& q, int64_t radicand);
    bool isRational() const { return q.sign() == 0; }
    friend bool operator==(const Surd& x, const Surd& y) = default;
};

std::string ToString(const Surd& value);

// The coefficients of a x² + b x + c = 0 after every term has been brought to the left.
struct Quadratic {
    Rational a, b, c;
};

enum class RootCount { None, Double, Two };
enum class RootClass { Integer, TerminatingDecimal, OtherFraction, Irrational };

const char* Name(RootCount count);
const char* Name(RootClass kind);

RootCount CountOf(const Quadratic& q);
RootClass ClassOf(const Surd& root);

// -1, 0 or 1 as the exact value of p + q·√s is negative, zero or positive.
int SignOf(const Surd& x);

// Whether root satisfies the equation exactly.
bool Satisfies(const Quadratic& q, const Surd& root);

// Reads any equation line of the notation: every arrangement of the writer, terms on both
// sides, whole numbers, decimal commas, fractions and mixed numbers against x^ and x. Besides
// the value it checks that each term is written as the writer writes it (canonical magnitude,
// no "1x", each of the x², x and constant terms at most once, exactly one " = ").
std::optional<Quadratic> ParseEquation(std::string_view line, std::string& problem);

// The shapes an answer can take.
enum class AnswerForm {
    NoRoots,        // корней нет
    Single,         // one root, for a double root: -12
    Pair,           // two rational roots, smaller first: -7; 40
    PlusMinus,      // ±v for the two roots -v and v: ±7, ±2 KK(3)/3
    CentreRadical,  // h ± radical: 3 ± KK(5), 0,5 ± KK(6)/2
    Formula,        // (-b ± k KK(s))/2a: (3 ± KK(17))/4
};

const char* Name(AnswerForm form);

struct ParsedAnswer {
    AnswerForm form = AnswerForm::NoRoots;
    // The stated roots in the order the answer lists them.
    std::vector<Surd> roots;
};

// Reads an answer of any form; the form's own rules (smaller root first, positive value after
// "±", radicands square-free, canonical numbers) are problems too.
std::optional<ParsedAnswer> ParseAnswer(std::string_view text, std::string& problem);

// A reader of one answer form: nullopt with an empty problem when the text is not of its form,
// nullopt with a problem when it is of its form but wrongly written.
using AnswerFormReader = std::optional<ParsedAnswer> (*)(std::string_view text, std::string& problem);
// The readers ParseAnswer tries, in order; a new form is one more entry here.
const std::vector<AnswerFormReader>& AnswerFormReaders();

// What the slot asked of its equation; unset parts are not checked.
struct AnswerExpectation {
    std::optional<RootCount> count;
    std::optional<AnswerForm> form;
    // Every root must have one of these classes; a root 0 is exempt when zeroExempt is set
    // (the x = 0 of a x² + b x = 0, whose other root carries the kind asked for).
    std::vector<RootClass> classes;
    bool zeroExempt = false;
};

// Full check of one slot: both lines parse, each stated root satisfies the equation exactly,
// the number of roots is that of the equation, the form and root classes are as expected.
::testing::AssertionResult AnswerIsExact(std::string_view equationLine, std::string_view answer,
                                         const AnswerExpectation& expect = {});

}  // namespace quad::test
