// Equations a x^2 + c = 0: built backwards from the root (or its square) of the kind asked for.
#include <cmath>
#include <string>
#include <utility>

#include "gen/equation_writer.h"
#include "gen/generators.h"
#include "gen/notation.h"
#include "gen/number_helpers.h"

namespace quad {

namespace {

bool F(int64_t d) { return IsFiniteDecimalDen(d); }

// The coefficient pattern of a selector class around a whole x² = n: draws a and c with
// c/a = n (c still positive) and reports whether the pattern's tests hold.
bool DrawPattern(GeneratorState& st, int32_t pattern, int32_t n) {
    const int32_t d = RandomDivisor(st, n);
    const int32_t e = n / d;
    const int32_t A = u(st, 1, 9);
    const bool splitsC = pattern == 2 || pattern == 4 || pattern == 6;
    if (splitsC) {
        do {
            st.cDen = u(st, 1, 9);
        } while (F(st.cDen) == (pattern == 2));
    }
    st.aNum = A;
    st.aDen = splitsC ? d * st.cDen : d;
    st.cNum = e * A;
    const int64_t aD = st.aDen, cN = st.cNum, cD = st.cDen;
    switch (pattern) {
        case 0:
            return !F(aD) && !Divides(aD, A) && aD < 500 && Gcd(A, aD) == 1;
        case 2:
            return !F(aD) && !F(cD) && !Divides(aD, A) && !Divides(cD, cN) && aD < 500 && cD < 500 &&
                   Gcd(A, aD) == 1 && Gcd(cN, cD) == 1;
        case 3:
            return F(aD) && !Divides(aD, A) && aD < 500 && cN < 100 && !Divides(16, aD);
        case 4:
            return !F(aD) && F(cD) && !Divides(aD, A) && !Divides(cD, cN) && aD < 500 && cD < 500 &&
                   !Divides(16, cD) && Gcd(A, aD) == 1;
        default:
            return F(aD) && F(cD) && !Divides(aD, A) && !Divides(cD, cN) && aD < 500 && cD < 500 &&
                   !Divides(16, aD) && !Divides(16, cD);
    }
}

void DrawIntegerRoot(GeneratorState& st, int32_t k) {
    if (k == 1) {
        st.aNum = 1;
        for (;;) {
            const int32_t b = u(st, 0, 1) == 0 ? u(st, 1, 10) : u(st, 11, 20);
            if (b * b < 1000) {
                st.cNum = -b * b;
                return;
            }
        }
    }
    if (k == 5) {
        for (;;) {
            const int32_t A = RandomSmallOrLarge(st, 1, 9);
            const int32_t b = u(st, 0, 1) == 0 ? u(st, 1, 10) : u(st, 11, 41);
            const int64_t c = -static_cast<int64_t>(A) * b * b;
            if (c > -1000) {
                st.aNum = A;
                st.cNum = static_cast<int32_t>(c);
                return;
            }
        }
    }
    for (;;) {
        const int32_t t = u(st, 1, 20);
        if (DrawPattern(st, k, t * t)) {
            st.cNum = -st.cNum;
            return;
        }
    }
}

// x² = n₀²/d₀², split between a and c in the ways the classes ask for. Each fills a and c
// with c/a = N/D (c still positive) and the cancelled root n₀/d₀.
void DrawPlain(GeneratorState& st) {
    st.rootNum = u(st, 1, 25);
    st.rootDen = u(st, 2, 26);
    ReduceFraction(st.rootNum, st.rootDen);
}

void DrawPair(GeneratorState& st) {
    const int32_t n0 = u(st, 1, 25);
    st.cNum = RandomDivisor(st, n0 * n0);
    st.aDen = n0 * n0 / st.cNum;
    const int32_t d0 = u(st, 2, 25);
    st.cDen = RandomDivisor(st, d0 * d0);
    st.aNum = d0 * d0 / st.cDen;
    st.rootNum = n0;
    st.rootDen = d0;
    ReduceFraction(st.rootNum, st.rootDen);
}

void DrawASplitSquare(GeneratorState& st, bool reduceA) {
    const int32_t n0 = u(st, 1, 25);
    st.cNum = RandomDivisor(st, n0 * n0);
    st.aDen = n0 * n0 / st.cNum;
    const int32_t d0 = u(st, 2, 25);
    st.aNum = d0 * d0;
    if (reduceA) {
        ReduceFraction(st.aNum, st.aDen);
    }
    st.rootNum = n0;
    st.rootDen = d0;
    ReduceFraction(st.rootNum, st.rootDen);
}

void DrawCSplitSquare(GeneratorState& st, bool reduceC) {
    const int32_t n0 = u(st, 1, 25);
    st.cNum = n0 * n0;
    const int32_t d0 = u(st, 2, 25);
    const int32_t delta = RandomDivisor(st, d0 * d0);
    // a takes D over the divisor as drawn, before c is cancelled, so that c/a stays N/D.
    st.aNum = d0 * d0 / delta;
    st.cDen = delta;
    if (reduceC) {
        ReduceFraction(st.cNum, st.cDen);
    }
    st.rootNum = n0;
    st.rootDen = d0;
    ReduceFraction(st.rootNum, st.rootDen);
}

void DrawRationalRoot(GeneratorState& st, int32_t k) {
    const bool oddCard = st.cardNumber % 2 == 1;
    const auto aN = [&] { return static_cast<int64_t>(st.aNum); };
    const auto aD = [&] { return static_cast<int64_t>(st.aDen); };
    const auto cN = [&] { return static_cast<int64_t>(st.cNum); };
    const auto cD = [&] { return static_cast<int64_t>(st.cDen); };
    const auto rN = [&] { return static_cast<int64_t>(st.rootNum); };
    const auto rD = [&] { return static_cast<int64_t>(st.rootDen); };
    const auto rootFits = [&] { return MatchesDecimalMode(st, rD()) && !Divides(16, rD()); };
    const auto pairTests = [&] {
        return !Divides(aD(), aN()) && !Divides(cD(), cN()) && aD() < 500 && cD() < 500 &&
               Gcd(aN(), aD()) == 1 && Gcd(cN(), cD()) == 1 && !Divides(rD(), rN()) && aD() != 1 &&
               cD() != 1 && rD() != 1;
    };
    const auto noSixteen = [&] { return !Divides(16, aD()) && !Divides(16, cD()); };
    const auto aSplitTests = [&] {
        return !Divides(aD(), aN()) && aD() < 500 && cN() < 100 && !Divides(16, aD()) && rD() != 1;
    };
    const auto cSplitTests = [&] {
        return !Divides(cD(), cN()) && cD() < 500 && aN() < 100 && !Divides(16, cD()) && rD() != 1;
    };

    switch (k) {
        case 1:
        case 5:
            for (;;) {
                DrawPlain(st);
                if (rN() != rD() && rD() != 1 && !Divides(rD(), rN()) && rootFits()) {
                    st.aNum = st.rootDen * st.rootDen;
                    st.cNum = -st.rootNum * st.rootNum;
                    return;
                }
            }
        case 2:
            do {
                DrawPair(st);
            } while (!(!F(aD()) && !F(cD()) && pairTests() && rootFits()));
            break;
        case 6:
            do {
                DrawPair(st);
            } while (!(F(aD()) && F(cD()) && pairTests() && noSixteen() && rootFits()));
            break;
        case 4:
            if (oddCard) {
                do {
                    DrawPair(st);
                } while (!(!F(aD()) && F(cD()) && pairTests() && noSixteen() && rootFits()));
                break;
            }
            // A decimal a and a common c: the root cannot terminate, so the request follows suit.
            if (st.decimalMode == DecimalMode::Terminating) {
                st.decimalMode = DecimalMode::NonTerminating;
            }
            do {
                DrawPair(st);
            } while (!(F(aD()) && !F(cD()) && pairTests() && noSixteen()));
            break;
        case 3:
            if (oddCard) {
                do {
                    DrawASplitSquare(st, false);
                } while (!(F(aD()) && aSplitTests() && rootFits()));
            } else {
                do {
                    DrawCSplitSquare(st, false);
                } while (!(F(cD()) && cSplitTests() && rootFits()));
            }
            break;
        default:
            if (oddCard) {
                do {
                    DrawASplitSquare(st, true);
                } while (!(!F(aD()) && aSplitTests() && rootFits()));
                break;
            }
            // A whole a and a common c: the root cannot terminate, so the request follows suit.
            if (st.decimalMode == DecimalMode::Terminating) {
                st.decimalMode = DecimalMode::NonTerminating;
            }
            do {
                DrawCSplitSquare(st, true);
            } while (!(!F(cD()) && cSplitTests() && !Divides(16, rD())));
            break;
    }
    st.cNum = -st.cNum;
}

// Forms 0 and 1 of the classes with a coefficient pattern: a whole radicand n.
void DrawWholeRadicand(GeneratorState& st, int32_t k, int32_t form) {
    int32_t lo = 1;
    int32_t hi = 1;
    switch (k) {
        case 0:
            hi = form == 0 ? 30 : 60;
            break;
        case 2:
        case 3:
            lo = 2;
            hi = form == 0 ? 31 : 51;
            break;
        case 4:
            hi = form == 0 ? 20 : 50;
            break;
        default:
            hi = form == 0 ? 20 : 70;
            break;
    }
    for (;;) {
        const int32_t n = u(st, lo, hi);
        const bool patternHolds = DrawPattern(st, k, n);
        ExtractSquare(st, n);
        const bool shapeHolds =
            form == 0 ? st.sqrtOut == 1 && st.sqrtIn > 1 : st.sqrtOut > 1 && st.sqrtIn > 1;
        if (patternHolds && shapeHolds) {
            st.cNum = -st.cNum;
            return;
        }
    }
}

// Forms 2 and 3 of the classes with a coefficient pattern: x² = c/a is a fraction.
void DrawFractionRadicand(GeneratorState& st, int32_t k, int32_t form) {
    const bool oddCard = st.cardNumber % 2 == 1;
    const int32_t N = st.cardNumber;
    const bool aFixed = (k == 0 || k == 3) && !oddCard;
    const bool cFixed = (k == 0 || k == 3) && oddCard;
    const bool byMod4 = form == 2 && !oddCard && (k == 0 || k == 4);
    if (aFixed) {
        st.aDen = 1;
    }
    if (cFixed) {
        st.cDen = 1;
    }
    const auto aWhole = [&] { return Divides(st.aDen, st.aNum); };
    const auto cWhole = [&] { return Divides(st.cDen, st.cNum); };
    const auto coefficientsFit = [&] {
        const int64_t aD = st.aDen, cD = st.cDen;
        switch (k) {
            case 0:
                return oddCard ? !F(aD) && !aWhole() : !F(cD) && !cWhole();
            case 2:
                return !F(aD) && !F(cD) && !aWhole() && !cWhole();
            case 3:
                return oddCard ? F(aD) && !aWhole() && !Divides(16, aD)
                               : F(cD) && !cWhole() && !Divides(16, cD);
            case 4:
                if (oddCard) {
                    return !F(aD) && F(cD) && !aWhole() && !cWhole() && !Divides(16, cD) &&
                           (form != 2 || !Divides(16, aD));
                }
                return F(aD) && !F(cD) && !aWhole() && !cWhole() && !Divides(16, aD) &&
                       (form != 2 || !Divides(16, cD));
            default:
                return F(aD) && F(cD) && !aWhole() && !cWhole() && !Divides(16, aD) && !Divides(16, cD);
        }
    };

    for (;;) {
        st.aNum = u(st, 1, 25);
        if (!aFixed) {
            st.aDen = u(st, 2, 26);
            ReduceFraction(st.aNum, st.aDen);
        }
        st.cNum = u(st, 1, 25);
        if (!cFixed) {
            st.cDen = byMod4 && N % 4 != 0 ? st.aNum : u(st, 2, 26);
            ReduceFraction(st.cNum, st.cDen);
        }
        // The tests of a and c come first: most draws fail them, and the root costs a gcd.
        if (!coefficientsFit()) {
            continue;
        }
        st.rootNum = st.cNum * st.aDen;
        st.rootDen = st.cDen * st.aNum;
        ReduceFraction(st.rootNum, st.rootDen);
        if (Divides(st.rootDen, st.rootNum)) {
            continue;
        }
        const SquareSplit top = SplitSquare(st.rootNum);     // g²·n
        const SquareSplit bottom = SplitSquare(st.rootDen);  // h²·m
        const int32_t g = top.out, n = top.in, h = bottom.out, m = bottom.in;
        if (form == 2) {
            if (!(g == 1 && n > 1)) {
                continue;
            }
            const bool denSquareFree = bottom.squareFree();
            const bool denSquare = bottom.perfectSquare() && h > 1;
            bool fits = false;
            if (k == 0) {
                fits = oddCard ? denSquare && n < 200 : denSquareFree || denSquare;
            } else if (k == 2 || k == 6) {
                fits = oddCard ? denSquare && n < 200 : denSquareFree && n * m < 200;
            } else {
                fits = (denSquareFree || denSquare) && n * m < 200;
            }
            if (!fits) {
                continue;
            }
            st.sqrtOut = 1;
            st.sqrtIn = denSquareFree ? n * m : n;
            st.sqrtDen = denSquareFree ? m : h;
        } else {
            if (!(g > 1 && n * m < 100)) {
                continue;
            }
            const int32_t r = N % 3;
            const bool fits = r == 1 ? n == 1 && m > 1 : (r == 2 ? n > 1 && m > 1 : n > 1 && m == 1);
            if (!fits) {
                continue;
            }
            st.sqrtOut = g;
            st.sqrtIn = n * m;
            st.sqrtDen = h * m;
        }
        st.cNum = -st.cNum;
        return;
    }
}

void DrawClass5Radical(GeneratorState& st, int32_t form) {
    const bool oddCard = st.cardNumber % 2 == 1;
    if (form == 0 || form == 1) {
        for (;;) {
            const int32_t A = u(st, 0, 1) == 0 ? u(st, 2, 10) : u(st, 11, 20);
            const int32_t n = form == 0 ? u(st, 2, 21) : u(st, 2, 100);
            ExtractSquare(st, n);
            const bool shapeHolds = form == 0 ? st.sqrtOut == 1 : st.sqrtOut > 1 && st.sqrtIn > 1;
            if (shapeHolds && static_cast<int64_t>(A) * n < 1000) {
                st.aNum = A;
                st.cNum = -A * n;
                return;
            }
        }
    }
    if (form == 2) {
        for (;;) {
            int32_t n = 0;
            do {
                n = u(st, 2, 21);
            } while (!SplitSquare(n).squareFree());
            int32_t A = 0;
            do {
                A = u(st, 2, 21);
            } while (oddCard ? SplitSquare(A).out == 1 : !SplitSquare(A).squareFree());
            if (Gcd(A, n) != 1 || (!oddCard && A > 10 && n > 10)) {
                continue;
            }
            st.aNum = A;
            st.cNum = -n;
            // x² = n/A; the radical is written over A (even card) or over k·m for A = k²·m.
            const SquareSplit a = SplitSquare(A);
            st.sqrtOut = 1;
            st.sqrtIn = oddCard ? a.in * n : A * n;
            st.sqrtDen = oddCard ? a.out * a.in : A;
            return;
        }
    }
    for (;;) {
        int32_t A = 0;
        do {
            A = u(st, 2, 21);
        } while (SplitSquare(A).perfectSquare());
        const int32_t q = u(st, 2, 21);
        ExtractSquare(st, A * q);
        if (Gcd(A, q) == 1 && st.sqrtOut > 1 && st.sqrtIn > 1) {
            st.aNum = A;
            st.cNum = -q;
            // x² = q/A = A·q/A², left over A and not cancelled further.
            st.sqrtDen = A;
            return;
        }
    }
}

void DrawIrrationalRoot(GeneratorState& st, int32_t k) {
    if (k == 1) {
        st.aNum = 1;
        int32_t n = 0;
        if (st.altRadicandForm % 2 == 0) {
            do {
                n = u(st, 2, 20);
            } while (!SplitSquare(n).squareFree());
        } else {
            do {
                n = u(st, 2, 100);
            } while (!SplitSquare(n).properSquareFactor());
        }
        st.cNum = -n;
        ExtractSquare(st, n);
        return;
    }
    const int32_t form = st.altRadicandForm % 4;
    if (k == 5) {
        DrawClass5Radical(st, form);
    } else if (form == 0 || form == 1) {
        DrawWholeRadicand(st, k, form);
    } else {
        DrawFractionRadicand(st, k, form);
    }
}

std::string AnswerText(const GeneratorState& st, GeneratorMode mode) {
    const long double square =
        -(static_cast<long double>(st.cNum) * st.aDen) / (static_cast<long double>(st.cDen) * st.aNum);
    if (square < 0) {
        return kNoRealRoots;
    }
    if (mode == GeneratorMode::IntegerRoots) {
        return PlusMinusText(std::to_string(std::llround(std::sqrt(square))));
    }
    if (mode == GeneratorMode::RationalRoots) {
        if (F(st.rootDen)) {
            return PlusMinusText(
                DecimalText(static_cast<double>(static_cast<long double>(st.rootNum) / st.rootDen)));
        }
        return PlusMinusText(MixedFractionText(st.rootNum, st.rootDen));
    }
    return PlusMinusText(RadicalText(st.sqrtOut, st.sqrtIn, st.sqrtDen));
}

}  // namespace

EquationTexts MakeEqAx2C(GeneratorState& st, int32_t selector, GeneratorMode mode) {
    st.aDen = 1;
    st.bNum = 0;
    st.bDen = 1;
    st.cDen = 1;
    // Only these combinations have draws that pass; anything else gets an empty slot instead
    // of an endless search.
    const bool decimalModeFits = mode != GeneratorMode::RationalRoots || AsksForRationalRoot(st.decimalMode);
    const bool formFits = mode != GeneratorMode::IrrationalRoots || st.altRadicandForm >= 0;
    if (selector < 0 || st.cardNumber < 0 || !decimalModeFits || !formFits) {
        return {};
    }
    const int32_t k = selector % 7;
    if (mode == GeneratorMode::IntegerRoots) {
        DrawIntegerRoot(st, k);
    } else if (mode == GeneratorMode::RationalRoots) {
        DrawRationalRoot(st, k);
    } else {
        DrawIrrationalRoot(st, k);
    }

    if (!st.rootsWanted) {
        st.cNum = -st.cNum;
        st.rootsWanted = true;
        // The equation without roots takes the rational turn's place: the request steps back.
        if (mode == GeneratorMode::RationalRoots) {
            st.decimalMode = st.decimalMode == DecimalMode::NonTerminating ? DecimalMode::Terminating
                                                                           : DecimalMode::NoRequest;
        }
    }
    ApplyLeadSign(st);
    std::string equation = WriteEquation(st, st.aNum, st.aDen, 0, 1, st.cNum, st.cDen);
    return {std::move(equation), AnswerText(st, mode)};
}

}  // namespace quad
