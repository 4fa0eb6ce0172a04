// The check of a key against the solutions of its printed equations.
#include "solve/answer_check.h"

#include "solve/solver.h"

namespace quad::solve {

CheckReport CheckAnswers(std::span<const Card> cards) {
    CheckReport report;
    for (const Card& card : cards) {
        CheckCard(card, report);
    }
    return report;
}

void CheckCard(const Card& card, CheckReport& report) {
    for (size_t k = 0; k < card.equations.size(); ++k) {
        const SolveResult result = SolveEquation(card.equations[k], Steps::AnswerOnly, card.answers[k]);
        ++report.total;
        if (result.agrees) {
            ++report.agreed;
            continue;
        }
        const std::string solved = result.solution ? result.solution->answer : result.problem;
        report.mismatches.push_back({card.number, static_cast<int32_t>(k + 1), card.equations[k], card.answers[k],
                                     solved, !result.solution});
    }
}

std::string CheckedText(const CheckReport& report) {
    return "Ответы проверены: " + std::to_string(report.agreed) + " из " + std::to_string(report.total);
}

std::string MismatchText(const Mismatch& mismatch) {
    return std::string(kVariantWord) + " " + std::to_string(mismatch.card) + ", уравнение " +
           std::to_string(mismatch.line) + ": в ответах «" + mismatch.printed + "», по решению «" +
           mismatch.solved + "»";
}

}  // namespace quad::solve
