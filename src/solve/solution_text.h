// The worked solutions of whole cards as values, and as a text in the line notation: what the
// command line writes, the panes show and the documents are made from.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "notation/notation.h"

namespace quad::solve {

// The worked solution of one equation: its task "3) equation" and the lines of its work, the
// last "Ответ: …", or why the equation could not be solved.
struct EquationSolution {
    Formula task;
    std::vector<Formula> steps;
};

// A card's worked solutions: the card's header as a value, and each equation's solution. Every
// equation's solution is what a page keeps whole.
struct CardSolutions {
    int32_t number = 0;
    std::string stamp;
    std::vector<EquationSolution> equations;
};

CardSolutions SolveCard(const Card& card);
std::vector<CardSolutions> SolveCards(std::span<const Card> cards);

// A line of the solutions as the panes and documents lay them out, one after another: a card's
// header, an empty line, then for each equation its task, its steps and an empty line.
struct SolutionLine {
    Formula line;
    // The card's header, set apart from the work: words only.
    bool header = false;
};
std::vector<SolutionLine> SolutionDocumentLines(std::span<const CardSolutions> solutions);
// How many lines SolutionDocumentLines gives.
size_t SolutionLineCount(std::span<const CardSolutions> solutions);

// A card's solutions as the lines of the text: those of SolutionDocumentLines.
std::vector<std::string> SolutionLines(const Card& card);
// Appends the lines of SolutionLines, each ended by "\n".
void AppendSolutionsText(std::string& text, const Card& card);
std::string SolutionsText(std::span<const Card> cards);

}  // namespace quad::solve
