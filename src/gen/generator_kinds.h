// The generator's own kinds: the roots a generator is asked for, the rational request, the
// class of a selector; each with its one conversion to and from the numbers logs and tables use.
#pragma once

#include <cstdint>
#include <optional>

namespace quad {

// The roots a generator is asked for: integer, rational, or irrational (real) ones.
enum class GeneratorMode : uint8_t { IntegerRoots, RationalRoots, IrrationalRoots };

// The mode as a number, for tables and logs that list generator calls compactly: 1 integer,
// 2 rational, 3 irrational roots.
std::optional<GeneratorMode> GeneratorModeFromNumber(int64_t number);
int32_t NumberOf(GeneratorMode mode);

// Which rational roots the next request wants. It is drawn as a number 0..3 at the start of a
// run and stepped through 0, 1, 2 by the schedule: 0 and the start value 3 make no rational
// request (the schedule asks for integer roots then), 1 asks for a root that is a terminating
// decimal, 2 for one that is not.
enum class DecimalMode : uint8_t { NoRequest, Terminating, NonTerminating, NotStepped };

std::optional<DecimalMode> DecimalModeFromNumber(int64_t number);
int32_t NumberOf(DecimalMode mode);

// Whether a rational request is open: Terminating or NonTerminating.
constexpr bool AsksForRationalRoot(DecimalMode mode) {
    return mode == DecimalMode::Terminating || mode == DecimalMode::NonTerminating;
}

// The class of a selector, its remainder mod 7. For reduced and complete equations it picks
// the roots: two distinct roots for classes 0, 1, 3 and 5, a positive double root for 2, a
// negative one for 6, no real roots for 4. The incomplete a x^2 + c = 0 uses all seven as
// patterns of how a and c are written.
enum class SelectorClass : uint8_t {
    TwoRoots0,
    TwoRoots1,
    DoubleRoot,
    TwoRoots3,
    NoRealRoots,
    TwoRoots5,
    NegativeDoubleRoot,
};

// The class of a selector; a negative selector has none.
std::optional<SelectorClass> SelectorClassOf(int64_t selector);
int32_t NumberOf(SelectorClass selectorClass);

constexpr bool IsTwoRootClass(SelectorClass c) {
    return c == SelectorClass::TwoRoots0 || c == SelectorClass::TwoRoots1 || c == SelectorClass::TwoRoots3 ||
           c == SelectorClass::TwoRoots5;
}

constexpr bool IsDoubleRootClass(SelectorClass c) {
    return c == SelectorClass::DoubleRoot || c == SelectorClass::NegativeDoubleRoot;
}

}  // namespace quad
