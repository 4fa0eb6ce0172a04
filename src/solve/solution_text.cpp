// The worked solutions of cards as values and as text.
#include "solve/solution_text.h"

#include "solve/solver.h"

namespace quad::solve {

CardSolutions SolveCard(const Card& card) {
    CardSolutions solutions{.number = card.number, .stamp = card.stamp, .equations = {}};
    solutions.equations.reserve(card.equations.size());
    for (size_t k = 0; k < card.equations.size(); ++k) {
        EquationSolution& solution = solutions.equations.emplace_back();
        const std::string equation = NotationOf(card.equations[k]);
        solution.task = std::to_string(k + 1) + ") " + equation;
        // The key's answer is given so that the solution ends as the key does.
        SolveResult result = SolveEquation(equation, Steps::Written, NotationOf(card.answers[k]));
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

namespace {

// Gives line(text, header) each line of a card's solutions in turn: its header, an empty line,
// then each equation's task and steps and an empty line.
template <typename Line>
void EachLine(const CardSolutions& card, Line&& line) {
    line(CardHeader(card.number, card.stamp), true);
    line(std::string_view(), false);
    for (const EquationSolution& equation : card.equations) {
        line(equation.task, false);
        for (const std::string& step : equation.steps) {
            line(step, false);
        }
        line(std::string_view(), false);
    }
}

}  // namespace

size_t SolutionLineCount(std::span<const CardSolutions> solutions) {
    size_t count = 0;
    for (const CardSolutions& card : solutions) {
        count += 2;
        for (const EquationSolution& equation : card.equations) {
            count += equation.steps.size() + 2;
        }
    }
    return count;
}

std::vector<SolutionLine> SolutionDocumentLines(std::span<const CardSolutions> solutions) {
    std::vector<SolutionLine> lines;
    lines.reserve(SolutionLineCount(solutions));
    for (const CardSolutions& card : solutions) {
        EachLine(card, [&lines](std::string_view text, bool header) { lines.push_back({std::string(text), header}); });
    }
    return lines;
}

std::vector<std::string> SolutionLines(const Card& card) {
    std::vector<std::string> lines;
    EachLine(SolveCard(card), [&lines](std::string_view text, bool) { lines.emplace_back(text); });
    return lines;
}

void AppendSolutionsText(std::string& text, const Card& card) {
    EachLine(SolveCard(card), [&text](std::string_view line, bool) {
        text += line;
        text += '\n';
    });
}

std::string SolutionsText(std::span<const Card> cards) {
    std::string text;
    for (const Card& card : cards) {
        AppendSolutionsText(text, card);
    }
    return text;
}

}  // namespace quad::solve
