// The kinds' names for test names and messages, and their places in the lists of kinds, from
// which the seeds of the tests' runs are made.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "model/kinds.h"

namespace quad::test {

inline const char* NameOf(EquationKind kind) {
    switch (kind) {
        case EquationKind::Incomplete:
            return "Incomplete";
        case EquationKind::Complete:
            return "Complete";
        case EquationKind::Reduced:
            return "Reduced";
        case EquationKind::AllKinds:
            break;
    }
    return "AllKinds";
}

inline const char* NameOf(RootKind kind) {
    switch (kind) {
        case RootKind::Integer:
            return "Integer";
        case RootKind::Rational:
            return "Rational";
        case RootKind::Real:
            break;
    }
    return "Real";
}

// The place of a kind in kEquationKinds or kRootKinds, 1 for the first.
template <typename Kind, size_t N>
int32_t PlaceIn(const std::array<Kind, N>& kinds, Kind kind) {
    for (size_t i = 0; i < N; ++i) {
        if (kinds[i] == kind) {
            return static_cast<int32_t>(i) + 1;
        }
    }
    return 0;
}

inline int32_t PlaceOf(EquationKind kind) { return PlaceIn(kEquationKinds, kind); }
inline int32_t PlaceOf(RootKind kind) { return PlaceIn(kRootKinds, kind); }

}  // namespace quad::test
