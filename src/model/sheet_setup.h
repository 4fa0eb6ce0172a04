// What the sheets of a run say about it besides its cards, and how they lay out the answers.
#pragma once

#include <cstdint>
#include <optional>

#include "model/card.h"

namespace quad {

// How a run's answers go on paper: in blocks one after another, headed by their card's number;
// or in strips, the same grid as the cards, so that each card's answers can be cut off and
// clipped to it.
enum class KeyLayout { Blocks, Strips };

struct SheetSetup {
    // The run's series (the seed of its draws): with the options, what makes the same set again.
    // None where it is not known; the footer then names none.
    std::optional<uint64_t> series;
    RunOptions run;
    KeyLayout key = KeyLayout::Blocks;
};

}  // namespace quad
