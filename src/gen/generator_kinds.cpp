// The generator's own kinds and their one conversion each to and from their numbers.
#include "gen/generator_kinds.h"

#include "model/kinds.h"

namespace quad {

namespace {

using ModeNumbers = detail::Numbering<GeneratorMode, 1, 3>;
using DecimalModeNumbers = detail::Numbering<DecimalMode, 0, 4>;
using ClassNumbers = detail::Numbering<SelectorClass, 0, 7>;

}  // namespace

std::optional<GeneratorMode> GeneratorModeFromNumber(int64_t number) { return ModeNumbers::from(number); }
int32_t NumberOf(GeneratorMode mode) { return ModeNumbers::to(mode); }

std::optional<DecimalMode> DecimalModeFromNumber(int64_t number) { return DecimalModeNumbers::from(number); }
int32_t NumberOf(DecimalMode mode) { return DecimalModeNumbers::to(mode); }

std::optional<SelectorClass> SelectorClassOf(int64_t selector) {
    // Refused before the remainder is taken, because % keeps the sign of its left operand: -1 % 7
    // is -1, while -7 % 7 is 0 and would pass for class 0.
    if (selector < 0) {
        return std::nullopt;
    }
    // Only the remainder matters, so selectors 2, 9 and 16 all give class 2.
    return ClassNumbers::from(selector % 7);
}
int32_t NumberOf(SelectorClass selectorClass) { return ClassNumbers::to(selectorClass); }

}  // namespace quad
