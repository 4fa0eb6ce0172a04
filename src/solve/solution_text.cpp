// The worked solutions of cards as text.
#include "solve/solution_text.h"

#include "solve/solver.h"

namespace quad::solve {

std::vector<std::string> SolutionLines(const Card& card) {
    std::vector<std::string> lines;
    lines.push_back(CardHeader(card.number, card.stamp));
    lines.emplace_back();
    for (size_t k = 0; k < card.equations.size(); ++k) {
        lines.push_back(std::to_string(k + 1) + ") " + card.equations[k]);
        // The key's answer is given so that the solution ends as the key does.
        SolveResult result = SolveEquation(card.equations[k], Steps::Written, card.answers[k]);
        if (result.solution) {
            for (std::string& line : result.solution->lines) {
                lines.push_back(std::move(line));
            }
        } else {
            lines.push_back(result.problem);
        }
        lines.emplace_back();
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
