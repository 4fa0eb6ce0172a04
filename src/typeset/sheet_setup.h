// What the typeset sheets say about their run besides the cards, and how they lay out the answers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "gen/card_run.h"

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

// What makes the set of cards first..last again: "серия 123", "все виды, вещественные корни,
// варьировать записи", "карточки 1–24"; the series and the options where known.
std::vector<std::string> RunFacts(const SheetSetup& setup, int32_t first, int32_t last);

// The facts as the footer of every page and the PDF's subject say them, between " · ".
std::string RunFactsText(const SheetSetup& setup, int32_t first, int32_t last);

// "стр. 2 из 5".
std::string PageText(size_t page, size_t pages);

}  // namespace quad
