// Turns lines of the two panes into automation calls: raised squares, EQ fraction and root fields.
#include "export/notation_converter.h"

#include "notation/notation.h"
#include "notation/formula_pieces.h"
#include "notation/notation_read.h"

namespace quad {

namespace {

// The statements of the export, each reading Selection afresh as the automation does.
// A radicand as a field writes it: a fraction under the root built up like every other.
std::string Radicand(const std::string& radicand) {
    const size_t bar = radicand.find('/');
    return bar == std::string::npos ? radicand
                                    : "\\F(" + radicand.substr(0, bar) + ";" + radicand.substr(bar + 1) + ")";
}

class Typist {
public:
    explicit Typist(WordApplication& word) : m_word(word) {}

    void type(std::string_view text) { m_word.Selection().TypeText(std::string(text)); }
    void field(const std::string& code) {
        const WordRange range = m_word.Selection().Range();
        m_word.Selection().Fields().Add(range, kWordFieldEmpty, code, false);
    }
    void boldItalic(bool on) {
        m_word.Selection().Font().setBold(on);
        m_word.Selection().Font().setItalic(on);
    }
    // Typed text, a raised "2" between two superscript toggles, EQ fraction and root fields.
    void pieces(const std::vector<NotationPiece>& read) {
        for (const NotationPiece& piece : read) {
            switch (piece.kind) {
                case NotationPiece::Kind::Text:
                    type(piece.text);
                    break;
                case NotationPiece::Kind::RaisedTwo:
                    m_word.Selection().Font().setSuperscript(kWordToggle);
                    type("2");
                    m_word.Selection().Font().setSuperscript(kWordToggle);
                    break;
                case NotationPiece::Kind::Fraction:
                    field("EQ \\F(" + piece.text + ";" + piece.denominator + ")");
                    break;
                case NotationPiece::Kind::Root:
                    field("EQ \\R(;" + Radicand(piece.radicand) + ")");
                    break;
                case NotationPiece::Kind::RootFraction:
                    field("EQ \\F(" + piece.text + "\\R(;" + piece.radicand + ");" + piece.denominator + ")");
                    break;
            }
        }
    }

private:
    WordApplication& m_word;
};

}  // namespace

void ConvertCardLine(WordApplication& word, const ReadCardLine& line) {
    Typist out(word);
    out.boldItalic(line.header);
    out.pieces(line.pieces);
}

void ConvertSolutionLine(WordApplication& word, const Formula& line, bool header) {
    Typist out(word);
    out.boldItalic(header);
    if (header) {
        out.type(NotationOf(line));
    } else {
        out.pieces(SolutionPieces(line));
    }
}

void ConvertAnswers(WordApplication& word, const std::vector<NotationPiece>& answers) {
    Typist(word).pieces(answers);
}

void AnswerLines::step(size_t i, const ReadCardLine& line) {
    Typist out(m_word);
    const bool blank = IsBlank(line);
    if (i == 0 || (m_headerNext && !blank)) {
        // A card's header stays on the page of its answers.
        m_word.Selection().ParagraphFormat().setKeepWithNext(true);
        out.type(LineText(line));
        out.type("\r");
    }
    if (!blank) {
        out.boldItalic(false);
        if (!m_headerNext) {
            m_collected.insert(m_collected.end(), line.pieces.begin(), line.pieces.end());
        }
        m_headerNext = false;
        return;
    }
    m_headerNext = true;
    m_word.Selection().ParagraphFormat().setKeepWithNext(false);
    if (!m_collected.empty()) {
        ConvertAnswers(m_word, m_collected);
    }
    m_collected.clear();
    out.type("\r");
    out.type("\r");
    out.boldItalic(true);
}

}  // namespace quad
