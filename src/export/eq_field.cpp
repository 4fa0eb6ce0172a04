// The EQ field codes the export writes, read back into a formula an RTF reader can show.
#include "export/eq_field.h"

namespace quad {

namespace {

// Deeper nesting than any notation needs is refused rather than recursed into.
constexpr int kMaxDepth = 16;

// Recursive descent over one code: items() collects text and hands each backslash to sw(), which
// calls items() again for the arguments. Both work on the same m_pos, so each must leave it on the
// first character not yet read.
class EqParser {
public:
    explicit EqParser(std::string_view code) : m_code(code) {}

    bool parse(std::vector<EqNode>& out) {
        skipBlanks();
        if (!(m_code.substr(m_pos, 2) == "EQ" || m_code.substr(m_pos, 2) == "eq")) {
            return false;
        }
        m_pos += 2;
        // "EQ" has to stand alone: "EQUAL" is refused, while a bare "EQ" passes and gives an empty
        // formula.
        if (m_pos < m_code.size() && m_code[m_pos] != ' ') {
            return false;
        }
        skipBlanks();
        return items(out, 0, false) && m_pos == m_code.size();
    }

private:
    void skipBlanks() {
        while (m_pos < m_code.size() && m_code[m_pos] == ' ') {
            ++m_pos;
        }
    }

    static void appendText(std::vector<EqNode>& out, char c) {
        if (out.empty() || out.back().kind != EqNode::Kind::Text) {
            out.push_back(EqNode{});
        }
        out.back().text.push_back(c);
    }

    // Items up to the ";" or ")" that ends an argument (inside), or to the end (outside).
    bool items(std::vector<EqNode>& out, int depth, bool inside) {
        // Counts brackets opened as plain text, so that a separator within them stays text: in
        // "\F((a;b);2)" the numerator is "(a;b)" and the second ";" ends it.
        int parens = 0;
        while (m_pos < m_code.size()) {
            const char c = m_code[m_pos];
            if (inside && parens == 0 && (c == ';' || c == ')')) {
                return true;
            }
            if (c == '\\') {
                if (!sw(out, depth)) {
                    return false;
                }
                continue;
            }
            if (c == '(') {
                ++parens;
            } else if (c == ')' && parens > 0) {
                --parens;
            }
            appendText(out, c);
            ++m_pos;
        }
        // Outside, the end of the code is the normal finish; inside an argument it means the
        // closing bracket never came.
        return !inside;
    }

    bool expect(char c) {
        if (m_pos < m_code.size() && m_code[m_pos] == c) {
            ++m_pos;
            return true;
        }
        return false;
    }

    bool sw(std::vector<EqNode>& out, int depth) {
        // A switch needs its letter and "(" right behind the backslash. Refusing it at depth 16
        // bounds this recursion and that of any code walking the nodes.
        if (depth >= kMaxDepth || m_pos + 2 >= m_code.size() || m_code[m_pos + 2] != '(') {
            return false;
        }
        const char name = m_code[m_pos + 1];
        m_pos += 3;
        EqNode node;
        if (name == 'F' || name == 'f') {
            node.kind = EqNode::Kind::Fraction;
            if (!items(node.first, depth + 1, true) || !expect(';') || !items(node.second, depth + 1, true) ||
                !expect(')')) {
                return false;
            }
        } else if (name == 'R' || name == 'r') {
            node.kind = EqNode::Kind::Root;
            if (!items(node.first, depth + 1, true)) {
                return false;
            }
            if (expect(';')) {
                if (!items(node.second, depth + 1, true)) {
                    return false;
                }
            } else {
                // "\R(x)" names no degree, so what was read first is really the radicand and moves
                // to second. The clear matters because an empty first is what marks a square root.
                node.second = std::move(node.first);
                node.first.clear();
            }
            if (!expect(')')) {
                return false;
            }
        } else {
            return false;
        }
        out.push_back(std::move(node));
        return true;
    }

    std::string_view m_code;
    size_t m_pos = 0;
};

}  // namespace

std::optional<std::vector<EqNode>> ParseEqField(std::string_view code) {
    std::vector<EqNode> out;
    EqParser parser(code);
    if (!parser.parse(out)) {
        return std::nullopt;
    }
    return out;
}

}  // namespace quad
