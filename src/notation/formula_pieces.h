// The pieces the documents set a card's formulas from: the sheets, the RTF, the MathML and the
// panes walk these, made from the formulas the generator drew, never from text read back.
#pragma once

#include <cstdint>
#include <vector>

#include "model/card.h"
#include "model/formula.h"
#include "notation/notation_read.h"

namespace quad {

// "3) equation;" (with "." on the last line) as one formula.
Formula CardLineFormula(int32_t lineNo, const Formula& equation, bool last);
// A card's answer line, "1) answer; 2) answer; ... 8) answer.", as one formula.
Formula AnswerLineFormula(const Card& card);

// A card line as its pieces: the square raised, the coefficients' fractions built up, each
// fraction's sign and a mixed number's whole part in the text in front of it.
std::vector<NotationPiece> CardLinePieces(const Formula& line);
// Answers, one or a card's line of them, as their pieces: cut behind every ";" and "." into
// segments, each with its fractions and roots built up.
std::vector<NotationPiece> AnswerPieces(const Formula& answers);

// A line of worked solutions as its pieces: every raised 2, fraction and root built up, a
// difference or root still to be worked out over its denominator as a whole.
std::vector<NotationPiece> SolutionPieces(const Formula& line);

// The lines of a card and of its answers as the documents take them: the header a line of its
// own in bold, then the card's equations, then an empty line that ends the card.
std::vector<ReadCardLine> CardDocumentLines(const Card& card);
// The same for its answers: the header, the answer line, the empty line.
std::vector<ReadCardLine> AnswerDocumentLines(const Card& card);

}  // namespace quad
