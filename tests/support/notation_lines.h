// Lines written by hand in the notation, read into the values the documents take: the tests
// write what a teacher sees, the documents are given what the run gives.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "notation/notation.h"
#include "notation/notation_read.h"

namespace quad::test {

// A line of the answers' document: its pieces as the answers are read.
inline ReadCardLine AnswerDocumentLine(std::string_view text) {
    return ReadCardLine{.header = false, .pieces = ReadAnswerNotation(text)};
}

inline std::vector<ReadCardLine> CardDocumentLinesOf(const std::vector<std::string>& lines) {
    std::vector<ReadCardLine> read;
    for (const std::string& line : lines) {
        read.push_back(ReadCardNotation(line));
    }
    return read;
}

inline std::vector<ReadCardLine> AnswerDocumentLinesOf(const std::vector<std::string>& lines) {
    std::vector<ReadCardLine> read;
    for (const std::string& line : lines) {
        read.push_back(AnswerDocumentLine(line));
    }
    return read;
}

// Formulas as the text files write them.
inline std::vector<std::string> NotationsOf(const std::vector<Formula>& formulas) {
    std::vector<std::string> lines;
    for (const Formula& formula : formulas) {
        lines.push_back(NotationOf(formula));
    }
    return lines;
}

}  // namespace quad::test
