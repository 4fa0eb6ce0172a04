// Fills the eight slots of one card: which generator, selector and mode each slot gets.
#include "gen/compose_variant.h"

#include <utility>

#include "gen/generators.h"

namespace quad {

namespace {

constexpr GeneratorMode kInteger = GeneratorMode::IntegerRoots;
constexpr GeneratorMode kRational = GeneratorMode::RationalRoots;
constexpr GeneratorMode kIrrational = GeneratorMode::IrrationalRoots;

// The stepping mode choice: advance decimalMode through no request, terminating, not
// terminating (the start value "not stepped" becomes no request); integer roots on no request,
// rational ones otherwise.
GeneratorMode AdvanceDecimalMode(GeneratorState& st) {
    switch (st.decimalMode) {
        case DecimalMode::NoRequest:
            st.decimalMode = DecimalMode::Terminating;
            break;
        case DecimalMode::Terminating:
            st.decimalMode = DecimalMode::NonTerminating;
            break;
        default:
            st.decimalMode = DecimalMode::NoRequest;
            break;
    }
    return AsksForRationalRoot(st.decimalMode) ? kRational : kInteger;
}

// The reading mode choice: decimalMode without advancing it. The start value "not stepped"
// can still be there before the run's first stepping choice, and no generator can satisfy a
// rational request with it, so it gets integer roots like "no request".
GeneratorMode ReadDecimalMode(const GeneratorState& st) {
    return AsksForRationalRoot(st.decimalMode) ? kRational : kInteger;
}

// The denominator-pattern choice: rational roots unless altDenPattern is at the one pattern
// with no two-root case.
GeneratorMode ReadDenPattern(const GeneratorState& st) {
    return st.altDenPattern % 6 == 5 ? kInteger : kRational;
}

class Schedule {
public:
    Schedule(GeneratorState& st, std::optional<RootKind> rootKind, const GeneratorTable& generators)
        : m_st(st), m_rootKind(rootKind), m_gen(generators) {}

    void incompleteSlot(int slot);
    void completeSlot() { repeatedFormSlot(m_gen.complete, false); }
    void reducedSlot() { repeatedFormSlot(m_gen.reduced, true); }
    void allKindsSlot(int slot);
    // What the slot's generator made; empty texts when the slot called none.
    EquationTexts takeMade() { return std::exchange(m_made, {}); }

private:
    bool hasRootKind() const { return m_rootKind.has_value(); }
    void zeroEquation() {
        m_made = m_gen.ax2(m_st, m_st.altZeroEq);
        m_st.altZeroEq += 1;
    }
    void ax2Bx(GeneratorMode mode) { m_made = m_gen.ax2Bx(m_st, m_st.altIncomplete, mode); }
    void ax2C(GeneratorMode mode) { m_made = m_gen.ax2C(m_st, m_st.altIncomplete, mode); }
    void repeatedFormSlot(
        const std::function<EquationTexts(GeneratorState&, int32_t, GeneratorMode)>& generator, bool reduced);
    void mixedStep();

    GeneratorState& m_st;
    std::optional<RootKind> m_rootKind;
    const GeneratorTable& m_gen;
    EquationTexts m_made;
};

void Schedule::incompleteSlot(int slot) {
    GeneratorState& st = m_st;
    const int32_t N = st.cardNumber;
    if (slot <= 2) {
        zeroEquation();
        return;
    }
    // The before steps: every slot from 3 on takes the next selector, whatever the root kind.
    st.altIncomplete += 1;
    if (slot == 6) {
        st.rootsWanted = false;
    } else if (slot >= 7) {
        st.rootsWanted = true;
    }
    if (!hasRootKind()) {
        return;
    }
    constexpr DecimalMode kTerminating = DecimalMode::Terminating;
    constexpr DecimalMode kNonTerminating = DecimalMode::NonTerminating;
    const bool integerRoots = m_rootKind == RootKind::Integer;
    switch (slot) {
        case 3:
            ax2Bx(kInteger);
            return;
        case 4:
        case 5:
            if (integerRoots) {
                ax2Bx(kInteger);
                return;
            }
            st.decimalMode = slot == 4 ? kTerminating : kNonTerminating;
            ax2Bx(kRational);
            return;
        case 6:
            if (integerRoots) {
                ax2C(kInteger);
            } else if (N % 3 == 1) {
                ax2C(kInteger);
            } else if (N % 3 == 0) {
                if (m_rootKind == RootKind::Rational) {
                    st.decimalMode = kNonTerminating;
                    ax2C(kRational);
                } else {
                    ax2C(kIrrational);
                }
            } else {
                st.decimalMode =
                    m_rootKind == RootKind::Rational || N % 2 == 1 ? kTerminating : kNonTerminating;
                ax2C(kRational);
            }
            return;
        case 7:
            if (m_rootKind != RootKind::Real || N % 3 == 1) {
                ax2C(kInteger);
                return;
            }
            st.decimalMode = N % 3 == 0 ? kNonTerminating : kTerminating;
            ax2C(kRational);
            return;
        default:
            if (integerRoots) {
                ax2C(kInteger);
            } else if (m_rootKind == RootKind::Rational) {
                st.decimalMode = N % 2 == 1 ? kTerminating : kNonTerminating;
                ax2C(kRational);
            } else {
                st.altRadicandForm += 1;
                ax2C(kIrrational);
            }
            return;
    }
}

void Schedule::repeatedFormSlot(
    const std::function<EquationTexts(GeneratorState&, int32_t, GeneratorMode)>& generator, bool reduced) {
    GeneratorState& st = m_st;
    if (!hasRootKind()) {
        return;
    }
    const int32_t selector = st.altSlot;
    if (m_rootKind == RootKind::Integer) {
        m_made = generator(st, selector, kInteger);
        return;
    }
    switch (selector % 7) {
        case 0:
        case 3:
            if (m_rootKind == RootKind::Real) {
                m_made = generator(st, selector, kIrrational);
                st.altRadicandForm += 1;
            } else {
                m_made = generator(st, selector, ReadDenPattern(st));
            }
            return;
        case 1:
        case 5:
            m_made = generator(st, selector, ReadDenPattern(st));
            return;
        case 2:
        case 6:
            m_made = generator(st, selector, AdvanceDecimalMode(st));
            return;
        default:
            // Class 4: equations without real roots.
            if (!reduced) {
                m_made = generator(st, selector, kInteger);
            } else if (m_rootKind == RootKind::Rational) {
                m_made = generator(st, selector, ReadDecimalMode(st));
            } else {
                m_made = generator(st, selector, kIrrational);
                st.altNoRootsForm += 1;
            }
            return;
    }
}

void Schedule::mixedStep() {
    GeneratorState& st = m_st;
    st.altMixed += 1;
    if (st.altMixed >= 4) {
        st.altMixed = 0;
    }
    const DecimalMode kept = st.decimalMode;
    // The turn of the mixed equation doubles as the decimal request of its rational turns; a
    // counter set out of its range makes a request no generator can meet.
    st.decimalMode = DecimalModeFromNumber(st.altMixed).value_or(DecimalMode::NoRequest);
    if (st.altMixed == 0) {
        ax2C(kInteger);
    } else if (st.altMixed == 3) {
        ax2C(kIrrational);
        st.altRadicandForm += 1;
    } else {
        ax2C(kRational);
    }
    st.decimalMode = kept;
}

void Schedule::allKindsSlot(int slot) {
    GeneratorState& st = m_st;
    const int32_t N = st.cardNumber;
    switch (slot) {
        case 1:
            zeroEquation();
            return;
        case 2:
            st.altIncomplete += 1;
            if (hasRootKind()) {
                ax2Bx(m_rootKind == RootKind::Integer ? kInteger : AdvanceDecimalMode(st));
            }
            return;
        case 3:
            st.altIncomplete += 1;
            st.rootsWanted = true;
            if (m_rootKind == RootKind::Integer) {
                ax2C(kInteger);
            } else if (m_rootKind == RootKind::Rational) {
                ax2C(AdvanceDecimalMode(st));
            } else if (m_rootKind == RootKind::Real) {
                mixedStep();
            }
            return;
        default:
            break;
    }
    if (!hasRootKind()) {
        return;
    }
    // Constant selectors: 1 two distinct roots, 2 a positive and 6 a negative double root,
    // 4 no real roots.
    static constexpr int32_t kReducedSelector[4] = {1, 2, 1, 6};
    static constexpr int32_t kCompleteSelector[4] = {6, 1, 2, 1};
    const bool integerRoots = m_rootKind == RootKind::Integer;
    const auto chosenMode = [&](int32_t k) {
        if (integerRoots) {
            return kInteger;
        }
        return k == 1 ? ReadDenPattern(st) : AdvanceDecimalMode(st);
    };
    switch (slot) {
        case 4: {
            const int32_t k = kReducedSelector[(N % 4 + 4) % 4];
            m_made = m_gen.reduced(st, k, chosenMode(k));
            return;
        }
        case 5:
            if (m_rootKind == RootKind::Real) {
                m_made = m_gen.reduced(st, 1, kIrrational);
                st.altRadicandForm += 1;
            } else {
                m_made = m_gen.reduced(st, 1, integerRoots ? kInteger : ReadDenPattern(st));
            }
            return;
        case 6: {
            const int32_t k = kCompleteSelector[(N % 4 + 4) % 4];
            m_made = m_gen.complete(st, k, chosenMode(k));
            return;
        }
        case 7:
            if (m_rootKind == RootKind::Real) {
                m_made = m_gen.complete(st, 1, kIrrational);
                st.altRadicandForm += 1;
            } else {
                m_made = m_gen.complete(st, 1, integerRoots ? kInteger : ReadDenPattern(st));
            }
            return;
        default:
            break;
    }
    // Slot 8: the equation without real roots, complete, incomplete or reduced by N mod 3.
    // The mode of the two forms that follow the root kind, stepping the decimal request for
    // rational roots.
    const auto followKind = [&] {
        if (m_rootKind == RootKind::Integer) {
            return kInteger;
        }
        return m_rootKind == RootKind::Rational ? AdvanceDecimalMode(st) : kIrrational;
    };
    if (N % 3 == 0) {
        m_made = m_gen.complete(st, 4, kInteger);
    } else if (N % 3 == 1) {
        st.altIncomplete += 1;
        st.rootsWanted = false;
        ax2C(followKind());
        st.rootsWanted = true;
    } else {
        m_made = m_gen.reduced(st, 4, followKind());
    }
}

}  // namespace

const GeneratorTable& RealGenerators() {
    static const GeneratorTable table{MakeEqAx2, MakeEqAx2Bx, MakeEqAx2C, MakeEqReduced, MakeEqComplete};
    return table;
}

void ComposeVariant(GeneratorState& st, std::optional<RootKind> rootKind,
                    std::optional<EquationKind> equationKind) {
    ComposeVariant(st, rootKind, equationKind, RealGenerators());
}

void ComposeVariant(GeneratorState& st, std::optional<RootKind> rootKind,
                    std::optional<EquationKind> equationKind, const GeneratorTable& generators) {
    Schedule schedule(st, rootKind, generators);
    for (int slot = 1; slot <= kSlots; ++slot) {
        st.altSlot += 1;
        st.leadPositive = st.altSlot % 3 != 0;
        if (equationKind) {
            switch (*equationKind) {
                case EquationKind::Incomplete:
                    schedule.incompleteSlot(slot);
                    break;
                case EquationKind::Complete:
                    schedule.completeSlot();
                    break;
                case EquationKind::Reduced:
                    schedule.reducedSlot();
                    break;
                case EquationKind::AllKinds:
                    schedule.allKindsSlot(slot);
                    break;
            }
        }
        EquationTexts made = schedule.takeMade();
        st.slotEquations[static_cast<size_t>(slot)] = std::move(made.equation);
        st.slotAnswers[static_cast<size_t>(slot)] = std::move(made.answer);
    }
}

}  // namespace quad
