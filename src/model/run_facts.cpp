// What the typeset sheets say about their run besides the cards.
#include "model/run_facts.h"

#include "model/document_names.h"
#include "model/kind_words.h"
#include "model/sheet_texts.h"

namespace quad {

// Lists a run's facts in a fixed order: series and options where there are any, then the card
// range. RunFactsText joins that list into one line; MetadataOf takes the line as its subject and
// walks the list again for its keywords. The range comes from the caller rather than from
// setup.run, so it can follow the cards really shown.
std::vector<std::string> RunFacts(const SheetSetup& setup, int32_t first, int32_t last) {
    std::vector<std::string> facts;
    if (setup.series) {
        facts.push_back(sheet_texts::kSeries + std::string(" ") + std::to_string(*setup.series));
    }
    if (std::string options = OptionsInWords(setup.run); !options.empty()) {
        facts.push_back(std::move(options));
    }
    facts.push_back(sheet_texts::kCardRange + std::string(" ") + std::to_string(first) +
                    (last != first ? sheet_texts::kRangeDash + std::to_string(last) : std::string()));
    return facts;
}

std::string RunFactsText(const SheetSetup& setup, int32_t first, int32_t last) {
    std::string text;
    for (const std::string& fact : RunFacts(setup, first, last)) {
        text += (text.empty() ? "" : sheet_texts::kFactSeparator) + fact;
    }
    return text;
}

std::string PageText(size_t page, size_t pages) {
    return sheet_texts::kPage + std::string(" ") + std::to_string(page) + " " + sheet_texts::kPageOf + " " +
           std::to_string(pages);
}

SheetMetadata MetadataOf(std::span<const Card> cards, PaneKind pane, const SheetSetup& setup) {
    SheetMetadata metadata;
    metadata.title = DocumentName(pane);
    // front() and back() below need a card; without one the title is the pane's name alone.
    if (cards.empty()) {
        return metadata;
    }
    // The ends of the span stand for the whole range, so the cards must come in ascending order.
    const int32_t first = cards.front().number;
    const int32_t last = cards.back().number;
    metadata.title +=
        " " + std::to_string(first) + (last != first ? sheet_texts::kRangeDash + std::to_string(last) : "");
    if (!cards.front().stamp.empty()) {
        metadata.title += ". " + cards.front().stamp;
    }
    metadata.subject = RunFactsText(setup, first, last);
    // The same facts one by one, each option a keyword of its own.
    for (std::string fact : RunFacts(setup, first, last)) {
        // The options are one fact joined by ", ": "все виды, целые корни" becomes "все виды;
        // целые корни". The replacement holds no comma, so the search ends.
        for (size_t comma; (comma = fact.find(", ")) != std::string::npos;) {
            fact.replace(comma, 2, "; ");
        }
        metadata.keywords += (metadata.keywords.empty() ? "" : "; ") + fact;
    }
    return metadata;
}

}  // namespace quad
