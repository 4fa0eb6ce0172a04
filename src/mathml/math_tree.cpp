// The notation's pieces as a tree of mathematical atoms: where a sign joins terms or stands in
// front of a number, where words begin and end, which number labels an equation.
#include "mathml/math_tree.h"

#include <iterator>
#include <optional>
#include <string_view>
#include <utility>

namespace quad::math_tree {

namespace {

using Kind = NotationPiece::Kind;
using NodeKind = Node::Kind;

constexpr std::string_view kMinusSign = "\u2212";
constexpr std::string_view kPlusMinus = "\u00B1";
constexpr std::string_view kSuperscriptTwo = "\u00B2";
constexpr std::string_view kDot = "\u00B7";
// The subscripts of x₁, x₂ and D₁: "₀" to "₉" share their first two bytes.
constexpr std::string_view kSubscriptLead = "\u2080";

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool IsAscii(char c) { return static_cast<unsigned char>(c) < 0x80; }

// The subscript digit at i ("₁" is '1'), or 0.
char SubscriptAt(std::string_view s, size_t i) {
    if (s.substr(i, 2) != kSubscriptLead.substr(0, 2) || i + 2 >= s.size()) {
        return 0;
    }
    const auto last = static_cast<unsigned char>(s[i + 2]);
    const auto first = static_cast<unsigned char>(kSubscriptLead[2]);
    return last >= first && last < first + 10 ? static_cast<char>('0' + (last - first)) : 0;
}

// A mark of mathematics that is not ASCII and so could be taken for a word.
bool IsMathMarkAt(std::string_view s, size_t i) {
    return s.substr(i, kPlusMinus.size()) == kPlusMinus || s.substr(i, kDot.size()) == kDot ||
           s.substr(i, kSuperscriptTwo.size()) == kSuperscriptTwo || SubscriptAt(s, i) != 0;
}

Node Leaf(NodeKind kind, std::string text) {
    Node node;
    node.kind = kind;
    node.text = std::move(text);
    return node;
}

Node Parent(NodeKind kind, std::vector<Node> children) {
    Node node;
    node.kind = kind;
    node.children = std::move(children);
    return node;
}

// The atoms of one line, kept in a list so that a raised square can take the atom in front of
// it as its base. An atom "ends an operand" when a sign behind it joins two terms rather than
// standing in front of a number.
class TreeBuilder {
public:
    // labels: whether a number with ")" at the start of the line or behind a ";" or "." is the
    // number of an equation or answer, which opens a formula of its own when split is set.
    TreeBuilder(bool labels, bool split) : m_labels(labels), m_split(split), m_atLabel(labels) {}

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
                    push(Parent(NodeKind::Fraction, {RowOf(p.text), RowOf(p.denominator)}), true);
                    break;
                case Kind::Root:
                    push(Parent(NodeKind::Root, {Radicand(p.radicand)}), true);
                    break;
                case Kind::RootFraction: {
                    TreeBuilder numerator(false, false);
                    numerator.text(p.text);
                    numerator.push(Parent(NodeKind::Root, {RowOf(p.radicand)}), true);
                    push(Parent(NodeKind::Fraction, {numerator.row(), RowOf(p.denominator)}), true);
                    break;
                }
            }
        }
    }

    std::vector<Formula> finish() {
        flush();
        return std::move(m_out);
    }

    Node row() { return Parent(NodeKind::Row, std::move(m_items)); }

    void text(std::string_view s) {
        size_t i = 0;
        while (i < s.size()) {
            const char c = s[i];
            if (c == ' ') {
                m_blank = true;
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
                push(Leaf(NodeKind::Number, std::string(s.substr(i, j - i))), true);
                i = j;
            } else if (IsAsciiLetter(c)) {
                push(Leaf(NodeKind::Letter, std::string(1, c)), true);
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
            } else if (const char digit = SubscriptAt(s, i); digit != 0) {
                subscript(digit);
                i += kSubscriptLead.size();
            } else if (s.substr(i, kDot.size()) == kDot) {
                push(Leaf(NodeKind::Other, std::string(kDot)), false);
                i += kDot.size();
            } else if (c == ';' || c == '.') {
                push(Leaf(NodeKind::Punctuation, std::string(1, c)), false);
                m_atLabel = m_labels;
                ++i;
            } else if (c == ')') {
                push(Leaf(NodeKind::Close, ")"), true);
                ++i;
            } else if (!IsAscii(c)) {
                // Words ("корней нет") with the blanks between them, up to the next sign.
                size_t j = i;
                size_t end = i;
                while (j < s.size() && (s[j] == ' ' || !IsAscii(s[j])) && !IsMathMarkAt(s, j)) {
                    ++j;
                    if (s[j - 1] != ' ') {
                        end = j;
                    }
                }
                // The blanks around words inside a line ("0 или 3x", "на 6") are kept; a sign after
                // words stands in front of its number ("на −12").
                Node words = Leaf(NodeKind::Words, std::string(s.substr(i, end - i)));
                words.spaceBefore = m_afterOperand && i > 0 && s[i - 1] == ' ';
                words.spaceAfter = end < s.size() && s[end] == ' ' && end + 1 < s.size();
                const bool operand = !words.spaceAfter;
                push(std::move(words), operand);
                i = end;
            } else {
                push(Leaf(NodeKind::Other, std::string(s.substr(i, 1))), false);
                ++i;
            }
        }
    }

    void push(Node node, bool operand) {
        node.blankBefore = m_blank;
        m_blank = false;
        m_items.push_back(std::move(node));
        m_afterOperand = operand;
    }

private:
    static Node RowOf(std::string_view text) {
        TreeBuilder sub(false, false);
        sub.text(text);
        return sub.row();
    }
    // A radicand, a fraction in it built up: √(19/8).
    static Node Radicand(std::string_view text) {
        const size_t bar = text.find('/');
        return bar == std::string_view::npos
                   ? RowOf(text)
                   : Parent(NodeKind::Fraction, {RowOf(text.substr(0, bar)), RowOf(text.substr(bar + 1))});
    }

    void label(std::string_view number) {
        if (m_split) {
            flush();
        }
        push(Leaf(NodeKind::Label, std::string(number)), false);
        m_atLabel = false;
    }

    void sign(std::string_view mark) {
        push(Leaf(m_afterOperand ? NodeKind::InfixSign : NodeKind::PrefixSign, std::string(mark)), false);
    }

    // The atom in front, or the parentheses it closes with all they hold: (-3)².
    Node takeBase() {
        if (m_items.empty()) {
            return Parent(NodeKind::Row, {});
        }
        size_t from = m_items.size() - 1;
        if (m_items.back().kind == NodeKind::Close) {
            int depth = 0;
            for (size_t k = m_items.size(); k-- > 0;) {
                const Node& item = m_items[k];
                depth += item.kind == NodeKind::Close ? 1 : item.kind == NodeKind::Other && item.text == "(" ? -1 : 0;
                if (depth == 0) {
                    from = k;
                    break;
                }
            }
        }
        if (from + 1 == m_items.size()) {
            Node base = std::move(m_items.back());
            m_items.pop_back();
            return base;
        }
        std::vector<Node> group(std::make_move_iterator(m_items.begin() + static_cast<std::ptrdiff_t>(from)),
                                std::make_move_iterator(m_items.end()));
        m_items.resize(from);
        const bool blank = group.front().blankBefore;
        Node base = Parent(NodeKind::Row, std::move(group));
        base.blankBefore = blank;
        return base;
    }

    // A script stands where its base stood: the blank in front of the base is in front of it.
    void script(NodeKind kind, std::optional<Node> below) {
        Node base = takeBase();
        m_blank = base.blankBefore;
        std::vector<Node> children;
        children.push_back(std::move(base));
        if (below) {
            children.push_back(std::move(*below));
        }
        push(Parent(kind, std::move(children)), true);
    }

    void raisedTwo() { script(NodeKind::Square, std::nullopt); }
    void subscript(char digit) { script(NodeKind::Subscript, Leaf(NodeKind::Number, std::string(1, digit))); }

    void flush() {
        if (m_items.empty()) {
            return;
        }
        m_out.push_back(std::move(m_items));
        m_items.clear();
        m_afterOperand = false;
    }

    bool m_labels;
    bool m_split;
    bool m_atLabel;
    bool m_afterOperand = false;
    bool m_blank = false;
    std::vector<Node> m_items;
    std::vector<Formula> m_out;
};

std::vector<Formula> Build(const std::vector<NotationPiece>& pieces, bool split) {
    TreeBuilder builder(true, split);
    builder.pieces(pieces);
    return builder.finish();
}

}  // namespace

std::vector<Formula> CardLineTree(const std::vector<NotationPiece>& line) { return Build(line, false); }

std::vector<Formula> AnswersTree(const std::vector<NotationPiece>& answers) { return Build(answers, true); }

std::vector<Formula> SolutionLineTree(const std::vector<NotationPiece>& line) { return Build(line, false); }

}  // namespace quad::math_tree
