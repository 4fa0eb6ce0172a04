// Reading the line notation back: a card or answer line as pieces of text, raised squares,
// fractions and roots, for everything that turns the notation into mathematics.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace quad {

// One piece of a read line. The texts are cut exactly where the notation puts them, blanks
// included, so that a reader of the pieces can give back every character of the line.
struct NotationPiece {
    enum class Kind {
        // text: typed as it stands (may be empty where the scan typed an empty lead).
        Text,
        // The "2" of x² (the "2" of "x2" or the "^" of "x^").
        RaisedTwo,
        // text over denominator.
        Fraction,
        // The square root of radicand.
        Root,
        // text, then the root of radicand, all over denominator: (p ± √r)/q, m√r/q.
        RootFraction,
    };
    Kind kind = Kind::Text;
    std::string text;
    std::string radicand;
    std::string denominator;
    // A root fraction whose numerator stood in parentheses, (p ± √r)/q, rather than m√r/q, or a
    // fraction of a solution's line whose numerator did, (3 - 1)/4; laid out alike, written back
    // differently.
    bool grouped = false;
    bool operator==(const NotationPiece&) const = default;
};

struct ReadCardLine {
    // The card's header line ("Вариант ..."): set in bold, read as plain text.
    bool header = false;
    std::vector<NotationPiece> pieces;
};

// Whether a line sets nothing: the empty line that ends a card.
bool IsBlank(const ReadCardLine& line);
// The texts of a line's pieces, joined: a header's text as it stands.
std::string LineText(const ReadCardLine& line);

// A line of the cards pane: the first "x2" (or "x^") raises its square; fractions of the
// coefficients are built up. A header line and a line without a square are one text piece.
ReadCardLine ReadCardNotation(std::string_view line);

// The collected answers of a card, cut behind every ";" and "." into segments, each read for
// its fractions and roots. A tail without a closing ";" or "." is a segment of its own.
std::vector<NotationPiece> ReadAnswerNotation(std::string_view answers);

// A line of worked solutions: besides the answers' fractions and roots, every "^" after x, a
// digit or ")" is a raised 2 ("(-3)^"), and a parenthesised numerator stands over its
// denominator as a whole ("(3 - 1)/4", a grouped fraction). Anything else is text as it stands.
std::vector<NotationPiece> ReadSolutionNotation(std::string_view line);

// Which reader a line is for: a card line writes a sign apart from its fraction ("- 1/2x"), a
// card's answers write it against it ("-1/2"), a solution's line as ReadSolutionNotation reads.
enum class NotationLine { Card, Answers, Solution };

// The pieces written back as line notation: reading the result the same way gives the same
// pieces again (neighbouring texts joined), and a line as the cards and answers are written
// comes back character for character, except that the raised square is written as "^".
std::string NotationOfPieces(const std::vector<NotationPiece>& pieces, NotationLine line);

}  // namespace quad
