// Reading the cards and answers texts back, as the panes and the command line write them, for
// the check of a pair of files that may have been edited by hand.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "notation/notation.h"

namespace quad::solve {

// Where a text leaves the panes' format: its line (from 1) and what is wrong, in Russian.
struct TextProblem {
    int64_t line = 0;
    std::string what;
};

struct CardsReading {
    // Numbers, stamps and equations; the answers are left empty.
    std::vector<Card> cards;
    // The line of each card's first equation, for problems found later.
    std::vector<int64_t> firstEquationLines;
    std::optional<TextProblem> problem;
};

// The cards text: each card its header "Вариант N. …", eight lines "k) …;" (the last ending
// in "."), then empty lines.
CardsReading ReadCardsText(std::string_view text);

// The answers text of those cards: each card "N. …" and one line "1) …; 2) …; … 8) ….", the
// card numbers in the same order as the cards.
std::optional<TextProblem> ReadAnswersText(std::string_view text, std::vector<Card>& cards);

}  // namespace quad::solve
