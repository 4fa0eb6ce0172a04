// Any bytes as a card line, as a card's answers and as a line of solutions: the pieces the notation reader finds are
// written back as notation, and that notation must read back as the same pieces and write back
// as the same text. A reader that loses, invents or moves a character between pieces shows up
// here long before it shows up on a printed sheet.
#include <string>
#include <string_view>
#include <vector>

#include "checks.h"
#include "notation/notation.h"
#include "notation/notation_read.h"

namespace quad::fuzz {

namespace {

using Kind = NotationPiece::Kind;

// Neighbouring texts are one text to a reader, and an empty text is none.
std::vector<NotationPiece> Merged(const std::vector<NotationPiece>& pieces) {
    std::vector<NotationPiece> merged;
    for (const NotationPiece& piece : pieces) {
        if (piece.kind == Kind::Text && piece.text.empty()) {
            continue;
        }
        if (piece.kind == Kind::Text && !merged.empty() && merged.back().kind == Kind::Text) {
            merged.back().text += piece.text;
            continue;
        }
        merged.push_back(piece);
    }
    return merged;
}

// Bytes outside printable ASCII as \xNN, so that a verdict shows what the reader saw.
std::string Shown(std::string_view bytes) {
    static constexpr char kHex[] = "0123456789abcdef";
    std::string shown;
    for (const char c : bytes) {
        const auto b = static_cast<unsigned char>(c);
        if (b >= 0x20 && b < 0x7f && b != '\\') {
            shown += c;
        } else {
            shown += "\\x";
            shown += kHex[b >> 4];
            shown += kHex[b & 15];
        }
    }
    return shown;
}

std::string Describe(const std::vector<NotationPiece>& pieces) {
    static constexpr const char* kNames[] = {"text", "square", "fraction", "root", "root fraction"};
    std::string text;
    for (const NotationPiece& piece : pieces) {
        text += std::string(kNames[static_cast<int>(piece.kind)]) + (piece.grouped ? " (grouped)" : "") +
                " [" + Shown(piece.text) + "|" + Shown(piece.radicand) + "|" + Shown(piece.denominator) +
                "]\n";
    }
    return text;
}

Verdict CompareReadings(const char* what, const std::vector<NotationPiece>& first,
                        const std::vector<NotationPiece>& second, const std::string& written) {
    const auto a = Merged(first);
    const auto b = Merged(second);
    if (a == b) {
        return std::nullopt;
    }
    return std::string(what) + " read back differently from its notation \"" + Shown(written) + "\":\n" +
           Describe(a) + "---- then:\n" + Describe(b);
}

}  // namespace

Verdict CheckNotation(std::string_view input) {
    const size_t cut = input.find('\n');
    const std::string_view card = input.substr(0, cut);
    const ReadCardLine cardOnce = ReadCardNotation(card);
    const std::string cardWritten = NotationOfPieces(cardOnce.pieces, NotationLine::Card);
    const ReadCardLine cardTwice = ReadCardNotation(cardWritten);
    if (cardTwice.header != cardOnce.header) {
        return "the card line \"" + Shown(cardWritten) + "\" changed between header and equation";
    }
    if (Verdict v = CompareReadings("the card line", cardOnce.pieces, cardTwice.pieces, cardWritten)) {
        return v;
    }
    if (NotationOfPieces(cardTwice.pieces, NotationLine::Card) != cardWritten) {
        return "the card line \"" + Shown(cardWritten) + "\" was written back unstably";
    }

    const std::vector<NotationPiece> answersOnce = ReadAnswerNotation(input);
    const std::string answersWritten = NotationOfPieces(answersOnce, NotationLine::Answers);
    const std::vector<NotationPiece> answersTwice = ReadAnswerNotation(answersWritten);
    if (Verdict v = CompareReadings("the answers", answersOnce, answersTwice, answersWritten)) {
        return v;
    }
    if (NotationOfPieces(answersTwice, NotationLine::Answers) != answersWritten) {
        return "the answers \"" + Shown(answersWritten) + "\" were written back unstably";
    }

    const std::vector<NotationPiece> solutionOnce = ReadSolutionNotation(card);
    const std::string solutionWritten = NotationOfPieces(solutionOnce, NotationLine::Solution);
    const std::vector<NotationPiece> solutionTwice = ReadSolutionNotation(solutionWritten);
    if (Verdict v = CompareReadings("the solution line", solutionOnce, solutionTwice, solutionWritten)) {
        return v;
    }
    if (NotationOfPieces(solutionTwice, NotationLine::Solution) != solutionWritten) {
        return "the solution line \"" + Shown(solutionWritten) + "\" was written back unstably";
    }
    return std::nullopt;
}

}  // namespace quad::fuzz
