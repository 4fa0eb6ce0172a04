// The pieces the documents set a card's formulas from, made from the drawn values.
#include "notation/formula_pieces.h"

#include <string>
#include <string_view>

#include "notation/notation.h"
#include "text/integer_text.h"

namespace quad {

namespace {

using Kind = FormulaPiece::Kind;
using PieceKind = NotationPiece::Kind;

std::string Digits(int64_t value) {
    std::string text;
    AppendWhole(text, value);
    return text;
}

void EmitText(std::vector<NotationPiece>& out, std::string text) {
    out.push_back(NotationPiece{.kind = PieceKind::Text, .text = std::move(text)});
}

// The text in front of a fraction's bar: a mixed number's whole part stands against its
// fraction, and a minus in front of a built-up fraction stands apart from it.
std::string FractionLead(std::string lead, const FormulaPiece& fraction) {
    if (fraction.negative) {
        lead += '-';
    }
    if (fraction.whole != 0) {
        AppendWhole(lead, fraction.whole);
    }
    if (!lead.empty() && lead.back() == '-') {
        lead += ' ';
    }
    return lead;
}

void EmitFraction(std::vector<NotationPiece>& out, const FormulaPiece& fraction, std::string lead,
                  std::string denominatorTail = {}) {
    EmitText(out, FractionLead(std::move(lead), fraction));
    out.push_back(NotationPiece{.kind = PieceKind::Fraction,
                                .text = Digits(fraction.numerator),
                                .denominator = Digits(fraction.denominator) + denominatorTail});
}

// A root's factor as it is written in front of it: "2 " or nothing.
std::string FactorText(int64_t factor) { return factor != 1 ? Digits(factor) + ' ' : std::string(); }

// The last "±" of text: the sign in front of a root over its denominator.
size_t LastPlusMinus(std::string_view text) { return text.rfind(kPlusMinus); }

// A root and the text in front of it in its segment: √r with its factor against it, m√r/q as one
// built-up fraction behind its "±", (p ± k√r)/q as one grouped fraction.
void EmitRoot(std::vector<NotationPiece>& out, const FormulaPiece& root, std::string lead) {
    if (root.kind == Kind::GroupedRoots) {
        EmitText(out, std::move(lead));
        std::string inner = Digits(root.centre) + ' ' + kPlusMinus + ' ' + FactorText(root.factor);
        out.push_back(NotationPiece{.kind = PieceKind::RootFraction,
                                    .text = std::move(inner),
                                    .radicand = Digits(root.radicand),
                                    .denominator = Digits(root.denominator),
                                    .grouped = true});
        return;
    }
    lead += FactorText(root.factor);
    if (root.denominator == 1) {
        // 2 KK(3) puts the factor against the root, while 3 ± KK(5) keeps its blanks.
        const size_t n = lead.size();
        const bool afterPlusMinus = n >= 3 && std::string_view(lead).substr(0, n - 1).ends_with(kPlusMinus);
        if (n > 0 && lead.back() == ' ' && !afterPlusMinus) {
            lead.pop_back();
        }
        EmitText(out, std::move(lead));
        out.push_back(NotationPiece{.kind = PieceKind::Root, .radicand = Digits(root.radicand)});
        return;
    }
    std::string inner = lead;
    const size_t pm = LastPlusMinus(lead);
    if (pm != std::string::npos) {
        const size_t after = pm + std::string_view(kPlusMinus).size();
        EmitText(out, lead.substr(0, after) + ' ');
        inner = lead.substr(after);
    }
    out.push_back(NotationPiece{.kind = PieceKind::RootFraction,
                                .text = std::move(inner),
                                .radicand = Digits(root.radicand),
                                .denominator = Digits(root.denominator)});
}

// One item of an answers segment: a run of text, or a piece that is built up.
struct Item {
    std::string text;
    const FormulaPiece* piece = nullptr;
};

// An item as text: a piece in a place where no answer of the notation has one stays its notation
// rather than being lost.
std::string TextOf(const Item& item) {
    if (item.piece == nullptr) {
        return item.text;
    }
    Formula alone;
    alone.pieces.push_back(*item.piece);
    return NotationOf(alone);
}

void EmitSegment(std::vector<NotationPiece>& out, const std::vector<Item>& items) {
    const FormulaPiece* fraction = nullptr;
    const FormulaPiece* root = nullptr;
    for (const Item& item : items) {
        if (item.piece != nullptr && item.piece->kind == Kind::Fraction && root == nullptr && fraction == nullptr) {
            fraction = item.piece;
        } else if (item.piece != nullptr && item.piece->kind != Kind::Fraction && root == nullptr) {
            root = item.piece;
        }
    }
    std::string pending;
    if (root == nullptr) {
        // Text, and fractions each with the text in front of it.
        for (const Item& item : items) {
            if (item.piece == nullptr) {
                pending += item.text;
            } else {
                EmitFraction(out, *item.piece, std::move(pending));
                pending.clear();
            }
        }
        EmitText(out, std::move(pending));
        return;
    }
    size_t i = 0;
    if (fraction != nullptr) {
        // p/q ± root: the fraction's denominator runs up to the "±", the root part starts there.
        for (; items[i].piece != fraction; ++i) {
            pending += items[i].text;
        }
        std::string between;
        for (++i; items[i].piece != root; ++i) {
            between += TextOf(items[i]);
        }
        const size_t pm = between.find(kPlusMinus);
        const size_t cut = pm == std::string::npos ? 0 : pm;
        EmitFraction(out, *fraction, std::move(pending), between.substr(0, cut));
        pending = between.substr(cut);
    } else {
        for (; items[i].piece != root; ++i) {
            pending += items[i].text;
        }
    }
    EmitRoot(out, *root, std::move(pending));
    std::string rest;
    for (++i; i < items.size(); ++i) {
        rest += TextOf(items[i]);
    }
    EmitText(out, std::move(rest));
}

}  // namespace

Formula CardLineFormula(int32_t lineNo, const Formula& equation, bool last) {
    Formula line;
    line.text(Digits(lineNo) + ") ");
    line.append(equation);
    line.text(last ? "." : ";");
    return line;
}

Formula AnswerLineFormula(const Card& card) {
    Formula line;
    for (int32_t k = 1; k <= kCardLines; ++k) {
        line.text(Digits(k) + ") ");
        line.append(card.answers[static_cast<size_t>(k - 1)]);
        line.text(k == kCardLines ? "." : kRootSeparator);
    }
    return line;
}

std::vector<NotationPiece> CardLinePieces(const Formula& line) {
    std::vector<NotationPiece> out;
    std::string pending;
    for (const FormulaPiece& piece : line.pieces) {
        switch (piece.kind) {
            case Kind::Square:
                EmitText(out, std::move(pending) + 'x');
                out.push_back(NotationPiece{.kind = PieceKind::RaisedTwo});
                pending.clear();
                break;
            case Kind::Fraction:
                EmitFraction(out, piece, std::move(pending));
                pending.clear();
                break;
            case Kind::Root:
            case Kind::GroupedRoots:
            case Kind::RaisedTwo:
            case Kind::GroupedFraction:
            case Kind::QuotientRoot:
            {
                // Equations have no roots nor worked steps; one written into a line stays its
                // notation.
                Formula alone;
                alone.pieces.push_back(piece);
                AppendNotation(pending, alone);
                break;
            }
            case Kind::Text:
                pending += piece.text;
                break;
        }
    }
    EmitText(out, std::move(pending));
    return out;
}

std::vector<NotationPiece> AnswerPieces(const Formula& answers) {
    std::vector<NotationPiece> out;
    std::vector<Item> items;
    for (const FormulaPiece& piece : answers.pieces) {
        if (piece.kind == Kind::Fraction || piece.kind == Kind::Root || piece.kind == Kind::GroupedRoots) {
            items.push_back(Item{.piece = &piece});
            continue;
        }
        if (piece.kind != Kind::Text) {
            // No answer has a square or a worked step's piece: one written there stays its notation.
            items.push_back(Item{.text = TextOf(Item{.piece = &piece})});
            continue;
        }
        std::string_view text = piece.text;
        while (!text.empty()) {
            const size_t end = text.find_first_of(";.");
            items.push_back(Item{.text = std::string(text.substr(0, end == std::string_view::npos ? text.size() : end + 1))});
            if (end == std::string_view::npos) {
                break;
            }
            EmitSegment(out, items);
            items.clear();
            text.remove_prefix(end + 1);
        }
    }
    if (!items.empty()) {
        EmitSegment(out, items);
    }
    return out;
}

namespace {

bool IsDigit(char c) { return c >= '0' && c <= '9'; }

// A solution's line laid out piece by piece as its text is read: text gathers until a piece is
// built up; the digits in front of a bar are the numerator, a blank between a digit and a
// fraction or root goes, a factor with its blank goes over a root's denominator, and a 2 is
// raised only over x, a digit or ")".
class SolutionLayout {
public:
    void text(std::string_view words) { m_pending += words; }
    void square() {
        m_pending += 'x';
        raisedTwo();
    }
    void raisedTwo() {
        const char last = m_pending.empty() ? '\0' : m_pending.back();
        if (last != 'x' && last != ')' && !IsDigit(last)) {
            m_pending += kSquareMark;
            return;
        }
        flush();
        m_out.push_back(NotationPiece{.kind = PieceKind::RaisedTwo});
    }
    void fraction(const FormulaPiece& piece) {
        if (piece.negative) {
            m_pending += '-';
        }
        if (piece.whole != 0) {
            AppendWhole(m_pending, piece.whole);
            m_pending += ' ';
        }
        AppendWhole(m_pending, piece.numerator);
        std::string numerator = takeDigits();
        dropBlankAfterDigit();
        flush();
        m_out.push_back(
            NotationPiece{.kind = PieceKind::Fraction, .text = std::move(numerator), .denominator = Digits(piece.denominator)});
    }
    void root(const FormulaPiece& piece) {
        m_pending += FactorText(piece.factor);
        if (piece.denominator == 1) {
            dropBlankAfterDigit();
            flush();
            m_out.push_back(NotationPiece{.kind = PieceKind::Root, .radicand = Digits(piece.radicand)});
            return;
        }
        std::string factor;
        if (blankAfterDigit()) {
            m_pending.pop_back();
            factor = takeDigits() + ' ';
        }
        flush();
        m_out.push_back(NotationPiece{.kind = PieceKind::RootFraction,
                                      .text = std::move(factor),
                                      .radicand = Digits(piece.radicand),
                                      .denominator = Digits(piece.denominator)});
    }
    void quotientRoot(const FormulaPiece& piece) {
        dropBlankAfterDigit();
        flush();
        m_out.push_back(NotationPiece{.kind = PieceKind::Root,
                                      .radicand = Digits(piece.radicand) + '/' + Digits(piece.denominator)});
    }
    void groupedRoots(const FormulaPiece& piece) {
        flush();
        std::string inner = Digits(piece.centre) + ' ' + SignMark(piece.sign) + ' ' + FactorText(piece.factor);
        m_out.push_back(NotationPiece{.kind = PieceKind::RootFraction,
                                      .text = std::move(inner),
                                      .radicand = Digits(piece.radicand),
                                      .denominator = Digits(piece.denominator),
                                      .grouped = true});
    }
    void groupedFraction(const FormulaPiece& piece) {
        flush();
        std::string inner = Digits(piece.centre) + (piece.negative ? " - " : " + ") + Digits(piece.factor);
        m_out.push_back(NotationPiece{
            .kind = PieceKind::Fraction, .text = std::move(inner), .denominator = Digits(piece.denominator), .grouped = true});
    }
    std::vector<NotationPiece> take() {
        flush();
        return std::move(m_out);
    }

private:
    bool blankAfterDigit() const {
        const size_t n = m_pending.size();
        return n >= 2 && m_pending[n - 1] == ' ' && IsDigit(m_pending[n - 2]);
    }
    void dropBlankAfterDigit() {
        if (blankAfterDigit()) {
            m_pending.pop_back();
        }
    }
    // The digits at the end of what gathered, taken off it.
    std::string takeDigits() {
        size_t start = m_pending.size();
        while (start > 0 && IsDigit(m_pending[start - 1])) {
            --start;
        }
        std::string digits = m_pending.substr(start);
        m_pending.erase(start);
        return digits;
    }
    void flush() {
        if (!m_pending.empty()) {
            EmitText(m_out, std::move(m_pending));
            m_pending.clear();
        }
    }

    std::string m_pending;
    std::vector<NotationPiece> m_out;
};

}  // namespace

std::vector<NotationPiece> SolutionPieces(const Formula& line) {
    SolutionLayout layout;
    for (const FormulaPiece& piece : line.pieces) {
        switch (piece.kind) {
            case Kind::Text:
                layout.text(piece.text);
                break;
            case Kind::Square:
                layout.square();
                break;
            case Kind::RaisedTwo:
                layout.raisedTwo();
                break;
            case Kind::Fraction:
                layout.fraction(piece);
                break;
            case Kind::Root:
                layout.root(piece);
                break;
            case Kind::QuotientRoot:
                layout.quotientRoot(piece);
                break;
            case Kind::GroupedRoots:
                layout.groupedRoots(piece);
                break;
            case Kind::GroupedFraction:
                layout.groupedFraction(piece);
                break;
        }
    }
    return layout.take();
}

std::vector<ReadCardLine> CardDocumentLines(const Card& card) {
    std::vector<ReadCardLine> lines;
    lines.reserve(kCardLines + 2);
    lines.push_back(ReadCardLine{.header = true, .pieces = {NotationPiece{.text = CardHeader(card.number, card.stamp)}}});
    for (int32_t k = 1; k <= kCardLines; ++k) {
        lines.push_back(ReadCardLine{
            .header = false,
            .pieces = CardLinePieces(CardLineFormula(k, card.equations[static_cast<size_t>(k - 1)], k == kCardLines))});
    }
    lines.push_back(ReadCardLine{.header = false, .pieces = {NotationPiece{}}});
    return lines;
}

std::vector<ReadCardLine> AnswerDocumentLines(const Card& card) {
    std::vector<ReadCardLine> lines;
    lines.reserve(3);
    lines.push_back(ReadCardLine{.header = true, .pieces = {NotationPiece{.text = AnswerHeader(card.number, card.stamp)}}});
    lines.push_back(ReadCardLine{.header = false, .pieces = AnswerPieces(AnswerLineFormula(card))});
    lines.push_back(ReadCardLine{.header = false, .pieces = {NotationPiece{}}});
    return lines;
}

}  // namespace quad
