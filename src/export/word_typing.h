// The word processor's calls that type a pane's lines into its active document.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "export/word_model.h"
#include "notation/notation_read.h"
#include "solve/solution_text.h"

namespace quad {

class ExportUi;

// The cards pane: no page break inside a card, each line but a card's last kept with the next;
// the headers bold italic. The status and the progress, counted in lines, go to ui.
void TypeCardsDocument(WordApplication& word, const std::vector<ReadCardLine>& lines, ExportUi& ui);

// The answers pane: the headers kept with their answers, each card's answers converted whole.
void TypeAnswersDocument(WordApplication& word, const std::vector<ReadCardLine>& lines, ExportUi& ui);

// The worked solutions: each equation's lines kept together, a card's header (and the empty
// line below it) kept with the card's first equation; every raised 2, fraction and root built up.
void TypeSolutionsDocument(WordApplication& word, std::span<const solve::CardSolutions> solutions, ExportUi& ui);

}  // namespace quad
