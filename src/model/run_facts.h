// What the sheets and the documents laid out like them say about their run besides the cards:
// the facts that make it again.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include <span>

#include "model/document_format.h"
#include "model/sheet_setup.h"

namespace quad {

// What makes the set of cards first..last again: "серия 123", "все виды, вещественные корни,
// варьировать записи", "карточки 1–24"; the series and the options where known.
std::vector<std::string> RunFacts(const SheetSetup& setup, int32_t first, int32_t last);

// The facts as the footer of every page and the PDF's subject say them, between " · ".
std::string RunFactsText(const SheetSetup& setup, int32_t first, int32_t last);

// "стр. 2 из 5".
std::string PageText(size_t page, size_t pages);

// What a document of the sheets says of itself: its title (the pane, the cards, the run's
// title), and in its properties its subject and keywords, the same facts as its footers.
struct SheetMetadata {
    std::string title;
    std::string subject;
    std::string keywords;
};
SheetMetadata MetadataOf(std::span<const Card> cards, PaneKind pane, const SheetSetup& setup);

}  // namespace quad
