// The solver of a printed equation: it reads the line as the card prints it, brings it to
// a x² + b x + c = 0 with whole coefficients and solves it the way school textbooks do, in
// exact arithmetic, ending with the answer written as the answers pane writes it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/formula.h"

namespace quad::solve {

struct Solution {
    // The worked lines as formulas (a raised 2 after x, a number or ")", "·", D₁, x₁ and x₂,
    // fractions and roots built up); the last one is "Ответ: " and the answer.
    std::vector<Formula> lines;
    // The answer as the solver writes it: the answers pane's form, the radical cancelled. Left
    // empty when only the answer is wanted and the printed one agrees.
    std::string answer;
};

struct SolveResult {
    std::optional<Solution> solution;
    // Why the line was refused (not an equation, no x² term, a number too large), in Russian.
    std::string problem;
    // A printed answer was given and states exactly the roots found, in the same order.
    bool agrees = false;
};

// Whether to write the worked lines or only find the answer (the check after every run).
enum class Steps { Written, AnswerOnly };

// With the printed answer of the equation, the result tells whether it agrees, and an answer
// that agrees is the last line as printed, so that the solutions end as the key does. The
// answer is read from its text; printedAsDrawn, when given, is the same answer as the card drew
// it (its notation is printed), which the steps then show with its fractions and roots.
SolveResult SolveEquation(std::string_view line, Steps steps = Steps::Written,
                          std::optional<std::string_view> printed = std::nullopt,
                          const Formula* printedAsDrawn = nullptr);

// Whether SolveEquation(line, Steps::AnswerOnly, printed) agrees, without the result's texts:
// the check of a run asks it of every equation and wants the rest only for a mismatch.
bool AnswerAgrees(std::string_view line, std::string_view printed);

}  // namespace quad::solve
