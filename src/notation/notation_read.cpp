// Reading the line notation back: a card or answer line as pieces of text, raised squares,
// fractions and roots, for everything that turns the notation into mathematics.
#include "notation/notation_read.h"

#include <algorithm>

#include "notation/notation.h"
#include "text/utf8_text.h"

namespace quad {

namespace {

// The scans count characters as the notation does, so "±" (two bytes in UTF-8) is one
// character here: all positions below are code point positions.
using Text = std::u32string;
using TextView = std::u32string_view;
using Kind = NotationPiece::Kind;
constexpr size_t npos = Text::npos;
// The marks of the notation, as code points.
const char32_t kPlusMinusMark = DecodeUtf8(kPlusMinus).front();
const Text kRoot = DecodeUtf8(kRootOpen);
const Text kSquare = {U'x', static_cast<char32_t>(kSquareMark)};
// x² as the cards pane shows it, its raised "2" read as an ordinary "2".
const Text kShownSquare = U"x2";
// Numerators of answers end at a blank, a minus or a plus-minus sign.
const Text kAnswerNumeratorDelimiters = Text(U" -") + kPlusMinusMark;

bool IsOneOf(char32_t c, TextView set) { return set.find(c) != TextView::npos; }

// The nearest character of set at or before position from, or npos.
size_t FindBack(const Text& t, size_t from, TextView set) {
    if (t.empty()) {
        return npos;
    }
    for (size_t i = std::min(from, t.size() - 1) + 1; i-- > 0;) {
        if (IsOneOf(t[i], set)) {
            return i;
        }
    }
    return npos;
}

// The first character of set at or after position from, or the end of t.
size_t FindForwardOrEnd(const Text& t, size_t from, TextView set) {
    for (size_t i = from; i < t.size(); ++i) {
        if (IsOneOf(t[i], set)) {
            return i;
        }
    }
    return t.size();
}

Text Slice(const Text& t, size_t from, size_t to) {
    from = std::min(from, t.size());
    to = std::clamp(to, from, t.size());
    return t.substr(from, to - from);
}

// Collects the pieces in the order the scans find them.
class Pieces {
public:
    void text(const Text& t) { m_pieces.push_back({Kind::Text, EncodeUtf8(t), {}, {}}); }
    void text(std::string_view t) { m_pieces.push_back({Kind::Text, std::string(t), {}, {}}); }
    void raisedTwo() { m_pieces.push_back({Kind::RaisedTwo, {}, {}, {}}); }
    void fraction(const Text& numerator, const Text& denominator) {
        m_pieces.push_back({Kind::Fraction, EncodeUtf8(numerator), {}, EncodeUtf8(denominator)});
    }
    void root(const Text& radicand) { m_pieces.push_back({Kind::Root, {}, EncodeUtf8(radicand), {}}); }
    void groupedFraction(const Text& numerator, const Text& denominator) {
        m_pieces.push_back({Kind::Fraction, EncodeUtf8(numerator), {}, EncodeUtf8(denominator), true});
    }
    void rootFraction(const Text& inner, const Text& radicand, const Text& denominator, bool grouped) {
        m_pieces.push_back(
            {Kind::RootFraction, EncodeUtf8(inner), EncodeUtf8(radicand), EncodeUtf8(denominator), grouped});
    }
    std::vector<NotationPiece> take() { return std::move(m_pieces); }

private:
    std::vector<NotationPiece> m_pieces;
};

// The start of a fraction: finds the numerator in front of the "/" at s and gives the lead.
// Returns the numerator.
Text ReadLead(Pieces& out, const Text& t, size_t s, TextView numeratorDelimiters) {
    const size_t b = s == 0 ? npos : FindBack(t, s - 1, numeratorDelimiters);
    const size_t numeratorStart = b == npos ? 0 : b + 1;
    Text lead = b == npos ? Text() : t.substr(0, b + 1);
    // The whole part of a mixed number stands directly against its fraction; only the blank
    // between them goes, never a sign.
    if (b != npos && b > 0 && t[b] == U' ' && t[b - 1] >= U'0' && t[b - 1] <= U'9') {
        lead.pop_back();
    }
    if (!lead.empty() && lead.back() == U'-') {
        lead.push_back(U' ');
    }
    out.text(lead);
    return Slice(t, numeratorStart, s);
}

void FractionPass(Pieces& out, Text t, TextView numeratorDelimiters, TextView denominatorEnds) {
    for (size_t s = t.find(U'/'); s != npos; s = t.find(U'/')) {
        const Text numerator = ReadLead(out, t, s, numeratorDelimiters);
        const size_t e = FindForwardOrEnd(t, s + 1, denominatorEnds);
        out.fraction(numerator, Slice(t, s + 1, e));
        t.erase(0, e);
    }
    out.text(t);
}

// The ")" that closes the "KK(" at rootAt, or npos: a root without one is not a root.
size_t RootClose(const Text& t, size_t rootAt) {
    return rootAt == npos ? npos : t.find(U')', std::min(rootAt + kRoot.size(), t.size()));
}

// The radicand of the "KK(" at rootAt, up to the ")" that closes it; after is set to the
// position just behind that ")".
Text Radicand(const Text& t, size_t rootAt, size_t& after) {
    const size_t start = std::min(rootAt + kRoot.size(), t.size());
    const size_t close = RootClose(t, rootAt);
    after = close == npos ? t.size() : close + 1;
    return Slice(t, start, close == npos ? t.size() : close);
}

void RootStep(Pieces& out, const Text& t) {
    const size_t k = t.find(kRoot);
    if (RootClose(t, k) == npos) {
        out.text(t);
        return;
    }
    Text lead = t.substr(0, k);
    // 2 KK(3) puts the factor against the root, while 3 ± KK(5) keeps its blanks.
    if (!lead.empty() && lead.back() == U' ' &&
        !(lead.size() >= 2 && lead[lead.size() - 2] == kPlusMinusMark)) {
        lead.pop_back();
    }
    out.text(lead);
    size_t after = 0;
    const Text radicand = Radicand(t, k, after);
    out.root(radicand);
    out.text(Slice(t, after, t.size()));
}

// The numerator's text before its root, and its radicand.
void SplitRootNumerator(const Text& numerator, Text& inner, Text& radicand) {
    const size_t k = numerator.find(kRoot);
    inner = numerator.substr(0, k == npos ? numerator.size() : k);
    size_t after = 0;
    radicand = k == npos ? Text() : Radicand(numerator, k, after);
}

// ±m KK(r)/q: the sign as text, the rest one root fraction. Anything else, a root whose ")" does
// not stand against the bar included, is read as a root and text.
void RootOverDenominatorSigned(Pieces& out, const Text& t, size_t f) {
    const size_t k = t.find(kRoot);
    if (f == npos || RootClose(t, k) + 1 != f) {
        RootStep(out, t);
        return;
    }
    // The sign stands in front of the root, never inside its radicand.
    const size_t pm = k >= 1 ? FindBack(t, k - 1, TextView(&kPlusMinusMark, 1)) : npos;
    size_t numeratorStart = 0;
    if (pm != npos) {
        out.text(t.substr(0, pm + 1) + U" ");
        numeratorStart = pm + 1;
    }
    const size_t e = FindForwardOrEnd(t, f + 1, U",;.");
    Text inner;
    Text radicand;
    SplitRootNumerator(Slice(t, numeratorStart, f), inner, radicand);
    out.rootFraction(inner, radicand, Slice(t, f + 1, e), false);
    out.text(Slice(t, e, t.size()));
}

void RootOverDenominator(Pieces& out, const Text& t) {
    const size_t f = t.find(U'/');
    if (f == npos) {
        RootStep(out, t);
        return;
    }
    const size_t k = t.find(kRoot);
    const size_t close = RootClose(t, k);
    if (!(f >= 2 && t[f - 2] == U')')) {
        RootOverDenominatorSigned(out, t, f);
        return;
    }
    // (p ± KK(r))/q: the root closes right in front of the numerator's own ")".
    const size_t open = t.find(U'(');
    if (close + 2 != f || t[f - 1] != U')' || open >= k) {
        RootStep(out, t);
        return;
    }
    out.text(t.substr(0, open));
    const size_t e = FindForwardOrEnd(t, f + 1, U",;.");
    const Text numerator = Slice(t, open, f);
    Text inner;
    Text radicand;
    SplitRootNumerator(numerator.empty() ? numerator : numerator.substr(1), inner, radicand);
    out.rootFraction(inner, radicand, Slice(t, f + 1, e), true);
    out.text(Slice(t, e, t.size()));
}

// p/q ± root: the fraction, then the root part from its "±" on.
void MixedStep(Pieces& out, const Text& s) {
    const size_t f = s.find(U'/');
    const Text numerator = ReadLead(out, s, f, kAnswerNumeratorDelimiters);
    const size_t pm = s.find(kPlusMinusMark, f + 1);
    if (pm != npos) {
        // The denominator keeps the blank in front of the "±".
        out.fraction(numerator, Slice(s, f + 1, pm));
        const Text rest = s.substr(pm);
        if (rest.find(U'/') == npos) {
            RootStep(out, rest);
        } else {
            RootOverDenominatorSigned(out, rest, rest.find(U'/'));
        }
        return;
    }
    // Not the notation's form: keep every character, the root built up when it is whole.
    const size_t e = FindForwardOrEnd(s, f + 1, U",;.");
    out.fraction(numerator, Slice(s, f + 1, e));
    RootStep(out, Slice(s, e, s.size()));
}

void ReadSegment(Pieces& out, const Text& s) {
    const size_t k = s.find(kRoot);
    const size_t f = s.find(U'/');
    if (k == npos && f == npos) {
        out.text(s);
    } else if (k == npos) {
        FractionPass(out, s, kAnswerNumeratorDelimiters, U",;.");
    } else if (f == npos) {
        RootStep(out, s);
    } else if (k < f) {
        RootOverDenominator(out, s);
    } else {
        MixedStep(out, s);
    }
}

}  // namespace

bool IsBlank(const ReadCardLine& line) {
    return std::all_of(line.pieces.begin(), line.pieces.end(),
                       [](const NotationPiece& p) { return p.kind == Kind::Text && p.text.empty(); });
}

std::string LineText(const ReadCardLine& line) {
    std::string text;
    for (const NotationPiece& piece : line.pieces) {
        text += piece.text;
    }
    return text;
}

ReadCardLine ReadCardNotation(std::string_view line) {
    Pieces out;
    ReadCardLine read;
    // A header is text, whatever its time stamp holds.
    read.header = line.find(kVariantWord) != std::string_view::npos;
    const Text l = read.header ? Text() : DecodeUtf8(line);
    size_t square = l.find(kSquare);
    if (square == npos) {
        square = l.find(kShownSquare);
    }
    if (square == npos) {
        out.text(line);
    } else {
        FractionPass(out, l.substr(0, square + 1), U" -", U" x");
        out.raisedTwo();
        FractionPass(out, l.substr(square + 2), U" -", U" x.;");
    }
    read.pieces = out.take();
    return read;
}

std::vector<NotationPiece> ReadAnswerNotation(std::string_view answers) {
    Pieces out;
    const Text t = DecodeUtf8(answers);
    size_t start = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == U';' || t[i] == U'.') {
            ReadSegment(out, t.substr(start, i + 1 - start));
            start = i + 1;
        }
    }
    if (start < t.size()) {
        ReadSegment(out, t.substr(start));
    }
    return out.take();
}

namespace {

bool IsDigit(char32_t c) { return c >= U'0' && c <= U'9'; }

// The digits that start at i, up to the first other character.
size_t DigitsEnd(const Text& t, size_t i) {
    while (i < t.size() && IsDigit(t[i])) {
        ++i;
    }
    return i;
}

// The ")" that closes the "(" at open, parentheses counted, or npos.
size_t MatchingClose(const Text& t, size_t open) {
    size_t depth = 0;
    for (size_t i = open; i < t.size(); ++i) {
        if (t[i] == U'(') {
            ++depth;
        } else if (t[i] == U')' && --depth == 0) {
            return i;
        }
    }
    return npos;
}

// Scans a solution's line left to right; text gathers in pending until a piece is found.
class SolutionScan {
public:
    explicit SolutionScan(Text line) : m_t(std::move(line)) {}

    std::vector<NotationPiece> run() {
        size_t i = 0;
        while (i < m_t.size()) {
            i = step(i);
        }
        flush();
        return m_out.take();
    }

private:
    size_t step(size_t i) {
        const char32_t c = m_t[i];
        if (m_t.compare(i, kRoot.size(), kRoot) == 0) {
            return root(i);
        }
        if (c == U'(') {
            return group(i);
        }
        if (c == U'/' && !m_pending.empty() && IsDigit(m_pending.back())) {
            return fraction(i);
        }
        if (c == static_cast<char32_t>(kSquareMark) && !m_pending.empty() &&
            (m_pending.back() == U'x' || m_pending.back() == U')' || IsDigit(m_pending.back()))) {
            flush();
            m_out.raisedTwo();
            return i + 1;
        }
        m_pending.push_back(c);
        return i + 1;
    }

    // A digit, then the one blank at the end of pending: the whole part of a mixed number or
    // the factor of a root, which stands against what follows.
    bool blankAfterDigit() const {
        const size_t n = m_pending.size();
        return n >= 2 && m_pending[n - 1] == U' ' && IsDigit(m_pending[n - 2]);
    }

    // KK(r), k KK(r)/q, or text when the root is not closed.
    size_t root(size_t i) {
        const size_t close = RootClose(m_t, i);
        if (close == npos) {
            m_pending.push_back(m_t[i]);
            return i + 1;
        }
        const Text radicand = Slice(m_t, i + kRoot.size(), close);
        const size_t denEnd = close + 1 < m_t.size() && m_t[close + 1] == U'/' ? DigitsEnd(m_t, close + 2) : npos;
        if (denEnd != npos && denEnd > close + 2) {
            // The factor and its blank go with the root over the denominator.
            Text factor;
            if (blankAfterDigit()) {
                size_t start = m_pending.size() - 1;
                while (start > 0 && IsDigit(m_pending[start - 1])) {
                    --start;
                }
                factor = m_pending.substr(start);
                m_pending.erase(start);
            }
            flush();
            m_out.rootFraction(factor, radicand, Slice(m_t, close + 2, denEnd), false);
            return denEnd;
        }
        if (blankAfterDigit()) {
            m_pending.pop_back();
        }
        flush();
        m_out.root(radicand);
        return close + 1;
    }

    // (p ± k KK(r))/q and (3 - 1)/4 over their denominators; any other "(" is text.
    size_t group(size_t i) {
        const size_t close = MatchingClose(m_t, i);
        const size_t denEnd =
            close != npos && close + 1 < m_t.size() && m_t[close + 1] == U'/' ? DigitsEnd(m_t, close + 2) : npos;
        if (denEnd == npos || denEnd == close + 2) {
            m_pending.push_back(m_t[i]);
            return i + 1;
        }
        const Text inside = Slice(m_t, i + 1, close);
        const Text denominator = Slice(m_t, close + 2, denEnd);
        const size_t k = inside.find(kRoot);
        if (k != npos) {
            // Only a root that closes the numerator makes a root fraction.
            if (RootClose(inside, k) + 1 != inside.size()) {
                m_pending.push_back(m_t[i]);
                return i + 1;
            }
            flush();
            m_out.rootFraction(inside.substr(0, k), Slice(inside, k + kRoot.size(), inside.size() - 1), denominator,
                               true);
            return denEnd;
        }
        flush();
        m_out.groupedFraction(inside, denominator);
        return denEnd;
    }

    // The digits at the end of pending over the digits behind the "/" at i.
    size_t fraction(size_t i) {
        const size_t denEnd = DigitsEnd(m_t, i + 1);
        if (denEnd == i + 1) {
            m_pending.push_back(m_t[i]);
            return i + 1;
        }
        size_t start = m_pending.size();
        while (start > 0 && IsDigit(m_pending[start - 1])) {
            --start;
        }
        const Text numerator = m_pending.substr(start);
        m_pending.erase(start);
        if (blankAfterDigit()) {
            m_pending.pop_back();
        }
        flush();
        m_out.fraction(numerator, Slice(m_t, i + 1, denEnd));
        return denEnd;
    }

    void flush() {
        if (!m_pending.empty()) {
            m_out.text(m_pending);
            m_pending.clear();
        }
    }

    Text m_t;
    Text m_pending;
    Pieces m_out;
};

}  // namespace

std::vector<NotationPiece> ReadSolutionNotation(std::string_view line) { return SolutionScan(DecodeUtf8(line)).run(); }

namespace {

// A solution's pieces written back: the blank that the reader took from between a digit and
// a fraction or root is put back; everything else stands as the pieces hold it.
std::string SolutionNotationOfPieces(const std::vector<NotationPiece>& pieces) {
    std::string out;
    bool afterText = false;
    for (const NotationPiece& piece : pieces) {
        const bool textEndsWithDigit = afterText && !out.empty() && out.back() >= '0' && out.back() <= '9';
        if (piece.kind != Kind::Text || !piece.text.empty()) {
            afterText = piece.kind == Kind::Text;
        }
        switch (piece.kind) {
            case Kind::Text:
                out += piece.text;
                break;
            case Kind::RaisedTwo:
                out += kSquareMark;
                break;
            case Kind::Fraction:
                if (piece.grouped) {
                    out += "(" + piece.text + ")/" + piece.denominator;
                } else {
                    out += (textEndsWithDigit ? " " : "") + piece.text + "/" + piece.denominator;
                }
                break;
            case Kind::Root:
                out += (textEndsWithDigit ? " " : "") + std::string(kRootOpen) + piece.radicand + ")";
                break;
            case Kind::RootFraction:
                if (piece.grouped) {
                    out += "(" + piece.text + kRootOpen + piece.radicand + "))/" + piece.denominator;
                } else {
                    out += piece.text + kRootOpen + piece.radicand + ")/" + piece.denominator;
                }
                break;
        }
    }
    return out;
}

}  // namespace

std::string NotationOfPieces(const std::vector<NotationPiece>& pieces, NotationLine line) {
    std::string out;
    const std::string rootOpen = kRootOpen;
    const std::string plusMinusBlank = std::string(kPlusMinus) + " ";
    // The reader's blanks and signs are read off texts, never off what a fraction or root wrote:
    // the rules below look at the end of out only where a text wrote it.
    bool afterText = true;
    if (line == NotationLine::Solution) {
        return SolutionNotationOfPieces(pieces);
    }
    for (const NotationPiece& piece : pieces) {
        const auto textEndsWith = [&out, afterText](std::string_view end) {
            return afterText && out.ends_with(end);
        };
        const bool textEndsWithDigit = afterText && !out.empty() && out.back() >= '0' && out.back() <= '9';
        if (piece.kind != Kind::Text || !piece.text.empty()) {
            afterText = piece.kind == Kind::Text;
        }
        switch (piece.kind) {
            case Kind::Text:
                out += piece.text;
                break;
            case Kind::RaisedTwo:
                out += kSquareMark;
                break;
            case Kind::Fraction:
                // The whole part of a mixed number is read off its fraction at a blank.
                if (textEndsWithDigit) {
                    out += ' ';
                }
                // A minus in front of a fraction reads as "- " with or without its blank.
                if (line == NotationLine::Answers && textEndsWith("- ")) {
                    out.pop_back();
                }
                out += piece.text + "/" + piece.denominator;
                break;
            case Kind::Root:
                // The reader takes one blank in front of a root as the gap after its factor.
                if ((textEndsWith(" ") && !out.ends_with(plusMinusBlank)) || textEndsWithDigit) {
                    out += ' ';
                }
                out += rootOpen + piece.radicand + ")";
                break;
            case Kind::RootFraction:
                if (piece.grouped) {
                    out += "(" + piece.text + rootOpen + piece.radicand + "))/" + piece.denominator;
                } else {
                    // The reader gives the blank behind a "±" to the text in front and again to
                    // the numerator: it is written once.
                    if (textEndsWith(plusMinusBlank)) {
                        out.pop_back();
                    }
                    out += piece.text + rootOpen + piece.radicand + ")/" + piece.denominator;
                }
                break;
        }
    }
    return out;
}

}  // namespace quad
