// Reading an equation line of the cards into exact coefficients, and the standard line back.
#include "solve/equation_read.h"

#include "notation/notation.h"
#include "solve/solve_texts.h"

namespace quad::solve {

namespace {

// What a term multiplies: x², x or nothing.
enum class Power { Constant, Linear, Square };

// The marks a term ends with; "x²" is what the panes copy.
constexpr char kSquareEndText[] = {'x', kSquareMark, '\0'};
constexpr std::string_view kSquareEnd(kSquareEndText, 2);
constexpr std::string_view kCopiedSquareEnd = "x²";
// A minus sign that a word processor or a sheet may have put in place of the hyphen.
constexpr std::string_view kMinusSign = "−";

// Refuses the line; the reader catches it and says why.
struct Refusal {
    const char* problem;
};

// The words of a side, split at blanks, one at a time: the check reads every equation of a run,
// so nothing here allocates, and the scan walks a pointer without a bounds check per step.
class Words {
public:
    explicit Words(std::string_view side) : m_at(side.data()), m_end(side.data() + side.size()) { advance(); }
    bool done() const { return m_word.empty(); }
    std::string_view peek() const { return m_word; }
    std::string_view take() {
        const std::string_view word = m_word;
        advance();
        return word;
    }

private:
    void advance() {
        const char* at = m_at;
        while (at != m_end && *at == ' ') {
            ++at;
        }
        const char* const start = at;
        while (at != m_end && *at != ' ') {
            ++at;
        }
        m_at = at;
        m_word = std::string_view(start, static_cast<size_t>(at - start));
    }

    const char* m_at;
    const char* m_end;
    std::string_view m_word;
};

bool IsDigits(std::string_view t) {
    if (t.empty()) {
        return false;
    }
    for (const char ch : t) {
        if (ch < '0' || ch > '9') {
            return false;
        }
    }
    return true;
}

int64_t Natural(std::string_view t) {
    if (!IsDigits(t)) {
        throw Refusal{kNotEquation};
    }
    int64_t value = 0;
    for (const char ch : t) {
        value = Add(Mul(value, 10), ch - '0');
    }
    return value;
}

// Where c first stands in a short word, or npos; a loop is cheaper than a library search on
// words of a few characters.
size_t Find(std::string_view t, char c) {
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == c) {
            return i;
        }
    }
    return std::string_view::npos;
}

// A magnitude without its whole part: digits, a decimal with a comma, or a fraction.
Exact Magnitude(std::string_view t) {
    size_t i = 0;
    int64_t value = 0;
    while (i < t.size() && t[i] >= '0' && t[i] <= '9') {
        value = Add(Mul(value, 10), t[i++] - '0');
    }
    if (i == 0) {
        throw Refusal{kNotEquation};
    }
    if (i == t.size()) {
        return Exact(value);
    }
    if (t[i] == '/') {
        const int64_t den = Natural(t.substr(i + 1));
        if (den == 0) {
            throw Refusal{kNotEquation};
        }
        return Exact(value, den);
    }
    if (t[i] != ',') {
        throw Refusal{kNotEquation};
    }
    const std::string_view digits = t.substr(i + 1);
    int64_t scale = 1;
    for (size_t k = 0; k < digits.size(); ++k) {
        scale = Mul(scale, 10);
    }
    return Exact(value) + Exact(Natural(digits), scale);
}

struct Term {
    Power power = Power::Constant;
    Exact value;
};

// Cuts the power's mark off the end of a word.
Power CutPower(std::string_view& word) {
    if (word.ends_with(kSquareEnd)) {
        word.remove_suffix(kSquareEnd.size());
        return Power::Square;
    }
    if (word.ends_with(kCopiedSquareEnd)) {
        word.remove_suffix(kCopiedSquareEnd.size());
        return Power::Square;
    }
    if (word.ends_with('x')) {
        word.remove_suffix(1);
        return Power::Linear;
    }
    return Power::Constant;
}

void Collect(Quadratic& q, const Term& term, bool right) {
    const Exact value = right ? -term.value : term.value;
    switch (term.power) {
        case Power::Square:
            q.a = q.a + value;
            break;
        case Power::Linear:
            q.b = q.b + value;
            break;
        case Power::Constant:
            q.c = q.c + value;
            break;
    }
}

// The terms of one side, each with its sign, collected into q (with their signs changed for the
// right side).
void CollectSide(Quadratic& q, std::string_view side, bool right) {
    Words words(side);
    bool first = true;
    while (!words.done()) {
        bool negative = false;
        const std::string_view lead = words.peek();
        const bool hyphenOrPlus = lead.size() == 1 && (lead[0] == '+' || lead[0] == '-');
        if (hyphenOrPlus || lead == kMinusSign) {
            negative = lead[0] != '+';
            words.take();
        } else if (!first) {
            throw Refusal{kNotEquation};
        }
        first = false;
        if (words.done()) {
            throw Refusal{kNotEquation};
        }
        std::string_view word = words.take();
        Exact whole;
        // A mixed number: its whole part is a word of digits before a word with a fraction.
        if (IsDigits(word) && Find(words.peek(), '/') != std::string_view::npos) {
            whole = Exact(Natural(word));
            word = words.take();
        }
        Term term;
        term.power = CutPower(word);
        if (word.empty()) {
            if (term.power == Power::Constant || whole.sign() != 0) {
                throw Refusal{kNotEquation};
            }
            term.value = 1;
        } else {
            term.value = whole + Magnitude(word);
        }
        if (negative) {
            term.value = -term.value;
        }
        Collect(q, term, right);
    }
    if (first) {
        throw Refusal{kNotEquation};
    }
}

// What a term of the standard line stands against.
enum class Unknown { Square, X, None };

// The magnitude as the cards write it against x^ or x, 1 left out there.
void AppendTerm(Formula& line, const Exact& value, Unknown unknown) {
    if (value.sign() == 0) {
        return;
    }
    if (line.empty()) {
        line.text(value.sign() < 0 ? "- " : "");
    } else {
        line.text(value.sign() < 0 ? " - " : " + ");
    }
    const Exact magnitude = value.sign() < 0 ? -value : value;
    if (!(magnitude == Exact(1)) || unknown == Unknown::None) {
        line.append(NumberFormula(magnitude));
    }
    if (unknown == Unknown::Square) {
        line.square();
    } else if (unknown == Unknown::X) {
        line.text("x");
    }
}

}  // namespace

EquationReading ReadEquation(std::string_view line) {
    EquationReading reading;
    try {
        // Exactly one "=", with a blank on either side.
        // A whole line is long enough for the library's search.
        const size_t equals = line.find('=');
        if (equals == std::string_view::npos || equals == 0 || equals + 1 >= line.size() ||
            line[equals - 1] != ' ' || line[equals + 1] != ' ' ||
            line.find('=', equals + 1) != std::string_view::npos) {
            throw Refusal{kNotEquation};
        }
        Quadratic q;
        CollectSide(q, line.substr(0, equals - 1), false);
        CollectSide(q, line.substr(equals + 2), true);
        if (q.a.sign() == 0) {
            throw Refusal{kNotQuadratic};
        }
        reading.equation = q;
    } catch (const Refusal& refusal) {
        reading.problem = refusal.problem;
    } catch (const Overflow&) {
        reading.problem = kTooLarge;
    }
    return reading;
}

Formula StandardFormula(const Quadratic& q) {
    Formula line;
    AppendTerm(line, q.a, Unknown::Square);
    AppendTerm(line, q.b, Unknown::X);
    AppendTerm(line, q.c, Unknown::None);
    if (line.empty()) {
        line.text("0");
    }
    return line.text(" = 0");
}

std::string StandardLine(const Quadratic& q) { return NotationOf(StandardFormula(q)); }

}  // namespace quad::solve
