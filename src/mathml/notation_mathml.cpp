// The line notation as MathML for the browser, written from the atoms of the one tree.
#include "mathml/notation_mathml.h"

#include <vector>

#include "mathml/math_tree.h"
#include "text/markup_text.h"

namespace quad {

namespace {

using math_tree::Node;
using NodeKind = Node::Kind;

constexpr std::string_view kNoBreakSpace = "\u00A0";

// Appends one complete element per node, going down into children before the closing tag: x² is a
// Square holding the Letter x and becomes <msup><mi>x</mi><mn>2</mn></msup>. Children are indexed
// unchecked, so the tree must give a Square or Root one child and a Fraction or Subscript two.
void Write(const Node& node, std::string& out) {
    switch (node.kind) {
        case NodeKind::Number:
            out += "<mn>" + node.text + "</mn>";
            return;
        case NodeKind::Letter:
            out += "<mi>" + node.text + "</mi>";
            return;
        case NodeKind::InfixSign:
            out += "<mo>" + node.text + "</mo>";
            return;
        case NodeKind::PrefixSign:
            // Without the explicit form, a minus that follows words in the row, as in "на −12",
            // would count as infix and be spaced like a subtraction.
            out += "<mo form=\"prefix\" lspace=\"0\" rspace=\"0\">" + node.text + "</mo>";
            return;
        case NodeKind::Punctuation:
            out += "<mo lspace=\"0\">" + node.text + "</mo>";
            return;
        case NodeKind::Close:
            out += "<mo>)</mo>";
            return;
        case NodeKind::Other:
            // Other holds whatever ASCII mark the tree builder did not recognise, "<" and "&"
            // among them, so it must be escaped; numbers, letters and labels hold no such
            // characters.
            out += "<mo>" + EscapedHtml(node.text) + "</mo>";
            return;
        case NodeKind::Words:
            // The blanks around words are no-break spaces, which text in mathematics would lose.
            out += "<mtext>";
            out += node.spaceBefore ? kNoBreakSpace : "";
            out += EscapedHtml(node.text);
            out += node.spaceAfter ? kNoBreakSpace : "";
            out += "</mtext>";
            return;
        case NodeKind::Label:
            out += "<mtext>" + node.text + std::string(kNoBreakSpace) + "</mtext>";
            return;
        case NodeKind::Square:
            out += "<msup>";
            Write(node.children[0], out);
            // The exponent is written here because a Square node holds only its base. With nothing
            // in front, the base is an empty Row, whose empty <mrow> still gives <msup> the two
            // children it requires.
            out += "<mn>2</mn></msup>";
            return;
        case NodeKind::Subscript:
            out += "<msub>";
            Write(node.children[0], out);
            Write(node.children[1], out);
            out += "</msub>";
            return;
        case NodeKind::Fraction:
            out += "<mfrac>";
            // <mfrac> takes exactly two children; a numerator of several atoms arrives as one Row,
            // hence one <mrow>, and keeps that count.
            Write(node.children[0], out);
            Write(node.children[1], out);
            out += "</mfrac>";
            return;
        case NodeKind::Root:
            out += "<msqrt>";
            Write(node.children[0], out);
            out += "</msqrt>";
            return;
        case NodeKind::Row:
            out += "<mrow>";
            for (const Node& child : node.children) {
                Write(child, out);
            }
            out += "</mrow>";
            return;
    }
}

// Every formula a <math> element, separated by blanks so that the browser may wrap between them.
std::string MathElements(const std::vector<math_tree::Formula>& formulas) {
    std::string out;
    for (const math_tree::Formula& formula : formulas) {
        // The blank goes only between formulas; with none at all the result is an empty string,
        // without an empty <math>.
        if (!out.empty()) {
            out += ' ';
        }
        // Fractions at the size of the text, as on a printed worksheet.
        out += "<math displaystyle=\"true\">";
        for (const Node& node : formula) {
            Write(node, out);
        }
        out += "</math>";
    }
    return out;
}

}  // namespace

std::string CardLineMathML(const std::vector<NotationPiece>& line) {
    return MathElements(math_tree::CardLineTree(line));
}

// A label ends the formula before it, so "1) 2; 2) 3" gives two elements and the ";" stays in the
// first.
std::string AnswersMathML(const std::vector<NotationPiece>& answers) {
    return MathElements(math_tree::AnswersTree(answers));
}

std::string SolutionLineMathML(const std::vector<NotationPiece>& line) {
    return MathElements(math_tree::SolutionLineTree(line));
}

}  // namespace quad
