// Fills the eight slots of one card: which generator, selector and mode each slot gets.
#include "gen/compose_variant.h"

#include "gen/generators.h"

namespace quad {

namespace {

// The stepping mode choice: advance decimalMode through 0, 1, 2 (a start value of 3 becomes 0);
// integer roots on 0, rational ones otherwise.
int32_t AdvanceDecimalMode(GeneratorState& st) {
    st.decimalMode += 1;
    if (st.decimalMode >= 3) {
        st.decimalMode = 0;
    }
    return st.decimalMode == 0 ? 1 : 2;
}

// The reading mode choice: decimalMode without advancing it. The start value 3 can still be
// there before the run's first stepping choice, and no generator can satisfy a rational
// request with it, so it gets integer roots like 0.
int32_t ReadDecimalMode(const GeneratorState& st) {
    return st.decimalMode == 0 || st.decimalMode == 3 ? 1 : 2;
}

// The denominator-pattern choice: rational roots unless altDenPattern is at the one pattern
// with no two-root case.
int32_t ReadDenPattern(const GeneratorState& st) { return st.altDenPattern % 6 == 5 ? 1 : 2; }

class Schedule {
public:
    Schedule(GeneratorState& st, int32_t rootKind, const GeneratorTable& generators)
        : m_st(st), m_rootKind(rootKind), m_gen(generators) {}

    void incompleteSlot(int slot);
    void completeSlot() { repeatedFormSlot(m_gen.complete, false); }
    void reducedSlot() { repeatedFormSlot(m_gen.reduced, true); }
    void allKindsSlot(int slot);

private:
    bool hasRootKind() const { return m_rootKind >= 1 && m_rootKind <= 3; }
    void zeroEquation() {
        m_gen.ax2(m_st, m_st.altZeroEq);
        m_st.altZeroEq += 1;
    }
    void ax2Bx(int32_t mode) { m_gen.ax2Bx(m_st, m_st.altIncomplete, mode); }
    void ax2C(int32_t mode) { m_gen.ax2C(m_st, m_st.altIncomplete, mode); }
    void repeatedFormSlot(const std::function<void(GeneratorState&, int32_t, int32_t)>& generator,
                          bool reduced);
    void mixedStep();

    GeneratorState& m_st;
    int32_t m_rootKind;
    const GeneratorTable& m_gen;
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
    const bool integerRoots = m_rootKind == 1;
    switch (slot) {
        case 3:
            ax2Bx(1);
            return;
        case 4:
        case 5:
            if (integerRoots) {
                ax2Bx(1);
                return;
            }
            st.decimalMode = slot == 4 ? 1 : 2;
            ax2Bx(2);
            return;
        case 6:
            if (integerRoots) {
                ax2C(1);
            } else if (N % 3 == 1) {
                ax2C(1);
            } else if (N % 3 == 0) {
                if (m_rootKind == 2) {
                    st.decimalMode = 2;
                    ax2C(2);
                } else {
                    ax2C(3);
                }
            } else {
                st.decimalMode = m_rootKind == 2 || N % 2 == 1 ? 1 : 2;
                ax2C(2);
            }
            return;
        case 7:
            if (m_rootKind != 3 || N % 3 == 1) {
                ax2C(1);
                return;
            }
            st.decimalMode = N % 3 == 0 ? 2 : 1;
            ax2C(2);
            return;
        default:
            if (integerRoots) {
                ax2C(1);
            } else if (m_rootKind == 2) {
                st.decimalMode = N % 2 == 1 ? 1 : 2;
                ax2C(2);
            } else {
                st.altRadicandForm += 1;
                ax2C(3);
            }
            return;
    }
}

void Schedule::repeatedFormSlot(const std::function<void(GeneratorState&, int32_t, int32_t)>& generator,
                                bool reduced) {
    GeneratorState& st = m_st;
    if (!hasRootKind()) {
        return;
    }
    const int32_t selector = st.altSlot;
    if (m_rootKind == 1) {
        generator(st, selector, 1);
        return;
    }
    switch (selector % 7) {
        case 0:
        case 3:
            if (m_rootKind == 3) {
                generator(st, selector, 3);
                st.altRadicandForm += 1;
            } else {
                generator(st, selector, ReadDenPattern(st));
            }
            return;
        case 1:
        case 5:
            generator(st, selector, ReadDenPattern(st));
            return;
        case 2:
        case 6:
            generator(st, selector, AdvanceDecimalMode(st));
            return;
        default:
            // Class 4: equations without real roots.
            if (!reduced) {
                generator(st, selector, 1);
            } else if (m_rootKind == 2) {
                generator(st, selector, ReadDecimalMode(st));
            } else {
                generator(st, selector, 3);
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
    const int32_t kept = st.decimalMode;
    st.decimalMode = st.altMixed;
    if (st.altMixed == 0) {
        ax2C(1);
    } else if (st.altMixed == 3) {
        ax2C(3);
        st.altRadicandForm += 1;
    } else {
        ax2C(2);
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
                ax2Bx(m_rootKind == 1 ? 1 : AdvanceDecimalMode(st));
            }
            return;
        case 3:
            st.altIncomplete += 1;
            st.rootsWanted = true;
            if (m_rootKind == 1) {
                ax2C(1);
            } else if (m_rootKind == 2) {
                ax2C(AdvanceDecimalMode(st));
            } else if (m_rootKind == 3) {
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
    const bool integerRoots = m_rootKind == 1;
    const auto chosenMode = [&](int32_t k) {
        if (integerRoots) {
            return 1;
        }
        return k == 1 ? ReadDenPattern(st) : AdvanceDecimalMode(st);
    };
    switch (slot) {
        case 4: {
            const int32_t k = kReducedSelector[(N % 4 + 4) % 4];
            m_gen.reduced(st, k, chosenMode(k));
            return;
        }
        case 5:
            if (m_rootKind == 3) {
                m_gen.reduced(st, 1, 3);
                st.altRadicandForm += 1;
            } else {
                m_gen.reduced(st, 1, integerRoots ? 1 : ReadDenPattern(st));
            }
            return;
        case 6: {
            const int32_t k = kCompleteSelector[(N % 4 + 4) % 4];
            m_gen.complete(st, k, chosenMode(k));
            return;
        }
        case 7:
            if (m_rootKind == 3) {
                m_gen.complete(st, 1, 3);
                st.altRadicandForm += 1;
            } else {
                m_gen.complete(st, 1, integerRoots ? 1 : ReadDenPattern(st));
            }
            return;
        default:
            break;
    }
    // Slot 8: the equation without real roots, complete, incomplete or reduced by N mod 3.
    if (N % 3 == 0) {
        m_gen.complete(st, 4, 1);
    } else if (N % 3 == 1) {
        st.altIncomplete += 1;
        st.rootsWanted = false;
        ax2C(m_rootKind == 1 ? 1 : (m_rootKind == 2 ? AdvanceDecimalMode(st) : 3));
        st.rootsWanted = true;
    } else {
        m_gen.reduced(st, 4, m_rootKind == 1 ? 1 : (m_rootKind == 2 ? AdvanceDecimalMode(st) : 3));
    }
}

}  // namespace

const GeneratorTable& RealGenerators() {
    static const GeneratorTable table{MakeEqAx2, MakeEqAx2Bx, MakeEqAx2C, MakeEqReduced, MakeEqComplete};
    return table;
}

void ComposeVariant(GeneratorState& st, int32_t rootKind, int32_t equationKind) {
    ComposeVariant(st, rootKind, equationKind, RealGenerators());
}

void ComposeVariant(GeneratorState& st, int32_t rootKind, int32_t equationKind,
                    const GeneratorTable& generators) {
    Schedule schedule(st, rootKind, generators);
    for (int slot = 1; slot <= kSlots; ++slot) {
        st.equationText.clear();
        st.answerText.clear();
        st.altSlot += 1;
        st.leadPositive = st.altSlot % 3 != 0;
        switch (equationKind) {
            case 1:
                schedule.incompleteSlot(slot);
                break;
            case 2:
                schedule.completeSlot();
                break;
            case 3:
                schedule.reducedSlot();
                break;
            case 4:
                schedule.allKindsSlot(slot);
                break;
            default:
                break;
        }
        st.slotEquations[static_cast<size_t>(slot)] = st.equationText;
        st.slotAnswers[static_cast<size_t>(slot)] = st.answerText;
    }
}

}  // namespace quad
