// Turns lines of the two panes into automation calls: raised squares, EQ fraction and root fields.
#include "export/notation_converter.h"

#include <algorithm>

#include "export/export_texts.h"
#include "export/utf8_text.h"

namespace quad {

namespace {

// The scans count characters as the notation does, so "±" (two bytes in UTF-8) is one
// character here: all positions below are code point positions.
using Text = std::u32string;
using TextView = std::u32string_view;
constexpr size_t npos = Text::npos;
constexpr char32_t kPlusMinus = U'\u00B1';
constexpr TextView kRoot = U"KK(";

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

Text FractionCode(const Text& numerator, const Text& denominator) {
    return U"EQ \\F(" + numerator + U";" + denominator + U")";
}

Text RootCode(const Text& radicand) { return U"EQ \\R(;" + radicand + U")"; }

Text RootFractionCode(const Text& inner, const Text& radicand, const Text& denominator) {
    return U"EQ \\F(" + inner + U"\\R(;" + radicand + U");" + denominator + U")";
}

// The statements of the export, each reading Selection afresh as the automation does.
class Typist {
public:
    explicit Typist(WordApplication& word) : m_word(word) {}

    void type(const Text& text) { m_word.Selection().TypeText(EncodeUtf8(text)); }
    void type(std::string_view text) { m_word.Selection().TypeText(std::string(text)); }
    void field(const Text& code) {
        const WordRange range = m_word.Selection().Range();
        m_word.Selection().Fields().Add(range, kWordFieldEmpty, EncodeUtf8(code), false);
    }
    void boldItalic(bool on) {
        m_word.Selection().Font().setBold(on);
        m_word.Selection().Font().setItalic(on);
    }
    void raisedTwo() {
        m_word.Selection().Font().setSuperscript(kWordToggle);
        type("2");
        m_word.Selection().Font().setSuperscript(kWordToggle);
    }

private:
    WordApplication& m_word;
};

// The start of a fraction: finds the numerator in front of the "/" at s and types the lead.
// Returns the numerator.
Text TypeLead(Typist& out, const Text& t, size_t s, TextView numeratorDelimiters) {
    const size_t b = s == 0 ? npos : FindBack(t, s - 1, numeratorDelimiters);
    const size_t numeratorStart = b == npos ? 0 : b + 1;
    Text lead = b == npos ? Text() : t.substr(0, b + 1);
    // The whole part of a mixed number stands directly against its fraction.
    if (b != npos && b > 0 && t[b - 1] >= U'0' && t[b - 1] <= U'9') {
        lead.pop_back();
    }
    if (!lead.empty() && lead.back() == U'-') {
        lead.push_back(U' ');
    }
    out.type(lead);
    return Slice(t, numeratorStart, s);
}

void FractionPass(Typist& out, Text t, TextView numeratorDelimiters, TextView denominatorEnds) {
    for (size_t s = t.find(U'/'); s != npos; s = t.find(U'/')) {
        const Text numerator = TypeLead(out, t, s, numeratorDelimiters);
        const size_t e = FindForwardOrEnd(t, s + 1, denominatorEnds);
        out.field(FractionCode(numerator, Slice(t, s + 1, e)));
        t.erase(0, e);
    }
    out.type(t);
}

// The radicand of the "KK(" at rootAt: up to the first ")" behind it (or the end of t);
// after is set to the position just behind that ")".
Text Radicand(const Text& t, size_t rootAt, size_t& after) {
    const size_t start = std::min(rootAt + kRoot.size(), t.size());
    const size_t close = t.find(U')', start);
    after = close == npos ? t.size() : close + 1;
    return Slice(t, start, close == npos ? t.size() : close);
}

void RootStep(Typist& out, const Text& t) {
    const size_t k = t.find(kRoot);
    if (k == npos) {
        out.type(t);
        return;
    }
    Text lead = t.substr(0, k);
    // 2 KK(3) puts the factor against the root, while 3 ± KK(5) keeps its blanks.
    if (!lead.empty() && lead.back() == U' ' && !(lead.size() >= 2 && lead[lead.size() - 2] == kPlusMinus)) {
        lead.pop_back();
    }
    out.type(lead);
    size_t after = 0;
    const Text radicand = Radicand(t, k, after);
    out.field(RootCode(radicand));
    out.type(Slice(t, after, t.size()));
}

// The numerator's text before its root, and its radicand.
void SplitRootNumerator(const Text& numerator, Text& inner, Text& radicand) {
    const size_t k = numerator.find(kRoot);
    inner = numerator.substr(0, k == npos ? numerator.size() : k);
    size_t after = 0;
    radicand = k == npos ? Text() : Radicand(numerator, k, after);
}

// ±m KK(r)/q: the sign typed, the rest one field.
void RootOverDenominatorSigned(Typist& out, const Text& t, size_t f) {
    const size_t pm = f >= 2 ? FindBack(t, f - 2, TextView(&kPlusMinus, 1)) : npos;
    size_t numeratorStart = 0;
    if (pm != npos) {
        out.type(t.substr(0, pm + 1) + U" ");
        numeratorStart = pm + 1;
    }
    const size_t e = FindForwardOrEnd(t, f + 1, U",;.");
    Text inner;
    Text radicand;
    SplitRootNumerator(Slice(t, numeratorStart, f), inner, radicand);
    out.field(RootFractionCode(inner, radicand, Slice(t, f + 1, e)));
    out.type(Slice(t, e, t.size()));
}

void RootOverDenominator(Typist& out, const Text& t) {
    const size_t f = t.find(U'/');
    if (f == npos) {
        RootStep(out, t);
        return;
    }
    if (!(f >= 2 && t[f - 2] == U')')) {
        RootOverDenominatorSigned(out, t, f);
        return;
    }
    // (p ± KK(r))/q
    size_t open = t.find(U'(');
    if (open == npos || open > f) {
        open = 0;
    }
    out.type(t.substr(0, open));
    const size_t e = FindForwardOrEnd(t, f + 1, U",;.");
    const Text numerator = Slice(t, open, f);
    Text inner;
    Text radicand;
    SplitRootNumerator(numerator.empty() ? numerator : numerator.substr(1), inner, radicand);
    out.field(RootFractionCode(inner, radicand, Slice(t, f + 1, e)));
    out.type(Slice(t, e, t.size()));
}

// p/q ± root: the fraction, then the root part from its "±" on.
void MixedStep(Typist& out, const Text& s) {
    const size_t f = s.find(U'/');
    const Text numerator = TypeLead(out, s, f, U" -\u00B1");
    const size_t pm = s.find(kPlusMinus, f + 1);
    if (pm != npos) {
        // The denominator keeps the blank in front of the "±".
        out.field(FractionCode(numerator, Slice(s, f + 1, pm)));
        const Text rest = s.substr(pm);
        if (rest.find(U'/') == npos) {
            RootStep(out, rest);
        } else {
            RootOverDenominatorSigned(out, rest, rest.find(U'/'));
        }
        return;
    }
    // Not the notation's form: keep every character, the root as a field when it is whole.
    const size_t e = FindForwardOrEnd(s, f + 1, U",;.");
    out.field(FractionCode(numerator, Slice(s, f + 1, e)));
    RootStep(out, Slice(s, e, s.size()));
}

void ConvertSegment(Typist& out, const Text& s) {
    const size_t k = s.find(kRoot);
    const size_t f = s.find(U'/');
    if (k == npos && f == npos) {
        out.type(s);
    } else if (k == npos) {
        FractionPass(out, s, U" -\u00B1", U",;.");
    } else if (f == npos) {
        RootStep(out, s);
    } else if (k < f) {
        RootOverDenominator(out, s);
    } else {
        MixedStep(out, s);
    }
}

}  // namespace

void ConvertCardLine(WordApplication& word, std::string_view line) {
    Typist out(word);
    const bool header = line.find(export_texts::kVariant) != std::string_view::npos;
    out.boldItalic(header);
    // The header's stamp is the user's text, not equation notation: typed as it stands.
    if (header) {
        out.type(line);
        return;
    }
    const Text l = DecodeUtf8(line);
    const size_t square = l.find(U"x2");
    if (square == npos) {
        out.type(line);
        return;
    }
    FractionPass(out, l.substr(0, square + 1), U" -", U" x");
    out.raisedTwo();
    FractionPass(out, l.substr(square + 2), U" -", U" x.;");
}

void ConvertAnswers(WordApplication& word, std::string_view answers) {
    Typist out(word);
    const Text t = DecodeUtf8(answers);
    size_t start = 0;
    for (size_t i = 0; i < t.size(); ++i) {
        if (t[i] == U';' || t[i] == U'.') {
            ConvertSegment(out, t.substr(start, i + 1 - start));
            start = i + 1;
        }
    }
    if (start < t.size()) {
        ConvertSegment(out, t.substr(start));
    }
}

void AnswerLines::step(size_t i, std::string_view line) {
    Typist out(m_word);
    if (i == 0 || (m_headerNext && !line.empty())) {
        out.type(line);
        out.type("\r");
    }
    if (!line.empty()) {
        out.boldItalic(false);
        if (!m_headerNext) {
            m_collected += line;
        }
        m_headerNext = false;
        return;
    }
    m_headerNext = true;
    if (!m_collected.empty()) {
        ConvertAnswers(m_word, m_collected);
    }
    m_collected.clear();
    out.type("\r");
    out.type("\r");
    out.boldItalic(true);
}

}  // namespace quad
