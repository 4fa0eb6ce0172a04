// The line notation as Office Math, written from the atoms of the one tree.
#include "mathml/notation_omml.h"

#include "mathml/math_tree.h"
#include "text/markup_text.h"

namespace quad {

namespace {

using math_tree::Node;
using NodeKind = Node::Kind;

bool IsEndOfWords(const std::string& mark) { return mark == ":" || mark == "," || mark == "." || mark == ";"; }

// Writes one paragraph's content. Marks and numbers that follow one another share one math run,
// whose letters the word processor sets in italic and the rest upright by itself.
class OmmlWriter {
public:
    // chains: whether a chain of equalities goes on in formulas of its own, "D = b² − 4ac",
    // "49 − 24", "25" with "=" as text between them, so that a word processor that never wraps
    // inside a formula can wrap a long line of work between them (a formula cannot begin with
    // "=" in every word processor).
    OmmlWriter(std::string& out, bool chains) : m_out(out), m_chains(chains) {}

    // Words, numbering and the marks that end words (":", ",", "." and ";" behind a word) are
    // text; everything between them a formula. A mark followed by a blank ends a formula too
    // ("a = 1, b = 5"), except the "; " between the roots of one answer.
    void formulas(const std::vector<math_tree::Formula>& formulas) {
        bool first = true;
        bool afterText = false;
        for (const math_tree::Formula& formula : formulas) {
            for (size_t i = 0; i < formula.size(); ++i) {
                const Node& node = formula[i];
                const bool blank = !first && node.blankBefore;
                first = false;
                const bool mark = node.kind == NodeKind::Other || node.kind == NodeKind::Punctuation;
                const bool endsWords = mark && afterText && IsEndOfWords(node.text);
                const bool separates = mark && node.text == "," && i + 1 < formula.size() && formula[i + 1].blankBefore;
                if (node.kind == NodeKind::Words || node.kind == NodeKind::Label || endsWords || separates) {
                    closeMath();
                    // Words between two equations: the next "=" is the next equation's own.
                    m_equals = 0;
                    if (blank) {
                        text(" ");
                    }
                    text(node.text);
                    afterText = true;
                    continue;
                }
                const bool equals = node.kind == NodeKind::Other && node.text == "=";
                if (equals && m_chains && m_equals > 0) {
                    closeMath();
                    text(blank ? " =" : "=");
                    afterText = true;
                    continue;
                }
                if (afterText && blank) {
                    text(" ");
                }
                afterText = false;
                openMath();
                m_equals += equals ? 1 : 0;
                write(node);
            }
            // Each numbered answer is a formula of its own.
            closeMath();
        }
    }

    void finish() { flushText(); }

private:
    // Text that follows text joins it in one run.
    void text(std::string_view words) { m_text += words; }
    void flushText() {
        if (!m_text.empty()) {
            m_out += "<w:r><w:t xml:space=\"preserve\">";
            AppendEscapedHtml(m_out, m_text);
            m_out += "</w:t></w:r>";
            m_text.clear();
        }
    }
    void openMath() {
        flushText();
        if (!m_inMath) {
            m_out += "<m:oMath>";
            m_inMath = true;
        }
    }
    void closeMath() {
        flushRun();
        if (m_inMath) {
            m_out += "</m:oMath>";
            m_inMath = false;
        }
    }
    void flushRun() {
        if (!m_run.empty()) {
            m_out += "<m:r><m:t>";
            AppendEscapedHtml(m_out, m_run);
            m_out += "</m:t></m:r>";
            m_run.clear();
        }
    }
    void children(const Node& node) {
        for (const Node& child : node.children) {
            write(child);
        }
        flushRun();
    }
    // A row's atoms inline; a fraction or root as the one element inside an argument.
    void argument(const Node& node) {
        if (node.kind == NodeKind::Row) {
            children(node);
        } else {
            write(node);
            flushRun();
        }
    }

    void write(const Node& node) {
        switch (node.kind) {
            case NodeKind::Words:
            case NodeKind::Label:
                // Words inside a fraction or a root stay in its formula, as ordinary text.
                flushRun();
                m_out += "<m:r><m:rPr><m:nor/></m:rPr><m:t xml:space=\"preserve\">";
                AppendEscapedHtml(m_out, node.text);
                m_out += "</m:t></m:r>";
                return;
            case NodeKind::Square:
                flushRun();
                m_out += "<m:sSup><m:e>";
                argument(node.children[0]);
                m_out += "</m:e><m:sup><m:r><m:t>2</m:t></m:r></m:sup></m:sSup>";
                return;
            case NodeKind::Subscript:
                flushRun();
                m_out += "<m:sSub><m:e>";
                argument(node.children[0]);
                m_out += "</m:e><m:sub>";
                argument(node.children[1]);
                m_out += "</m:sub></m:sSub>";
                return;
            case NodeKind::Fraction:
                flushRun();
                m_out += "<m:f><m:num>";
                argument(node.children[0]);
                m_out += "</m:num><m:den>";
                argument(node.children[1]);
                m_out += "</m:den></m:f>";
                return;
            case NodeKind::Root:
                flushRun();
                m_out += "<m:rad><m:radPr><m:degHide m:val=\"1\"/></m:radPr><m:deg/><m:e>";
                argument(node.children[0]);
                m_out += "</m:e></m:rad>";
                return;
            case NodeKind::Row:
                children(node);
                return;
            default:
                m_run += node.text;
                return;
        }
    }

    std::string& m_out;
    std::string m_text;
    std::string m_run;
    bool m_inMath = false;
    bool m_chains;
    // The "=" of the chain written so far since the last words.
    int m_equals = 0;
};

void Append(std::string& out, const std::vector<math_tree::Formula>& formulas, bool chains = false) {
    OmmlWriter writer(out, chains);
    writer.formulas(formulas);
    writer.finish();
}

std::string Paragraph(const std::vector<math_tree::Formula>& formulas, bool chains = false) {
    std::string out;
    Append(out, formulas, chains);
    return out;
}

}  // namespace

void AppendCardLineOmml(std::string& out, const std::vector<NotationPiece>& line) {
    Append(out, math_tree::CardLineTree(line));
}

void AppendAnswersOmml(std::string& out, const std::vector<NotationPiece>& answers) {
    Append(out, math_tree::AnswersTree(answers));
}

void AppendSolutionLineOmml(std::string& out, const std::vector<NotationPiece>& line) {
    Append(out, math_tree::SolutionLineTree(line), true);
}

std::string CardLineOmml(const std::vector<NotationPiece>& line) { return Paragraph(math_tree::CardLineTree(line)); }

std::string AnswersOmml(const std::vector<NotationPiece>& answers) { return Paragraph(math_tree::AnswersTree(answers)); }

std::string SolutionLineOmml(const std::vector<NotationPiece>& line) {
    return Paragraph(math_tree::SolutionLineTree(line), true);
}

}  // namespace quad
