// The kinds a teacher chooses and their one conversion each to and from the stored numbers.
#include "model/kinds.h"

namespace quad {

namespace {

using EquationTags = detail::Numbering<EquationKind, 4, 4>;
using RootTags = detail::Numbering<RootKind, 1, 3>;

}  // namespace

std::optional<EquationKind> EquationKindFromTag(int64_t tag) { return EquationTags::from(tag); }
int32_t TagOf(EquationKind kind) { return EquationTags::to(kind); }
std::optional<RootKind> RootKindFromTag(int64_t tag) { return RootTags::from(tag); }
int32_t TagOf(RootKind kind) { return RootTags::to(kind); }

}  // namespace quad
