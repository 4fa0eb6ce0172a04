// The kinds as worked examples and test tables number them: equations 1 incomplete,
// 2 complete, 3 reduced, 4 all kinds; roots 1 integer, 2 rational, 3 real.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gen/kinds.h"

namespace quad::test {

inline EquationKind EquationsNumbered(int32_t n) { return kEquationKinds.at(static_cast<size_t>(n - 1)); }
inline RootKind RootsNumbered(int32_t n) { return kRootKinds.at(static_cast<size_t>(n - 1)); }

}  // namespace quad::test
