// A line's notation pieces as a small tree of mathematical atoms, built once and written by each
// back end: MathML for the page, Office Math for word processors.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "notation/notation_read.h"

namespace quad::math_tree {

struct Node {
    enum class Kind : uint8_t {
        Number,       // "12", "0,25": a decimal comma belongs to its number
        Letter,       // x, D, k: set in italic
        InfixSign,    // a sign between two terms, spaced as an operator
        PrefixSign,   // a sign in front of a number, tight
        Punctuation,  // ";" or ".", against what it ends
        Close,        // ")"
        Other,        // any other mark ("=", "(", "·")
        Words,        // text of words; spaceBefore/spaceAfter keep the blanks around it in a line
        Label,        // "3)": the number of an equation or an answer, upright text
        Square,       // children[0] raised to 2 (an empty row where nothing stood in front)
        Subscript,    // children[0] with children[1] below it: x₁, D₁
        Fraction,     // children[0] over children[1]
        Root,         // the square root of children[0]
        Row,          // children in a row
    };
    Kind kind = Kind::Row;
    std::string text;
    bool spaceBefore = false;
    bool spaceAfter = false;
    // Whether a blank stood in front of the atom in the line: where text and formulas take turns,
    // the blanks between them.
    bool blankBefore = false;
    std::vector<Node> children;
};

// One formula of a line: what a back end sets as one piece of mathematics.
using Formula = std::vector<Node>;

// A card's equation line ("3) - 1 1/2x^ + 1/4 = 0;") as one formula, its number a label.
std::vector<Formula> CardLineTree(const std::vector<NotationPiece>& line);
// A card's answer line: one formula per numbered answer, each opened by its label.
std::vector<Formula> AnswersTree(const std::vector<NotationPiece>& answers);
// A line of worked solutions as one formula, its words as Words.
std::vector<Formula> SolutionLineTree(const std::vector<NotationPiece>& line);

}  // namespace quad::math_tree
