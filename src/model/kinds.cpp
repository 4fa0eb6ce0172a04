// The named kinds of the core and their one conversion each to and from the stored numbers.
#include "model/kinds.h"

namespace quad {

namespace {

// The enumerators of E numbered first, first + 1, ... in declaration order.
template <typename E, int32_t first, int32_t count>
struct Numbering {
    static std::optional<E> from(int64_t number) {
        if (number < first || number >= first + count) {
            return std::nullopt;
        }
        return static_cast<E>(number - first);
    }
    static int32_t to(E value) { return first + static_cast<int32_t>(value); }
};

using EquationTags = Numbering<EquationKind, 4, 4>;
using RootTags = Numbering<RootKind, 1, 3>;
using ModeNumbers = Numbering<GeneratorMode, 1, 3>;
using DecimalModeNumbers = Numbering<DecimalMode, 0, 4>;
using ClassNumbers = Numbering<SelectorClass, 0, 7>;

}  // namespace

std::optional<EquationKind> EquationKindFromTag(int64_t tag) { return EquationTags::from(tag); }
int32_t TagOf(EquationKind kind) { return EquationTags::to(kind); }
std::optional<RootKind> RootKindFromTag(int64_t tag) { return RootTags::from(tag); }
int32_t TagOf(RootKind kind) { return RootTags::to(kind); }

std::optional<GeneratorMode> GeneratorModeFromNumber(int64_t number) { return ModeNumbers::from(number); }
int32_t NumberOf(GeneratorMode mode) { return ModeNumbers::to(mode); }

std::optional<DecimalMode> DecimalModeFromNumber(int64_t number) { return DecimalModeNumbers::from(number); }
int32_t NumberOf(DecimalMode mode) { return DecimalModeNumbers::to(mode); }

std::optional<SelectorClass> SelectorClassOf(int64_t selector) {
    if (selector < 0) {
        return std::nullopt;
    }
    return ClassNumbers::from(selector % 7);
}
int32_t NumberOf(SelectorClass selectorClass) { return ClassNumbers::to(selectorClass); }

}  // namespace quad
