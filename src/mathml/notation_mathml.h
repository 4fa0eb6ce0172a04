// The line notation as MathML for the browser: raised squares, built-up fractions and roots,
// real minus signs, as a textbook sets them.
#pragma once

#include <string>
#include <vector>

#include "notation/notation_read.h"

namespace quad {

// The pieces of an equation line of a card ("3) - 1 1/2x^ + 1/4 = 0;") as one <math> element:
// x in italic, numbers upright, "−" for every hyphen (tight in front of a number, spaced between
// terms), fractions as <mfrac>, roots as <msqrt>, x² as <msup>. Its number "3)" is upright text.
std::string CardLineMathML(const std::vector<NotationPiece>& line);

// The pieces of a card's answer line, one <math> element per numbered answer, separated by
// blanks so that the browser may wrap the line between answers but never inside one.
std::string AnswersMathML(const std::vector<NotationPiece>& answers);

// The pieces of a line of worked solutions as one <math> element: its words as text, letters in
// italic, every square raised, a fraction under a root built up.
std::string SolutionLineMathML(const std::vector<NotationPiece>& line);

}  // namespace quad
