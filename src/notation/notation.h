// The line notation in which cards and answers are written: every mark of it, and the writing of
// headers, equation lines, answer lines and the answer forms, in one place.
#pragma once

#include <array>
#include <cstdint>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "model/card.h"

namespace quad {

// The answer of an equation without real roots.
inline constexpr const char* kNoRealRoots = "корней нет";
// In front of a value v, the two roots -v and v; two bytes in UTF-8.
inline constexpr const char* kPlusMinus = "±";
// Opens a square root: "KK(13)" is the root of 13; a ")" closes it.
inline constexpr const char* kRootOpen = "KK(";
// Between the two roots of one answer, and between the numbered answers of an answer line.
inline constexpr const char* kRootSeparator = "; ";
// The word that opens a card's header.
inline constexpr const char* kVariantWord = "Вариант";
// Marks x² in an equation: "x^" is shown with a raised 2.
inline constexpr char kSquareMark = '^';

// The mark between the centre and the root of grouped roots: "±", "-" or "+".
const char* SignMark(FormulaPiece::Sign sign);

// The line notation of a formula, written at the end of text: the one writer of the equations
// and answers that the panes, the text files and the check read.
void AppendNotation(std::string& text, const Formula& formula);
std::string NotationOf(const Formula& formula);
// A formula in messages and test output: its notation.
std::ostream& operator<<(std::ostream& out, const Formula& formula);

// "Вариант 7. (stamp)": the first line of a card.
std::string CardHeader(int32_t number, std::string_view stamp);
// "7. (stamp)": the first line of a card's answers.
std::string AnswerHeader(int32_t number, std::string_view stamp);
// "3) equation;" for line 3 of a card, with "." instead of ";" on the last line.
std::string CardLine(int32_t lineNo, const Formula& equation, bool last);
// The same three, appended to text: a run writes millions of lines into text it keeps.
void AppendCardHeader(std::string& text, int32_t number, std::string_view stamp);
void AppendAnswerHeader(std::string& text, int32_t number, std::string_view stamp);
void AppendCardLine(std::string& text, int32_t lineNo, const Formula& equation, bool last);
// Appends "3) answer; " to an answer line, with "." instead of "; " after the last answer.
void AppendAnswer(std::string& answerLine, int32_t lineNo, const Formula& answer, bool last);
// Appends a card's answer line: its eight answers, numbered, as AppendAnswer writes them.
void AppendAnswerLine(std::string& text, const Card& card);

// A card's lines in the cards pane: its header, its eight numbered equations and the empty line
// that ends it.
std::array<std::string, kCardLines + 2> CardPaneLines(const Card& card);
// A card's lines in the answers pane: its header, its answer line and the empty line that ends it.
std::array<std::string, 3> AnswerPaneLines(const Card& card);
// Appends the lines of CardPaneLines, each ended by "\n".
void AppendCardText(std::string& text, const Card& card);
// Appends the lines of AnswerPaneLines, each ended by "\n".
void AppendAnswersText(std::string& text, const Card& card);
// The cards pane's text of cards, and the answers pane's: AppendCardText and AppendAnswersText
// of each card in turn.
std::string CardsText(const std::vector<Card>& cards);
std::string AnswersText(const std::vector<Card>& cards);

// The answers as formulas, written as the text forms below write them.
Formula NoRealRootsFormula();
Formula WholeFormula(int64_t value);
Formula RadicalFormula(int64_t out, int64_t in, int64_t den);
Formula TwoRootsFormula(Formula first, const Formula& second);
Formula PlusMinusFormula(const Formula& value);
Formula CentrePlusMinusFormula(Formula centre, const Formula& radical);
Formula FormulaRootsFormula(int64_t minusB, int64_t factor, int64_t radicand, int64_t twoA);

// out·√in / den: "KK(13)", "KK(14)/3", "2 KK(3)", "2 KK(3)/3"; a factor or denominator of 1 is
// left out.
std::string RadicalText(int32_t out, int32_t in, int32_t den);
// "first; second".
std::string TwoRootsText(std::string_view first, std::string_view second);
// "±value": the two roots -value and value.
std::string PlusMinusText(std::string_view value);
// "centre ± radical".
std::string CentrePlusMinusText(std::string_view centre, std::string_view radical);
// "(-b ± k KK(s))/2a" with the factor k left out when it is 1: the roots by the formula.
std::string FormulaRootsText(int32_t minusB, int32_t factor, int32_t radicand, int32_t twoA);

}  // namespace quad
