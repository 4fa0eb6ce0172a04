// The writing side of the line notation.
#include "gen/notation.h"

namespace quad {

// Builds the plain text of cards and answers by joining strings. The pane functions turn one card
// into an array of lines, the append functions write those lines with a newline after each, and
// CardsText and AnswersText do so for a whole list in order. The root helpers stand apart: they
// set the numbers or texts they get as they are, without reducing or checking them.
std::string CardHeader(int32_t number, std::string_view stamp) {
    std::string text = kVariantWord;
    text += ' ';
    text += std::to_string(number);
    text += ". ";
    text += stamp;
    return text;
}

std::string AnswerHeader(int32_t number, std::string_view stamp) {
    std::string text = std::to_string(number);
    text += ". ";
    text += stamp;
    return text;
}

std::string CardLine(int32_t lineNo, std::string_view equation, bool last) {
    std::string text = std::to_string(lineNo);
    text += ") ";
    text += equation;
    text += last ? "." : ";";
    return text;
}

// Answers run on in one line, so all but the last end with the separator that TwoRootsText also
// puts between two roots.
void AppendAnswer(std::string& answerLine, int32_t lineNo, std::string_view answer, bool last) {
    answerLine += std::to_string(lineNo);
    answerLine += ") ";
    answerLine += answer;
    answerLine += last ? "." : kRootSeparator;
}

// The header takes entry 0 and the equations entries 1 to kCardLines, read from a zero-based
// array. The last entry stays empty, and AppendCardText turns it into the blank line that ends a
// card.
std::array<std::string, kCardLines + 2> CardPaneLines(const Card& card) {
    std::array<std::string, kCardLines + 2> lines;
    lines[0] = CardHeader(card.number, card.stamp);
    for (int32_t k = 1; k <= kCardLines; ++k) {
        lines[static_cast<size_t>(k)] =
            CardLine(k, card.equations[static_cast<size_t>(k - 1)], k == kCardLines);
    }
    return lines;
}

// Entry 1 collects every answer; entry 2 stays empty and becomes the blank line after the card's
// answers.
std::array<std::string, 3> AnswerPaneLines(const Card& card) {
    std::array<std::string, 3> lines;
    lines[0] = AnswerHeader(card.number, card.stamp);
    for (int32_t k = 1; k <= kCardLines; ++k) {
        AppendAnswer(lines[1], k, card.answers[static_cast<size_t>(k - 1)], k == kCardLines);
    }
    return lines;
}

void AppendCardText(std::string& text, const Card& card) {
    for (const std::string& line : CardPaneLines(card)) {
        text += line;
        text += '\n';
    }
}

void AppendAnswersText(std::string& text, const Card& card) {
    for (const std::string& line : AnswerPaneLines(card)) {
        text += line;
        text += '\n';
    }
}

std::string CardsText(const std::vector<Card>& cards) {
    std::string text;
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

// Offsets count bytes of the line, not characters, so a Cyrillic letter in UTF-8 before a mark
// moves it by two.
std::vector<size_t> CaretOffsets(std::string_view line) {
    std::vector<size_t> carets;
    for (size_t pos = line.find(kSquareMark); pos != std::string_view::npos;
         pos = line.find(kSquareMark, pos + 1)) {
        carets.push_back(pos);
    }
    return carets;
}

// A factor or denominator of 1 is left out: 2, 3, 5 gives the factor 2, the root of 3 and "/5",
// while 1, 3, 1 gives the root alone.
std::string RadicalText(int32_t out, int32_t in, int32_t den) {
    std::string text;
    if (out != 1) {
        text = std::to_string(out) + " ";
    }
    text += kRootOpen + std::to_string(in) + ")";
    if (den != 1) {
        text += "/" + std::to_string(den);
    }
    return text;
}

std::string TwoRootsText(std::string_view first, std::string_view second) {
    std::string text(first);
    text += kRootSeparator;
    text += second;
    return text;
}

std::string PlusMinusText(std::string_view value) {
    std::string text = kPlusMinus;
    text += value;
    return text;
}

// Here the sign has a blank on both sides, as it stands between two values; PlusMinusText sets it
// right before its value.
std::string CentrePlusMinusText(std::string_view centre, std::string_view radical) {
    std::string text(centre);
    text += ' ';
    text += kPlusMinus;
    text += ' ';
    text += radical;
    return text;
}

// The numerator is bracketed as a whole so that the division covers both of its terms. minusB is
// written with the sign it arrives with, and the denominator is written even when it is 1, unlike
// in RadicalText.
std::string FormulaRootsText(int32_t minusB, int32_t factor, int32_t radicand, int32_t twoA) {
    std::string text = "(" + std::to_string(minusB) + " " + kPlusMinus + " ";
    if (factor != 1) {
        text += std::to_string(factor) + " ";
    }
    text += kRootOpen + std::to_string(radicand) + "))/" + std::to_string(twoA);
    return text;
}

}  // namespace quad
