// Turns lines of the two panes into automation calls: raised squares, EQ fraction and root fields.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "export/word_model.h"
#include "model/formula.h"
#include "notation/notation_read.h"

namespace quad {

// One line of the cards' document: the header line set bold italic and typed as it stands, every
// other line plain with its raised "2", fractions and roots. The caller ends the paragraph.
void ConvertCardLine(WordApplication& word, const ReadCardLine& line);

// One line of the solutions: a card's header bold italic as it stands, every other line with
// each raised 2, fraction and root of a solution's line. The caller ends the paragraph.
void ConvertSolutionLine(WordApplication& word, const Formula& line, bool header);

// The pieces of a card's answers, their fractions and roots as fields.
void ConvertAnswers(WordApplication& word, const std::vector<NotationPiece>& answers);

// The answers document line by line: headers typed as they stand and kept with their answers,
// the answer line of a card converted when the empty line behind it arrives.
class AnswerLines {
public:
    explicit AnswerLines(WordApplication& word) : m_word(word) {}
    // Line index i of the document (the index one past the last line reads as an empty line).
    void step(size_t i, const ReadCardLine& line);

private:
    WordApplication& m_word;
    bool m_headerNext = true;
    std::vector<NotationPiece> m_collected;
};

}  // namespace quad
