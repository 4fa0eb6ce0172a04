// Any bytes as an equation line for the solver: it refuses the line, or the standard form of
// what it read, written back as a card line and solved again, has the same roots, and the
// answer it writes reads back as those roots.
#include <string>
#include <string_view>

#include "checks.h"
#include "solve/equation_read.h"
#include "solve/exact.h"
#include "notation/notation.h"
#include "solve/solver.h"

namespace quad::fuzz {

Verdict CheckSolve(std::string_view input) {
    const std::string_view line = input.substr(0, input.find('\n'));
    const solve::SolveResult first = solve::SolveEquation(line);
    if (!first.solution) {
        if (first.problem.empty()) {
            return "the line \"" + std::string(line) + "\" was refused without a reason";
        }
        return std::nullopt;
    }
    const solve::EquationReading reading = solve::ReadEquation(line);
    if (!reading.equation) {
        return "the line \"" + std::string(line) + "\" was solved but not read";
    }
    std::string standard;
    try {
        standard = solve::StandardLine(*reading.equation);
    } catch (const solve::Overflow&) {
        // A coefficient whose decimal needs more digits than the exact range holds has no line.
        return std::nullopt;
    }
    const solve::EquationReading again = solve::ReadEquation(standard);
    if (!again.equation || !(*again.equation == *reading.equation)) {
        return "the standard line \"" + standard + "\" of \"" + std::string(line) + "\" reads back differently";
    }
    const solve::SolveResult second = solve::SolveEquation(standard, solve::Steps::AnswerOnly, first.solution->answer);
    if (!second.agrees) {
        return "\"" + std::string(line) + "\" and its standard line \"" + standard + "\" have different roots (" +
               first.solution->answer + ", then " + (second.solution ? second.solution->answer : second.problem) + ")";
    }
    if (NotationOf(first.solution->lines.back()) != "Ответ: " + first.solution->answer) {
        return "the solution of \"" + std::string(line) + "\" does not end with its answer";
    }
    return std::nullopt;
}

}  // namespace quad::fuzz
