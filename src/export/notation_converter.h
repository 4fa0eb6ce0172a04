// Turns lines of the two panes into automation calls: raised squares, EQ fraction and root fields.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "export/word_model.h"

namespace quad {

// One line of the cards pane, with the raised "2" read as "2" (so x² reads x2). The header
// line is set bold italic and typed as it stands, every other line plain. The caller ends
// the paragraph.
void ConvertCardLine(WordApplication& word, std::string_view line);

// One line of the solutions: a card's header bold italic as it stands, every other line with
// each raised 2, fraction and root of a solution's line. The caller ends the paragraph.
void ConvertSolutionLine(WordApplication& word, std::string_view line, bool header);

// Cuts the collected answers of a card into segments behind every ";" and "." and sends each
// with its fractions and roots as fields. A tail without a closing ";" or "." is sent as a
// segment of its own.
void ConvertAnswers(WordApplication& word, std::string_view answers);

// The answers document line by line: headers typed as they stand and kept with their answers,
// the answer line of a card converted when the empty line behind it arrives.
class AnswerLines {
public:
    explicit AnswerLines(WordApplication& word) : m_word(word) {}
    // Line index i of the pane (the index one past the last line reads as an empty line).
    void step(size_t i, std::string_view line);

private:
    WordApplication& m_word;
    bool m_headerNext = true;
    std::string m_collected;
};

}  // namespace quad
