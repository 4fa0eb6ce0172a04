// The kinds a teacher chooses and their one conversion each to and from the stored numbers.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace quad {

// What the teacher chose under "Вид уравнений".
enum class EquationKind : uint8_t { Incomplete, Complete, Reduced, AllKinds };

// What the teacher chose under "Вид корней".
enum class RootKind : uint8_t { Integer, Rational, Real };

inline constexpr std::array kEquationKinds = {EquationKind::Incomplete, EquationKind::Complete,
                                              EquationKind::Reduced, EquationKind::AllKinds};
inline constexpr std::array kRootKinds = {RootKind::Integer, RootKind::Rational, RootKind::Real};

// The settings file and the window's buttons number the equation kinds 4..7 (the Tag of the
// button, stored as TypEquat) and the root kinds 1..3 (TypRout). A number that names no kind
// gives nothing, so the window can fall back to its first-start choice.
std::optional<EquationKind> EquationKindFromTag(int64_t tag);
int32_t TagOf(EquationKind kind);
std::optional<RootKind> RootKindFromTag(int64_t tag);
int32_t TagOf(RootKind kind);

namespace detail {

// The enumerators of E numbered first, first + 1, ... in declaration order: one conversion each
// way for every numbered kind, and a number that names nothing gives none.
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

}  // namespace detail

}  // namespace quad
