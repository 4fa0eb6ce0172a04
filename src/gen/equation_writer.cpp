// Writes an equation from its six coefficient parts in the line notation.
#include "gen/equation_writer.h"

#include <cstdlib>
#include <stdexcept>

#include "gen/number_helpers.h"

namespace quad {

namespace {

// One side of a term as "+ 3x^" or "- 1/6x": sign token, blank, magnitude and variable.
std::string SignedTerm(int32_t num, int32_t den, const char* variable, bool omitUnit) {
    const bool negative = (num < 0) != (den < 0);
    const bool unit = std::llabs(num) == 1 && std::llabs(den) == 1;
    // Built in place: eight of these are written for every card.
    std::string text = negative ? "- " : "+ ";
    if (!(unit && omitUnit)) {
        text += MagnitudeText(num, den);
    }
    text += variable;
    return text;
}

// The term as it leads a side: without its "+ ", a minus kept.
std::string Lead(const std::string& term) { return term.substr(term.rfind("+ ", 0) == 0 ? 2 : 0); }

std::string Flip(const std::string& term) {
    std::string flipped = term;
    flipped[0] = term[0] == '+' ? '-' : '+';
    return flipped;
}


// One side from its terms: Lead on the first, the rest joined by blanks.
std::string Side(std::initializer_list<const std::string*> terms) {
    std::string text;
    bool first = true;
    for (const std::string* term : terms) {
        text += first ? Lead(*term) : " " + *term;
        first = false;
    }
    return text;
}

std::string VariedOnlyA(AlternationCounters& counters, const std::string& A) {
    counters.altOrderA += 1;
    if (counters.altOrderA % 2 == 0) {
        return Lead(A) + " = 0";
    }
    return "0 = " + Lead(A);
}

std::string VariedTwoTerms(AlternationCounters& counters, const std::string& A, const std::string& T) {
    counters.altOrderB += 1;
    const std::string A1 = Flip(A);
    const std::string T1 = Flip(T);
    switch (counters.altOrderB % 8) {
        case 0:
        case 4:
            return Lead(A) + " = " + Lead(T1);
        case 1:
            return Side({&A, &T}) + " = 0";
        case 2:
        case 6:
            return Lead(T) + " = " + Lead(A1);
        case 3:
            return "0 = " + Side({&T1, &A1});
        case 5:
            return "0 = " + Side({&A1, &T1});
        default:
            return Side({&T, &A}) + " = 0";
    }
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
    const std::string F1 = Flip(*t[1]);
    const std::string F2 = Flip(*t[2]);
    switch (k % 4) {
        case 0:
            return Lead(*t[0]) + " = " + Side({&F1, &F2});
        case 1:
            return Side({t[0], t[1], t[2]}) + " = 0";
        case 2:
            return Side({t[0], t[1]}) + " = " + Lead(F2);
        default:
            return "0 = " + Side({t[0], t[1], t[2]});
    }
}

}  // namespace

std::string MagnitudeText(int32_t num, int32_t den) {
    const int64_t N = std::llabs(num);
    const int64_t D = std::llabs(den);
    // Whole coefficients are most of them: written without the trip through a decimal.
    return D == 1 ? std::to_string(N) : RationalText(N, D);
}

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
    standard += Lead(A);
    if (!B.empty()) {
        standard += " ";
        standard += B;
    }
    if (!C.empty()) {
        standard += " ";
        standard += C;
    }
    standard += " = 0";
    return standard;
}

}  // namespace quad
