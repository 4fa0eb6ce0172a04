// The writing side of the line notation.
#include "notation/notation.h"

#include "text/integer_text.h"

namespace quad {

// PlusMinus leaves the switch and takes the return below it, so that return also serves a value
// outside the enumerators. The result points at a literal, so callers never free it.
const char* SignMark(FormulaPiece::Sign sign) {
    switch (sign) {
        case FormulaPiece::Sign::Minus:
            return "-";
        case FormulaPiece::Sign::Plus:
            return "+";
        case FormulaPiece::Sign::PlusMinus:
            break;
    }
    return kPlusMinus;
}

// Pieces are written back to back after whatever text already holds. Nothing is put between them,
// so blanks around a mark such as "±" have to come from the Text pieces themselves.
void AppendNotation(std::string& text, const Formula& formula) {
    using Kind = FormulaPiece::Kind;
    for (const FormulaPiece& piece : formula.pieces) {
        // The switch has no default: a Kind without a case here would vanish from the text without
        // an error, so a new kind needs its own case.
        switch (piece.kind) {
            case Kind::Text:
                text += piece.text;
                break;
            case Kind::Square:
                text += 'x';
                text += kSquareMark;
                break;
            case Kind::Fraction:
                // The sign is a flag of its own and goes in front of the whole part, so it covers
                // the mixed number: negative with 1, 2 and 3 gives "-1 2/3", and with a whole part
                // of 0 it gives "-2/3".
                if (piece.negative) {
                    text += '-';
                }
                if (piece.whole != 0) {
                    AppendWhole(text, piece.whole);
                    text += ' ';
                }
                AppendWhole(text, piece.numerator);
                text += '/';
                AppendWhole(text, piece.denominator);
                break;
            case Kind::Root:
                // Only a factor of exactly 1 is dropped, and likewise a denominator of 1 below.
                // Factor 2, radicand 3 and denominator 3 give "2 KK(3)/3"; with both at 1 it is
                // "KK(3)".
                if (piece.factor != 1) {
                    AppendWhole(text, piece.factor);
                    text += ' ';
                }
                text += kRootOpen;
                AppendWhole(text, piece.radicand);
                text += ')';
                if (piece.denominator != 1) {
                    text += '/';
                    AppendWhole(text, piece.denominator);
                }
                break;
            case Kind::GroupedRoots:
                text += '(';
                AppendWhole(text, piece.centre);
                text += ' ';
                text += SignMark(piece.sign);
                text += ' ';
                if (piece.factor != 1) {
                    AppendWhole(text, piece.factor);
                    text += ' ';
                }
                text += kRootOpen;
                AppendWhole(text, piece.radicand);
                // The first bracket closes the root, the second the group. The denominator is
                // written even when it is 1, unlike a plain root's: centre 3, factor 2, radicand 5
                // and denominator 4 give "(3 ± 2 KK(5))/4".
                text += "))/";
                AppendWhole(text, piece.denominator);
                break;
            case Kind::RaisedTwo:
                // The base is already in the text before this piece, while Square brings its own
                // x.
                text += kSquareMark;
                break;
            case Kind::GroupedFraction:
                text += '(';
                AppendWhole(text, piece.centre);
                // Here negative picks the operator between the two numbers, not a sign for the
                // whole fraction: 5, 3 and 4 give "(5 - 3)/4".
                text += piece.negative ? " - " : " + ";
                AppendWhole(text, piece.factor);
                text += ")/";
                AppendWhole(text, piece.denominator);
                break;
            case Kind::QuotientRoot:
                // The denominator stays under the root: "KK(25/4)", where a Root piece would give
                // "KK(25)/4".
                text += kRootOpen;
                AppendWhole(text, piece.radicand);
                text += '/';
                AppendWhole(text, piece.denominator);
                text += ')';
                break;
        }
    }
}

std::string NotationOf(const Formula& formula) {
    std::string text;
    AppendNotation(text, formula);
    return text;
}

std::ostream& operator<<(std::ostream& out, const Formula& formula) { return out << NotationOf(formula); }

void AppendCardHeader(std::string& text, int32_t number, std::string_view stamp) {
    text += kVariantWord;
    text += ' ';
    AppendWhole(text, number);
    text += ". ";
    // The stamp goes in as it is; brackets around it have to be part of it.
    text += stamp;
}

void AppendAnswerHeader(std::string& text, int32_t number, std::string_view stamp) {
    AppendWhole(text, number);
    text += ". ";
    text += stamp;
}

void AppendCardLine(std::string& text, int32_t lineNo, const Formula& equation, bool last) {
    AppendWhole(text, lineNo);
    text += ") ";
    AppendNotation(text, equation);
    text += last ? '.' : ';';
}

void AppendAnswerLine(std::string& text, const Card& card) {
    for (int32_t k = 1; k <= kCardLines; ++k) {
        // Answers are numbered from 1 but stored from 0. The last one ends in "." and no line
        // break, which the callers add where they need it.
        AppendAnswer(text, k, card.answers[static_cast<size_t>(k - 1)], k == kCardLines);
    }
}

std::string CardHeader(int32_t number, std::string_view stamp) {
    std::string text;
    AppendCardHeader(text, number, stamp);
    return text;
}

std::string AnswerHeader(int32_t number, std::string_view stamp) {
    std::string text;
    AppendAnswerHeader(text, number, stamp);
    return text;
}

std::string CardLine(int32_t lineNo, const Formula& equation, bool last) {
    std::string text;
    AppendCardLine(text, lineNo, equation, last);
    return text;
}

void AppendAnswer(std::string& answerLine, int32_t lineNo, const Formula& answer, bool last) {
    AppendWhole(answerLine, lineNo);
    answerLine += ") ";
    AppendNotation(answerLine, answer);
    // The same separator stands between the two roots of one answer, so a semicolon alone does not
    // end an answer; the next number does, as in "1) -2; 3; 2) ±5; ".
    answerLine += last ? "." : kRootSeparator;
}

std::array<std::string, kCardLines + 2> CardPaneLines(const Card& card) {
    // The header takes index 0, so equation k lands at index k. The last element is never assigned
    // and stays the empty line.
    std::array<std::string, kCardLines + 2> lines;
    lines[0] = CardHeader(card.number, card.stamp);
    for (int32_t k = 1; k <= kCardLines; ++k) {
        lines[static_cast<size_t>(k)] =
            CardLine(k, card.equations[static_cast<size_t>(k - 1)], k == kCardLines);
    }
    return lines;
}

std::array<std::string, 3> AnswerPaneLines(const Card& card) {
    std::array<std::string, 3> lines;
    lines[0] = AnswerHeader(card.number, card.stamp);
    AppendAnswerLine(lines[1], card);
    return lines;
}

// The same lines as CardPaneLines, written straight into text.
void AppendCardText(std::string& text, const Card& card) {
    AppendCardHeader(text, card.number, card.stamp);
    text += '\n';
    for (int32_t k = 1; k <= kCardLines; ++k) {
        AppendCardLine(text, k, card.equations[static_cast<size_t>(k - 1)], k == kCardLines);
        text += '\n';
    }
    text += '\n';
}

// The same lines as AnswerPaneLines, written straight into text.
void AppendAnswersText(std::string& text, const Card& card) {
    AppendAnswerHeader(text, card.number, card.stamp);
    text += '\n';
    AppendAnswerLine(text, card);
    // The first break ends the answer line, the second is the empty line after the card.
    text += "\n\n";
}

std::string CardsText(const std::vector<Card>& cards) {
    std::string text;
    // Each card brings its own closing empty line, so no separator is needed here, and no cards
    // give an empty text.
    for (const Card& card : cards) {
        AppendCardText(text, card);
    }
    return text;
}

std::string AnswersText(const std::vector<Card>& cards) {
    std::string text;
    for (const Card& card : cards) {
        AppendAnswersText(text, card);
    }
    return text;
}

Formula NoRealRootsFormula() { return Formula().text(kNoRealRoots); }

Formula WholeFormula(int64_t value) {
    std::string text;
    AppendWhole(text, value);
    return Formula(std::move(text));
}

Formula RadicalFormula(int64_t out, int64_t in, int64_t den) { return Formula().root(out, in, den); }

// The first root is taken by value because it is extended and returned. The roots keep the order
// given, and equal ones are not merged.
Formula TwoRootsFormula(Formula first, const Formula& second) {
    first.text(kRootSeparator);
    first.append(second);
    return first;
}

Formula PlusMinusFormula(const Formula& value) { return Formula().text(kPlusMinus).append(value); }

Formula CentrePlusMinusFormula(Formula centre, const Formula& radical) {
    // The blanks matter beyond looks: EmitRoot recognises "±" with one character after it and then
    // keeps that blank before the root.
    centre.text(" ").text(kPlusMinus).text(" ");
    centre.append(radical);
    return centre;
}

// The caller passes b already negated and a already doubled: for 2x² + 3x - 1 that is -3, 1, 17
// and 4, giving "(-3 ± KK(17))/4".
Formula FormulaRootsFormula(int64_t minusB, int64_t factor, int64_t radicand, int64_t twoA) {
    return Formula().groupedRoots(minusB, factor, radicand, twoA);
}

std::string RadicalText(int32_t out, int32_t in, int32_t den) { return NotationOf(RadicalFormula(out, in, den)); }

std::string TwoRootsText(std::string_view first, std::string_view second) {
    std::string text;
    // The 2 is the length of the separator; a wrong size here would cost only memory or another
    // allocation, not text.
    text.reserve(first.size() + 2 + second.size());
    text += first;
    text += kRootSeparator;
    text += second;
    return text;
}

std::string PlusMinusText(std::string_view value) {
    std::string text;
    text.reserve(2 + value.size());
    text += kPlusMinus;
    text += value;
    return text;
}

std::string CentrePlusMinusText(std::string_view centre, std::string_view radical) {
    std::string text;
    // Two blanks and the two bytes of "±" make the 4: "3" and "KK(5)" come to 10 bytes.
    text.reserve(centre.size() + 4 + radical.size());
    text += centre;
    text += ' ';
    text += kPlusMinus;
    text += ' ';
    text += radical;
    return text;
}

std::string FormulaRootsText(int32_t minusB, int32_t factor, int32_t radicand, int32_t twoA) {
    return NotationOf(FormulaRootsFormula(minusB, factor, radicand, twoA));
}

}  // namespace quad
