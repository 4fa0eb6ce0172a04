// The line notation as Office Math (OMML) for word-processor documents: equations a teacher can
// click and edit, fractions, roots and squares built up, words and numbering as ordinary text.
#pragma once

#include <string>
#include <vector>

#include "notation/notation_read.h"

namespace quad {

// The content of a WordprocessingML paragraph (runs and <m:oMath> elements) for a card's
// equation line: "3) " as text, the equation one <m:oMath>.
std::string CardLineOmml(const std::vector<NotationPiece>& line);

// The same for answers: each numbered answer's number as text, its roots one <m:oMath>.
std::string AnswersOmml(const std::vector<NotationPiece>& answers);

// The same for a line of worked solutions: its words as text between its formulas, and a chain
// of equalities a formula per step ("D = b² − 4ac", then "= 49 − 24", "= 25"), between which a
// long line may wrap.
std::string SolutionLineOmml(const std::vector<NotationPiece>& line);

// Each of them appended to out, the way a document is written into one growing string.
void AppendCardLineOmml(std::string& out, const std::vector<NotationPiece>& line);
void AppendAnswersOmml(std::string& out, const std::vector<NotationPiece>& answers);
void AppendSolutionLineOmml(std::string& out, const std::vector<NotationPiece>& line);

}  // namespace quad
