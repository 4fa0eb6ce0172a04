// The worked solutions of cards as values and as text.
#include "solve/solution_text.h"

#include "solve/solver.h"

namespace quad::solve {

CardSolutions SolveCard(const Card& card) {
    CardSolutions solutions{.number = card.number, .stamp = card.stamp, .equations = {}};
    solutions.equations.reserve(card.equations.size());
    for (size_t k = 0; k < card.equations.size(); ++k) {
        EquationSolution& solution = solutions.equations.emplace_back();
        solution.task = std::to_string(k + 1) + ") " + card.equations[k];
        // The key's answer is given so that the solution ends as the key does.
        SolveResult result = SolveEquation(card.equations[k], Steps::Written, card.answers[k]);
        if (result.solution) {
            solution.steps = std::move(result.solution->lines);
        } else {
            solution.steps.push_back(std::move(result.problem));
        }
    }
    return solutions;
}

std::vector<CardSolutions> SolveCards(std::span<const Card> cards) {
    std::vector<CardSolutions> solved;
    solved.reserve(cards.size());
    for (const Card& card : cards) {
        solved.push_back(SolveCard(card));
    }
    return solved;
}

std::vector<SolutionLine> SolutionDocumentLines(std::span<const CardSolutions> solutions) {
    std::vector<SolutionLine> lines;
    for (const CardSolutions& card : solutions) {
        lines.push_back({CardHeader(card.number, card.stamp), true});
        lines.emplace_back();
        for (const EquationSolution& equation : card.equations) {
            lines.push_back({equation.task});
            for (const std::string& step : equation.steps) {
                lines.push_back({step});
            }
            lines.emplace_back();
        }
    }
    return lines;
}

std::vector<std::string> SolutionLines(const Card& card) {
    const CardSolutions solutions[] = {SolveCard(card)};
    std::vector<std::string> lines;
    for (SolutionLine& line : SolutionDocumentLines(solutions)) {
        lines.push_back(std::move(line.text));
    }
    return lines;
}

void AppendSolutionsText(std::string& text, const Card& card) {
    for (const std::string& line : SolutionLines(card)) {
        text += line;
        text += '\n';
    }
}

std::string SolutionsText(std::span<const Card> cards) {
    std::string text;
    for (const Card& card : cards) {
        AppendSolutionsText(text, card);
    }
    return text;
}

}  // namespace quad::solve
