// The line notation as MathML for the browser, built from the pieces of the one reader.
#include "mathml/notation_mathml.h"

#include <vector>

#include "notation/notation_read.h"
#include "text/markup_text.h"

namespace quad {

namespace {

using Kind = NotationPiece::Kind;

constexpr std::string_view kMinusSign = "\u2212";
constexpr std::string_view kPlusMinus = "\u00B1";
constexpr std::string_view kSuperscriptTwo = "\u00B2";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

// The elements of one line, kept in a list so that a raised square can take the element in
// front of it as its base. An element "ends an operand" when a sign behind it joins two terms
// rather than standing in front of a number.
class MathBuilder {
public:
    // labels: whether a number with ")" at the start of the line or behind a ";" or "." is the
    // number of an equation or answer, which opens a <math> of its own when split is set.
    MathBuilder(bool labels, bool split) : m_labels(labels), m_split(split), m_atLabel(labels) {}

    void pieces(const std::vector<NotationPiece>& read) {
        for (const NotationPiece& p : read) {
            switch (p.kind) {
                case Kind::Text:
                    text(p.text);
                    break;
                case Kind::RaisedTwo:
                    raisedTwo();
                    break;
                case Kind::Fraction:
                    push(Fraction(Row(p.text), Row(p.denominator)), true);
                    break;
                case Kind::Root:
                    push("<msqrt>" + Radicand(p.radicand) + "</msqrt>", true);
                    break;
                case Kind::RootFraction: {
                    MathBuilder numerator(false, false);
                    numerator.text(p.text);
                    numerator.push("<msqrt>" + Row(p.radicand) + "</msqrt>", true);
                    push(Fraction(numerator.row(), Row(p.denominator)), true);
                    break;
                }
            }
        }
    }

    // Every <math> element made, separated by blanks.
    std::string finish() {
        flush();
        return m_out;
    }

    // The elements as one <mrow>.
    std::string row() const {
        std::string r = "<mrow>";
        for (const std::string& item : m_items) {
            r += item;
        }
        return r + "</mrow>";
    }

    void text(std::string_view s) {
        size_t i = 0;
        while (i < s.size()) {
            const char c = s[i];
            if (c == ' ') {
                ++i;
                continue;
            }
            if (m_atLabel && IsDigit(c)) {
                size_t j = i;
                while (j < s.size() && IsDigit(s[j])) {
                    ++j;
                }
                if (j < s.size() && s[j] == ')') {
                    label(s.substr(i, j + 1 - i));
                    i = j + 1;
                    continue;
                }
            }
            m_atLabel = false;
            if (IsDigit(c)) {
                // A decimal comma belongs to its number; any other comma is punctuation.
                size_t j = i;
                while (j < s.size() && (IsDigit(s[j]) || (s[j] == ',' && j + 1 < s.size() && IsDigit(s[j + 1])))) {
                    ++j;
                }
                push("<mn>" + std::string(s.substr(i, j - i)) + "</mn>", true);
                i = j;
            } else if (IsAsciiLetter(c)) {
                push("<mi>" + std::string(1, c) + "</mi>", true);
                ++i;
            } else if (c == '-' || c == '+') {
                sign(c == '-' ? kMinusSign : std::string_view("+"));
                ++i;
            } else if (s.substr(i, kPlusMinus.size()) == kPlusMinus) {
                sign(kPlusMinus);
                i += kPlusMinus.size();
            } else if (s.substr(i, kSuperscriptTwo.size()) == kSuperscriptTwo) {
                // The "²" of "k²" is raised as every square is.
                raisedTwo();
                i += kSuperscriptTwo.size();
            } else if (c == ';' || c == '.') {
                // Punctuation stands against what it ends.
                push("<mo lspace=\"0\">" + std::string(1, c) + "</mo>", false);
                m_atLabel = m_labels;
                ++i;
            } else if (c == ')') {
                push("<mo>)</mo>", true);
                ++i;
            } else if (!IsAscii(c)) {
                // Words ("корней нет") with the blanks between them, up to the next sign.
                size_t j = i;
                size_t end = i;
                while (j < s.size() && (s[j] == ' ' || !IsAscii(s[j])) && s.substr(j, kPlusMinus.size()) != kPlusMinus) {
                    ++j;
                    if (s[j - 1] != ' ') {
                        end = j;
                    }
                }
                // The blanks around words inside a line ("0 или 3x", "на 6") are kept as no-break
                // spaces, which text in mathematics would lose; a sign after words stands in front
                // of its number ("на −12").
                const std::string before = m_afterOperand && i > 0 && s[i - 1] == ' ' ? "\u00A0" : "";
                const std::string after = end < s.size() && s[end] == ' ' && end + 1 < s.size() ? "\u00A0" : "";
                push("<mtext>" + before + EscapedHtml(s.substr(i, end - i)) + after + "</mtext>", after.empty());
                i = end;
            } else {
                push("<mo>" + EscapedHtml(s.substr(i, 1)) + "</mo>", false);
                ++i;
            }
        }
    }

    void push(std::string element, bool operand) {
        m_items.push_back(std::move(element));
        m_afterOperand = operand;
    }

private:
    static std::string Fraction(const std::string& numerator, const std::string& denominator) {
        return "<mfrac>" + numerator + denominator + "</mfrac>";
    }
    static std::string Row(std::string_view text) {
        MathBuilder sub(false, false);
        sub.text(text);
        return sub.row();
    }
    // A radicand, a fraction in it built up: √(19/8).
    static std::string Radicand(std::string_view text) {
        const size_t bar = text.find('/');
        return bar == std::string_view::npos ? Row(text) : Fraction(Row(text.substr(0, bar)), Row(text.substr(bar + 1)));
    }

    void label(std::string_view number) {
        if (m_split) {
            flush();
        }
        push("<mtext>" + std::string(number) + "\u00A0</mtext>", false);
        m_atLabel = false;
    }

    // A sign between two terms is spaced as an operator; in front of a number it stands tight.
    void sign(std::string_view mark) {
        if (m_afterOperand) {
            push("<mo>" + std::string(mark) + "</mo>", false);
        } else {
            push("<mo form=\"prefix\" lspace=\"0\" rspace=\"0\">" + std::string(mark) + "</mo>", false);
        }
    }

    void raisedTwo() {
        std::string base = "<mrow></mrow>";
        if (!m_items.empty()) {
            base = std::move(m_items.back());
            m_items.pop_back();
        }
        push("<msup>" + base + "<mn>2</mn></msup>", true);
    }

    void flush() {
        if (m_items.empty()) {
            return;
        }
        if (!m_out.empty()) {
            m_out += ' ';
        }
        // Fractions at the size of the text, as on a printed worksheet.
        m_out += "<math displaystyle=\"true\">";
        for (const std::string& item : m_items) {
            m_out += item;
        }
        m_out += "</math>";
        m_items.clear();
        m_afterOperand = false;
    }

    bool m_labels;
    bool m_split;
    bool m_atLabel;
    bool m_afterOperand = false;
    std::vector<std::string> m_items;
    std::string m_out;
};

}  // namespace

std::string CardLineMathML(const std::vector<NotationPiece>& line) {
    MathBuilder builder(true, false);
    builder.pieces(line);
    return builder.finish();
}

std::string AnswersMathML(const std::vector<NotationPiece>& answers) {
    MathBuilder builder(true, true);
    builder.pieces(answers);
    return builder.finish();
}

std::string SolutionLineMathML(const std::vector<NotationPiece>& line) {
    MathBuilder builder(true, false);
    builder.pieces(line);
    return builder.finish();
}


}  // namespace quad
