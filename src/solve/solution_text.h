// The worked solutions of whole cards as a text in the line notation: what the command line
// writes, the panes show and the documents are made from.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "notation/notation.h"

namespace quad::solve {

// A card's solutions: its header "Вариант N. (stamp)" and an empty line, then for each equation
// the line "k) equation" followed by its worked lines, the last "Ответ: …", and an empty line.
// Every block between empty lines is what a page keeps whole.
std::vector<std::string> SolutionLines(const Card& card);
// Appends the lines of SolutionLines, each ended by "\n".
void AppendSolutionsText(std::string& text, const Card& card);
std::string SolutionsText(std::span<const Card> cards);

}  // namespace quad::solve
