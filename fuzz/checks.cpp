// The table of fuzz targets.
#include "checks.h"

#include <algorithm>

namespace quad::fuzz {

namespace {

// Binds each target's name to its check function in one constant array, which Targets exposes as a
// span and FindTarget searches by name.
constexpr Target kTargets[] = {
    {.name = "export", .check = CheckExport},
    {.name = "settings", .check = CheckSettings},
    {.name = "command_line", .check = CheckCommandLine},
    {.name = "notation", .check = CheckNotation},
    {.name = "typeset", .check = CheckTypeset},
    {.name = "web", .check = CheckWeb},
    {.name = "solve", .check = CheckSolve},
};

}  // namespace

std::span<const Target> Targets() { return kTargets; }

// Compares whole names, case included. An unknown name gives null, so a caller must test the
// result before using it.
const Target* FindTarget(std::string_view name) {
    const auto* found = std::find_if(std::begin(kTargets), std::end(kTargets),
                                     [&](const Target& target) { return name == target.name; });
    return found == std::end(kTargets) ? nullptr : found;
}

}  // namespace quad::fuzz
