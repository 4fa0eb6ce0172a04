// Writes an equation from its six coefficient parts in the line notation.
#include "gen/equation_writer.h"

#include <cstdlib>
#include <stdexcept>

#include "gen/number_helpers.h"

namespace quad {

namespace {

// |num/den| at the end of text; whole coefficients are most of them, written without the trip
// through a decimal.
void AppendMagnitude(std::string& text, int32_t num, int32_t den) {
    const int64_t N = std::llabs(num);
    const int64_t D = std::llabs(den);
    if (D == 1) {
        AppendWhole(text, N);
        return;
    }
    AppendRationalText(text, N, D);
}

// One side of a term as "+ 3x^" or "- 1/6x": sign token, blank, magnitude and variable.
std::string SignedTerm(int32_t num, int32_t den, const char* variable, bool omitUnit) {
    const bool negative = (num < 0) != (den < 0);
    const bool unit = std::llabs(num) == 1 && std::llabs(den) == 1;
    // Built in place, the magnitude's digits too: eight of these are written for every card.
    std::string text = negative ? "- " : "+ ";
    if (!(unit && omitUnit)) {
        AppendMagnitude(text, num, den);
    }
    text += variable;
    return text;
}

// Appends a term as it leads a side: without its "+ ", a minus kept; flipped, with the other
// sign. The varied lines are written straight into their text, without a string for each
// flipped or leading term.
void AppendLead(std::string& text, const std::string& term, bool flipped) {
    const bool plus = (term[0] == '+') != flipped;
    if (plus) {
        text.append(term, 2);
    } else {
        text += '-';
        text.append(term, 1);
    }
}

// Appends a term after another, its sign and a blank in front; flipped, with the other sign.
void AppendNext(std::string& text, const std::string& term, bool flipped) {
    text += ' ';
    text += (term[0] == '+') != flipped ? '+' : '-';
    text.append(term, 1);
}

std::string VariedOnlyA(AlternationCounters& counters, const std::string& A) {
    counters.altOrderA += 1;
    std::string text;
    if (counters.altOrderA % 2 == 0) {
        AppendLead(text, A, false);
        text += " = 0";
    } else {
        text += "0 = ";
        AppendLead(text, A, false);
    }
    return text;
}

std::string VariedTwoTerms(AlternationCounters& counters, const std::string& A, const std::string& T) {
    counters.altOrderB += 1;
    std::string text;
    text.reserve(A.size() + T.size() + 8);
    switch (counters.altOrderB % 8) {
        case 0:
        case 4:
            AppendLead(text, A, false);
            text += " = ";
            AppendLead(text, T, true);
            break;
        case 1:
            AppendLead(text, A, false);
            AppendNext(text, T, false);
            text += " = 0";
            break;
        case 2:
        case 6:
            AppendLead(text, T, false);
            text += " = ";
            AppendLead(text, A, true);
            break;
        case 3:
            text += "0 = ";
            AppendLead(text, T, true);
            AppendNext(text, A, true);
            break;
        case 5:
            text += "0 = ";
            AppendLead(text, A, true);
            AppendNext(text, T, true);
            break;
        default:
            AppendLead(text, T, false);
            AppendNext(text, A, false);
            text += " = 0";
            break;
    }
    return text;
}

std::string VariedThreeTerms(AlternationCounters& counters, const std::string& A, const std::string& B,
                             const std::string& C) {
    counters.altOrderC += 1;
    const int k = counters.altOrderC % 24;
    // The six orders of the three terms, one per group of four arrangements.
    const std::string* orders[6][3] = {
        {&C, &B, &A}, {&A, &B, &C}, {&B, &A, &C}, {&C, &A, &B}, {&B, &C, &A}, {&A, &C, &B},
    };
    // Which order each of the 24 arrangements uses; its shape is k mod 4.
    static const int orderOf[24] = {0, 1, 2, 3, 2, 2, 3, 1, 3, 3, 4, 4, 5, 5, 0, 2, 1, 4, 1, 0, 4, 0, 5, 5};
    const std::string* const* t = orders[orderOf[k]];
    std::string text;
    text.reserve(A.size() + B.size() + C.size() + 10);
    switch (k % 4) {
        case 0:
            AppendLead(text, *t[0], false);
            text += " = ";
            AppendLead(text, *t[1], true);
            AppendNext(text, *t[2], true);
            break;
        case 1:
            AppendLead(text, *t[0], false);
            AppendNext(text, *t[1], false);
            AppendNext(text, *t[2], false);
            text += " = 0";
            break;
        case 2:
            AppendLead(text, *t[0], false);
            AppendNext(text, *t[1], false);
            text += " = ";
            AppendLead(text, *t[2], true);
            break;
        default:
            text += "0 = ";
            AppendLead(text, *t[0], false);
            AppendNext(text, *t[1], false);
            AppendNext(text, *t[2], false);
            break;
    }
    return text;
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

std::string WriteEquation(const RunChoices& choices, AlternationCounters& counters, int32_t aNum,
                          int32_t aDen, int32_t bNum, int32_t bDen, int32_t cNum, int32_t cDen) {
    if (aNum == 0 || aDen == 0 || bDen == 0 || cDen == 0) {
        throw std::invalid_argument("WriteEquation needs a non-zero a and non-zero denominators");
    }
    const std::string A = SignedTerm(aNum, aDen, "x^", true);
    const std::string B = bNum != 0 ? SignedTerm(bNum, bDen, "x", true) : std::string();
    const std::string C = cNum != 0 ? SignedTerm(cNum, cDen, "", false) : std::string();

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
    std::string standard;
    standard.reserve(A.size() + B.size() + C.size() + 6);
    AppendLead(standard, A, false);
    if (!B.empty()) {
        AppendNext(standard, B, false);
    }
    if (!C.empty()) {
        AppendNext(standard, C, false);
    }
    standard += " = 0";
    return standard;
}

}  // namespace quad
