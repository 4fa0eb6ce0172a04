// Writes an equation from its six coefficient parts in the line notation.
#include "gen/equation_writer.h"

#include <cstdlib>
#include <stdexcept>

#include "gen/number_helpers.h"

namespace quad {

namespace {

// A term of the equation as drawn: its sign, and its magnitude with the unknown it carries.
struct Term {
    bool negative = false;
    Formula body;
    bool empty() const { return body.pieces.empty(); }
};

// |num/den| at the end of a formula; whole coefficients are most of them, written without the
// trip through a decimal.
void AppendMagnitude(Formula& formula, int32_t num, int32_t den) {
    const int64_t N = std::llabs(num);
    const int64_t D = std::llabs(den);
    if (D == 1) {
        std::string digits;
        AppendWhole(digits, N);
        formula.text(digits);
        return;
    }
    AppendRational(formula, N, D);
}

// A term as "3x^" or "1/6x" with its sign apart; a unit factor of x is left out.
Term SignedTerm(int32_t num, int32_t den, const char* variable, bool omitUnit) {
    Term term;
    term.negative = (num < 0) != (den < 0);
    const bool unit = std::llabs(num) == 1 && std::llabs(den) == 1;
    if (!(unit && omitUnit)) {
        AppendMagnitude(term.body, num, den);
    }
    if (std::string_view(variable) == "x^") {
        term.body.square();
    } else {
        term.body.text(variable);
    }
    return term;
}

// Appends a term as it leads a side: without a plus, a minus written "- "; flipped, with the
// other sign.
void AppendLead(Formula& formula, const Term& term, bool flipped) {
    if (term.negative != flipped) {
        formula.text("- ");
    }
    formula.append(term.body);
}

// Appends a term after another, its sign and a blank in front; flipped, with the other sign.
void AppendNext(Formula& formula, const Term& term, bool flipped) {
    formula.text(term.negative != flipped ? " - " : " + ");
    formula.append(term.body);
}

Formula VariedOnlyA(AlternationCounters& counters, const Term& A) {
    counters.altOrderA += 1;
    Formula formula;
    if (counters.altOrderA % 2 == 0) {
        AppendLead(formula, A, false);
        formula.text(" = 0");
    } else {
        formula.text("0 = ");
        AppendLead(formula, A, false);
    }
    return formula;
}

Formula VariedTwoTerms(AlternationCounters& counters, const Term& A, const Term& T) {
    counters.altOrderB += 1;
    Formula formula;
    switch (counters.altOrderB % 8) {
        case 0:
        case 4:
            AppendLead(formula, A, false);
            formula.text(" = ");
            AppendLead(formula, T, true);
            break;
        case 1:
            AppendLead(formula, A, false);
            AppendNext(formula, T, false);
            formula.text(" = 0");
            break;
        case 2:
        case 6:
            AppendLead(formula, T, false);
            formula.text(" = ");
            AppendLead(formula, A, true);
            break;
        case 3:
            formula.text("0 = ");
            AppendLead(formula, T, true);
            AppendNext(formula, A, true);
            break;
        case 5:
            formula.text("0 = ");
            AppendLead(formula, A, true);
            AppendNext(formula, T, true);
            break;
        default:
            AppendLead(formula, T, false);
            AppendNext(formula, A, false);
            formula.text(" = 0");
            break;
    }
    return formula;
}

Formula VariedThreeTerms(AlternationCounters& counters, const Term& A, const Term& B, const Term& C) {
    counters.altOrderC += 1;
    const int k = counters.altOrderC % 24;
    // The six orders of the three terms, one per group of four arrangements.
    const Term* orders[6][3] = {
        {&C, &B, &A}, {&A, &B, &C}, {&B, &A, &C}, {&C, &A, &B}, {&B, &C, &A}, {&A, &C, &B},
    };
    // Which order each of the 24 arrangements uses; its shape is k mod 4.
    static const int orderOf[24] = {0, 1, 2, 3, 2, 2, 3, 1, 3, 3, 4, 4, 5, 5, 0, 2, 1, 4, 1, 0, 4, 0, 5, 5};
    const Term* const* t = orders[orderOf[k]];
    Formula formula;
    switch (k % 4) {
        case 0:
            AppendLead(formula, *t[0], false);
            formula.text(" = ");
            AppendLead(formula, *t[1], true);
            AppendNext(formula, *t[2], true);
            break;
        case 1:
            AppendLead(formula, *t[0], false);
            AppendNext(formula, *t[1], false);
            AppendNext(formula, *t[2], false);
            formula.text(" = 0");
            break;
        case 2:
            AppendLead(formula, *t[0], false);
            AppendNext(formula, *t[1], false);
            formula.text(" = ");
            AppendLead(formula, *t[2], true);
            break;
        default:
            formula.text("0 = ");
            AppendLead(formula, *t[0], false);
            AppendNext(formula, *t[1], false);
            AppendNext(formula, *t[2], false);
            break;
    }
    return formula;
}

}  // namespace

void StepArrangement(AlternationCounters& counters, int32_t bNum, int32_t cNum) {
    if (bNum == 0 && cNum == 0) {
        counters.altOrderA += 1;
    } else if (bNum == 0 || cNum == 0) {
        counters.altOrderB += 1;
    } else {
        counters.altOrderC += 1;
    }
}

Formula WriteEquation(const RunChoices& choices, AlternationCounters& counters, int32_t aNum, int32_t aDen,
                      int32_t bNum, int32_t bDen, int32_t cNum, int32_t cDen) {
    if (aNum == 0 || aDen == 0 || bDen == 0 || cDen == 0) {
        throw std::invalid_argument("WriteEquation needs a non-zero a and non-zero denominators");
    }
    const Term A = SignedTerm(aNum, aDen, "x^", true);
    const Term B = bNum != 0 ? SignedTerm(bNum, bDen, "x", true) : Term();
    const Term C = cNum != 0 ? SignedTerm(cNum, cDen, "", false) : Term();

    if (choices.varyOrder) {
        if (B.empty() && C.empty()) {
            return VariedOnlyA(counters, A);
        }
        if (B.empty() || C.empty()) {
            return VariedTwoTerms(counters, A, B.empty() ? C : B);
        }
        return VariedThreeTerms(counters, A, B, C);
    }
    // The counter of the case steps as it would for a varied line, which is not written.
    StepArrangement(counters, bNum, cNum);
    Formula standard;
    AppendLead(standard, A, false);
    if (!B.empty()) {
        AppendNext(standard, B, false);
    }
    if (!C.empty()) {
        AppendNext(standard, C, false);
    }
    standard.text(" = 0");
    return standard;
}

}  // namespace quad
