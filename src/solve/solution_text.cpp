// The worked solutions of cards as values and as text.
#include "solve/solution_text.h"

#include "solve/solve_texts.h"
#include "solve/solver.h"

namespace quad::solve {

namespace {

// Why an equation has no solution, with the x² a refusal names set as in the equations.
Formula ProblemFormula(const std::string& problem) {
    if (problem == kNotQuadratic) {
        return Formula(kNotQuadraticWords).square();
    }
    return Formula(problem);
}

}  // namespace

CardSolutions SolveCard(const Card& card) {
    CardSolutions solutions{.number = card.number, .stamp = card.stamp, .equations = {}};
    solutions.equations.reserve(card.equations.size());
    for (size_t k = 0; k < card.equations.size(); ++k) {
        EquationSolution& solution = solutions.equations.emplace_back();
        solution.task = Formula(std::to_string(k + 1) + ") ").append(card.equations[k]);
        // The key's answer is given so that the solution ends as the key does.
        SolveResult result =
            SolveEquation(NotationOf(card.equations[k]), Steps::Written, NotationOf(card.answers[k]), &card.answers[k]);
        if (result.solution) {
            solution.steps = std::move(result.solution->lines);
        } else {
            solution.steps.push_back(ProblemFormula(result.problem));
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

// Gives line(formula, header) each line of a card's solutions in turn: its header, an empty line,
// then each equation's task and steps and an empty line.
template <typename Line>
void EachLine(const CardSolutions& card, Line&& line) {
    line(Formula(CardHeader(card.number, card.stamp)), true);
    line(Formula(), false);
    for (const EquationSolution& equation : card.equations) {
        line(equation.task, false);
        for (const Formula& step : equation.steps) {
            line(step, false);
        }
        line(Formula(), false);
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
        EachLine(card, [&lines](const Formula& line, bool header) { lines.push_back({line, header}); });
    }
    return lines;
}

std::vector<std::string> SolutionLines(const Card& card) {
    std::vector<std::string> lines;
    EachLine(SolveCard(card), [&lines](const Formula& line, bool) { lines.push_back(NotationOf(line)); });
    return lines;
}

void AppendSolutionsText(std::string& text, const Card& card) {
    EachLine(SolveCard(card), [&text](const Formula& line, bool) {
        AppendNotation(text, line);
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
