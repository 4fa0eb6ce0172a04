// Fills the eight slots of one card: which generator, selector and mode each slot gets.
#include "gen/compose_variant.h"

#include <utility>

#include "gen/generators.h"

namespace quad {

namespace {

// Composes one card by walking its eight slots in order and choosing for each a generator, a
// selector and a mode; the generator called hands back the equation and answer that the slot
// stores. The choice rests on the requested equation and root kinds, on the card's number, and on
// alternation counters that live on from card to card, so neighbouring slots and cards vary. A
// Schedule carries references to this shared state, and the generators get the same counters and
// random source. The order of counter steps and generator calls is therefore part of the result:
// moving one changes the equations that follow.
constexpr GeneratorMode kInteger = GeneratorMode::IntegerRoots;
constexpr GeneratorMode kRational = GeneratorMode::RationalRoots;
constexpr GeneratorMode kIrrational = GeneratorMode::IrrationalRoots;

// The stepping mode choice: advance decimalMode through no request, terminating, not
// terminating (the start value "not stepped" becomes no request); integer roots on no request,
// rational ones otherwise.
GeneratorMode AdvanceDecimalMode(AlternationCounters& counters) {
    // The cycle is NoRequest, Terminating, NonTerminating and back, and the mode is taken from the
    // value after the step. Starting at NoRequest, three calls give rational, rational, integer.
    switch (counters.decimalMode) {
        case DecimalMode::NoRequest:
            counters.decimalMode = DecimalMode::Terminating;
            break;
        case DecimalMode::Terminating:
            counters.decimalMode = DecimalMode::NonTerminating;
            break;
        default:
            counters.decimalMode = DecimalMode::NoRequest;
            break;
    }
    return AsksForRationalRoot(counters.decimalMode) ? kRational : kInteger;
}

// The reading mode choice: decimalMode without advancing it. The start value "not stepped"
// can still be there before the run's first stepping choice, and no generator can satisfy a
// rational request with it, so it gets integer roots like "no request".
GeneratorMode ReadDecimalMode(const AlternationCounters& counters) {
    return AsksForRationalRoot(counters.decimalMode) ? kRational : kInteger;
}

// The denominator-pattern choice: rational roots unless altDenPattern is at the one pattern
// with no two-root case.
GeneratorMode ReadDenPattern(const AlternationCounters& counters) {
    // The remainder lets altDenPattern be any non-negative count, not just one below kDenPatterns.
    return counters.altDenPattern % kDenPatterns == kWholeRootsDenPattern ? kInteger : kRational;
}

// The rules for one slot at a time, used for a single card. One slot method runs, leaves its
// result in m_made, and takeMade then collects it and empties m_made, so a slot that calls no
// generator can't inherit the previous slot's equation. The members are references, so the
// choices, counters, card, random source and table must outlive the object.
class Schedule {
public:
    Schedule(const RunChoices& choices, AlternationCounters& counters, CardSlots& card, RandomSource& rng,
             const GeneratorTable& generators)
        : m_choices(choices), m_counters(counters), m_card(card), m_rng(rng), m_gen(generators) {}

    void incompleteSlot(int slot);
    void completeSlot() { repeatedFormSlot(m_gen.complete, false); }
    void reducedSlot() { repeatedFormSlot(m_gen.reduced, true); }
    void allKindsSlot(int slot);
    // What the slot's generator made; empty texts when the slot called none.
    MadeEquation takeMade() { return std::exchange(m_made, {}); }

private:
    bool hasRootKind() const { return m_choices.rootKind.has_value(); }
    void make(const EquationGenerator& generator, int32_t selector, GeneratorMode mode) {
        m_made = generator(m_choices, m_counters, m_card, m_rng, selector, mode);
    }
    // Reduced and complete equations of a constant selector class.
    void make(const EquationGenerator& generator, SelectorClass selectorClass, GeneratorMode mode) {
        make(generator, NumberOf(selectorClass), mode);
    }
    void zeroEquation() {
        // The selector is used first and stepped afterwards, the opposite of altIncomplete, which
        // the slot methods step before they call a generator.
        m_made = m_gen.ax2(m_choices, m_counters, m_card, m_rng, m_counters.altZeroEq);
        m_counters.altZeroEq += 1;
    }
    // Takes altIncomplete as it stands; the caller has already stepped it for this slot.
    void ax2Bx(GeneratorMode mode) { make(m_gen.ax2Bx, m_counters.altIncomplete, mode); }
    void ax2C(GeneratorMode mode) { make(m_gen.ax2C, m_counters.altIncomplete, mode); }
    void repeatedFormSlot(const EquationGenerator& generator, bool reduced);
    void mixedStep();

    const RunChoices& m_choices;
    AlternationCounters& m_counters;
    CardSlots& m_card;
    RandomSource& m_rng;
    const GeneratorTable& m_gen;
    MadeEquation m_made;
};

// Slots 1 and 2 take the zero equation, 3 to 5 the form with bx, 6 to 8 the form with c. Where a
// rational mode is chosen, decimalMode is set outright just before the call, and that value stays
// for whatever reads the counter next.
void Schedule::incompleteSlot(int slot) {
    AlternationCounters& counters = m_counters;
    CardSlots& card = m_card;
    const int32_t N = card.cardNumber;
    if (slot <= 2) {
        zeroEquation();
        return;
    }
    // The before steps: every slot from 3 on takes the next selector, whatever the root kind.
    counters.altIncomplete += 1;
    // Slots 3 to 5 leave the flag as they find it. It has to be set before ax2C runs, since the
    // generator is handed the card.
    if (slot == 6) {
        card.rootsWanted = false;
    } else if (slot >= 7) {
        card.rootsWanted = true;
    }
    // Returning only here keeps altIncomplete and rootsWanted moving even when no root kind was
    // chosen and the slot stays empty.
    if (!hasRootKind()) {
        return;
    }
    constexpr DecimalMode kTerminating = DecimalMode::Terminating;
    constexpr DecimalMode kNonTerminating = DecimalMode::NonTerminating;
    const bool integerRoots = m_choices.rootKind == RootKind::Integer;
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
            counters.decimalMode = slot == 4 ? kTerminating : kNonTerminating;
            ax2Bx(kRational);
            return;
        case 6:
            // Unless the roots are to be integers, the form turns with the card number in threes.
            // For Real, card 7 gets integer roots, card 9 irrational ones and card 8 rational
            // ones.
            if (integerRoots) {
                ax2C(kInteger);
            } else if (N % 3 == 1) {
                ax2C(kInteger);
            } else if (N % 3 == 0) {
                if (m_choices.rootKind == RootKind::Rational) {
                    counters.decimalMode = kNonTerminating;
                    ax2C(kRational);
                } else {
                    ax2C(kIrrational);
                }
            } else {
                // The || binds tighter than the ?:, so a Rational run takes Terminating here
                // whatever N is. A Real run goes by parity: card 5 takes Terminating, card 8
                // NonTerminating.
                counters.decimalMode =
                    m_choices.rootKind == RootKind::Rational || N % 2 == 1 ? kTerminating : kNonTerminating;
                ax2C(kRational);
            }
            return;
        case 7:
            // A Rational run gets integer roots in this slot too; only Real goes on to rational
            // ones, on the cards where N % 3 is not 1.
            if (m_choices.rootKind != RootKind::Real || N % 3 == 1) {
                ax2C(kInteger);
                return;
            }
            counters.decimalMode = N % 3 == 0 ? kNonTerminating : kTerminating;
            ax2C(kRational);
            return;
        default:
            if (integerRoots) {
                ax2C(kInteger);
            } else if (m_choices.rootKind == RootKind::Rational) {
                counters.decimalMode = N % 2 == 1 ? kTerminating : kNonTerminating;
                ax2C(kRational);
            } else {
                // Stepped before the call, while the irrational branch of slot 6 doesn't step it
                // at all. On a Real card with N divisible by 3 both slots are irrational, and this
                // step moves the form on between them.
                counters.altRadicandForm += 1;
                ax2C(kIrrational);
            }
            return;
    }
}

// One generator serves all eight slots, and altSlot, which ComposeVariant steps before each slot,
// decides the class of roots. The class and the root kind together give the mode; reduced matters
// only for the class without real roots.
void Schedule::repeatedFormSlot(const EquationGenerator& generator, bool reduced) {
    AlternationCounters& counters = m_counters;
    if (!hasRootKind()) {
        return;
    }
    const int32_t selector = counters.altSlot;
    if (m_choices.rootKind == RootKind::Integer) {
        make(generator, selector, kInteger);
        return;
    }
    // A selector without a class (a negative one) takes the way of the class without real
    // roots; its generator makes nothing of it.
    switch (SelectorClassOf(selector).value_or(SelectorClass::NoRealRoots)) {
        case SelectorClass::TwoRoots0:
        case SelectorClass::TwoRoots3:
            if (m_choices.rootKind == RootKind::Real) {
                make(generator, selector, kIrrational);
                // Stepped after the call, so the generator is given the value from before the step
                // and the next irrational equation gets the new one.
                counters.altRadicandForm += 1;
            } else {
                make(generator, selector, ReadDenPattern(counters));
            }
            return;
        case SelectorClass::TwoRoots1:
        case SelectorClass::TwoRoots5:
            make(generator, selector, ReadDenPattern(counters));
            return;
        case SelectorClass::DoubleRoot:
        case SelectorClass::NegativeDoubleRoot:
            // The argument is evaluated before the generator is entered, so the generator already
            // finds the newly stepped decimal request in the counters.
            make(generator, selector, AdvanceDecimalMode(counters));
            return;
        case SelectorClass::NoRealRoots:
            if (!reduced) {
                make(generator, selector, kInteger);
            } else if (m_choices.rootKind == RootKind::Rational) {
                // Reads the decimal request without stepping it, so the cycle moves on only at the
                // double-root classes.
                make(generator, selector, ReadDecimalMode(counters));
            } else {
                make(generator, selector, kIrrational);
                counters.altNoRootsForm += 1;
            }
            return;
    }
}

// Turns through integer, rational, rational and irrational roots, one turn a call. With altMixed
// at 3 the step gives 4, which wraps to 0 and makes integer roots; the next call makes rational
// ones with altMixed at 1. The caller must already have stepped altIncomplete and set rootsWanted.
void Schedule::mixedStep() {
    AlternationCounters& counters = m_counters;
    counters.altMixed += 1;
    if (counters.altMixed >= 4) {
        counters.altMixed = 0;
    }
    const DecimalMode kept = counters.decimalMode;
    // The turn of the mixed equation doubles as the decimal request of its rational turns; a
    // counter set out of its range makes a request no generator can meet.
    counters.decimalMode = DecimalModeFromNumber(counters.altMixed).value_or(DecimalMode::NoRequest);
    if (counters.altMixed == 0) {
        ax2C(kInteger);
    } else if (counters.altMixed == 3) {
        ax2C(kIrrational);
        counters.altRadicandForm += 1;
    } else {
        ax2C(kRational);
    }
    // The request was borrowed for this equation only. Without putting it back, the cycle that
    // AdvanceDecimalMode steps for other slots would jump to the mixed turn's value.
    counters.decimalMode = kept;
}

// Each slot has a fixed form, except slot 8, whose form follows the card number. Unlike
// repeatedFormSlot, the reduced and complete equations here take a named class instead of altSlot.
void Schedule::allKindsSlot(int slot) {
    AlternationCounters& counters = m_counters;
    CardSlots& card = m_card;
    const int32_t N = card.cardNumber;
    switch (slot) {
        case 1:
            zeroEquation();
            return;
        case 2:
            counters.altIncomplete += 1;
            if (hasRootKind()) {
                ax2Bx(m_choices.rootKind == RootKind::Integer ? kInteger : AdvanceDecimalMode(counters));
            }
            return;
        case 3:
            counters.altIncomplete += 1;
            card.rootsWanted = true;
            if (m_choices.rootKind == RootKind::Integer) {
                ax2C(kInteger);
            } else if (m_choices.rootKind == RootKind::Rational) {
                ax2C(AdvanceDecimalMode(counters));
            } else if (m_choices.rootKind == RootKind::Real) {
                mixedStep();
            }
            return;
        default:
            break;
    }
    if (!hasRootKind()) {
        return;
    }
    // The classes of slots 4 and 6 by N mod 4: two distinct roots, or a positive or a negative
    // double root.
    static constexpr SelectorClass kReducedClass[4] = {SelectorClass::TwoRoots1, SelectorClass::DoubleRoot,
                                                       SelectorClass::TwoRoots1,
                                                       SelectorClass::NegativeDoubleRoot};
    // Set against the reduced table so that just one of slots 4 and 6 has a double root on a card:
    // for N = 5 it is slot 4, for N = 6 slot 6.
    static constexpr SelectorClass kCompleteClass[4] = {SelectorClass::NegativeDoubleRoot,
                                                        SelectorClass::TwoRoots1, SelectorClass::DoubleRoot,
                                                        SelectorClass::TwoRoots1};
    constexpr SelectorClass kTwoRoots = SelectorClass::TwoRoots1;
    const bool integerRoots = m_choices.rootKind == RootKind::Integer;
    // Only a double-root class steps the decimal request, so call this once per equation; a second
    // call would skip a turn.
    const auto chosenMode = [&](SelectorClass selectorClass) {
        if (integerRoots) {
            return kInteger;
        }
        return IsTwoRootClass(selectorClass) ? ReadDenPattern(counters) : AdvanceDecimalMode(counters);
    };
    switch (slot) {
        case 4: {
            // Adding 4 and reducing again keeps the index in 0..3 for a negative N as well: -3 % 4
            // is -3 in C++, which becomes 1.
            const SelectorClass selectorClass = kReducedClass[(N % 4 + 4) % 4];
            make(m_gen.reduced, selectorClass, chosenMode(selectorClass));
            return;
        }
        case 5:
            if (m_choices.rootKind == RootKind::Real) {
                make(m_gen.reduced, kTwoRoots, kIrrational);
                counters.altRadicandForm += 1;
            } else {
                make(m_gen.reduced, kTwoRoots, integerRoots ? kInteger : ReadDenPattern(counters));
            }
            return;
        case 6: {
            const SelectorClass selectorClass = kCompleteClass[(N % 4 + 4) % 4];
            make(m_gen.complete, selectorClass, chosenMode(selectorClass));
            return;
        }
        case 7:
            if (m_choices.rootKind == RootKind::Real) {
                make(m_gen.complete, kTwoRoots, kIrrational);
                counters.altRadicandForm += 1;
            } else {
                make(m_gen.complete, kTwoRoots, integerRoots ? kInteger : ReadDenPattern(counters));
            }
            return;
        default:
            break;
    }
    // Slot 8: the equation without real roots, complete, incomplete or reduced by N mod 3.
    // The mode of the two forms that follow the root kind, stepping the decimal request for
    // rational roots.
    const auto followKind = [&] {
        if (m_choices.rootKind == RootKind::Integer) {
            return kInteger;
        }
        return m_choices.rootKind == RootKind::Rational ? AdvanceDecimalMode(counters) : kIrrational;
    };
    // Card 9 takes the complete form, card 10 the incomplete one and card 11 the reduced one.
    if (N % 3 == 0) {
        make(m_gen.complete, SelectorClass::NoRealRoots, kInteger);
    } else if (N % 3 == 1) {
        // A further step beyond those of slots 2 and 3, so this equation doesn't reuse slot 3's
        // selector.
        counters.altIncomplete += 1;
        card.rootsWanted = false;
        ax2C(followKind());
        // Puts back the value slot 3 set; the flag is off for this one equation only.
        card.rootsWanted = true;
    } else {
        make(m_gen.reduced, SelectorClass::NoRealRoots, followKind());
    }
}

}  // namespace

const GeneratorTable& RealGenerators() {
    // Built on the first call and kept until the program ends, so the reference a Schedule holds
    // stays valid.
    static const GeneratorTable table{MakeEqAx2, MakeEqAx2Bx, MakeEqAx2C, MakeEqReduced, MakeEqComplete};
    return table;
}

void ComposeVariant(const RunChoices& choices, AlternationCounters& counters, CardSlots& card,
                    RandomSource& rng) {
    ComposeVariant(choices, counters, card, rng, RealGenerators());
}

void ComposeVariant(const RunChoices& choices, AlternationCounters& counters, CardSlots& card,
                    RandomSource& rng, const GeneratorTable& generators) {
    Schedule schedule(choices, counters, card, rng, generators);
    for (int slot = 1; slot <= kSlots; ++slot) {
        // Stepped before the slot is composed, and for every equation kind, even when none was
        // chosen. A counter seeded at 0 gives the first slot 1, and leadPositive turns false at 3,
        // 6 and so on, one slot in three.
        counters.altSlot += 1;
        card.leadPositive = counters.altSlot % 3 != 0;
        if (choices.equationKind) {
            switch (*choices.equationKind) {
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
        MadeEquation made = schedule.takeMade();
        // Slots are numbered from 1, so element 0 is not written here. Both texts are replaced
        // even when nothing was made, which leaves the slot empty.
        card.slotEquations[static_cast<size_t>(slot)] = std::move(made.equation);
        card.slotAnswers[static_cast<size_t>(slot)] = std::move(made.answer);
    }
}

}  // namespace quad
