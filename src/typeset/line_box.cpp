// One line of the notation laid out as boxes: raised squares, built-up fractions, radicals.
#include "typeset/line_box.h"

#include <sys/mman.h>

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPen>
#include <QRawFont>
#include <QTextLayout>
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <deque>

#include "notation/notation.h"
#include "notation/notation_read.h"

namespace quad {

namespace {

using Kind = NotationPiece::Kind;

constexpr char16_t kMinus = u'\u2212';
constexpr char16_t kPlusMinusSign = u'\u00b1';
// The "²" the worked solutions write in "k² - ac".
constexpr char16_t kSuperscriptTwo = u'\u00b2';
// Raised squares, fractions and the radicands inside them are set this much smaller.
constexpr qreal kSmallScale = 0.8;

// Notation text as it is typeset: a real minus sign for every hyphen.
QString MathText(std::string_view text) {
    QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
    s.replace(QLatin1Char('-'), QChar(kMinus));
    return s;
}

QFont Scaled(const QFont& font, qreal scale) {
    QFont small(font);
    small.setPointSizeF(font.pointSizeF() * scale);
    return small;
}

}  // namespace

// The metrics of each font in use, and each text shaped once per font.
class Typesetter::Shaper {
public:
    explicit Shaper(QPaintDevice* device) : m_device(device) {}

    const FontMeasures& metrics(const QFont& font) { return face(font).metrics; }
    const std::deque<ShapedText>& texts() const { return m_texts; }

    // An empty box to build a line in: its room kept from line to line, so that a line is built
    // without growing its vectors again and again.
    LineBox& scratch() {
        m_scratch.runs.clear();
        m_scratch.rules.clear();
        m_scratch.width = 0;
        m_scratch.ascent = 0;
        m_scratch.descent = 0;
        return m_scratch;
    }

    // Where the lines that stay on a sheet are kept.
    const std::shared_ptr<LineArena>& arena() const { return m_arena; }

    const ShapedText& shape(const QFont& font, const QString& text) {
        Face& f = face(font);
        const auto found = f.shapes.constFind(text);
        if (found != f.shapes.constEnd()) {
            return **found;
        }
        ShapedText* composed = text.size() > 2 ? compose(font, text) : nullptr;
        ShapedText& shaped = composed != nullptr ? *composed : m_texts.emplace_back(ShapeWhole(font, text, m_device, m_rawFaces));
        f.shapes.insert(text, &shaped);
        return shaped;
    }

private:
    struct Face {
        QFont font;
        FontMeasures metrics;
        QHash<QString, const ShapedText*> shapes;
        // Each character shaped alone, and the kerning of each pair of characters that meet
        // where texts are put together, by the characters' codes.
        QHash<char16_t, const ShapedText*> chars;
        QHash<quint32, qreal> kerning;
    };
    Face& face(const QFont& font) {
        // The typesetter's own fonts are found as copies of themselves, without comparing every
        // attribute of every font.
        for (Face& f : m_faces) {
            if (f.font.isCopyOf(font)) {
                return f;
            }
        }
        for (Face& f : m_faces) {
            if (f.font == font) {
                return f;
            }
        }
        m_faces.push_back(Face{font, FontMeasures(QFontMetricsF(font, m_device)), {}, {}, {}});
        return m_faces.back();
    }
    // A text put together from the shapes of its words and of each digit, sign and blank, kerned
    // in pairs where they meet, each shaped once: the numbers change from card to card and page
    // to page, the words recur. The faces set these one after another, kerned in pairs, with no
    // ligature or wider context across a word's ends (a test holds the sheets' face to that).
    // Null for a text of one word, or of a script or marks where that does not hold: shaped whole.
    ShapedText* compose(const QFont& font, const QString& text) {
        for (const QChar c : text) {
            // Latin, Greek and Cyrillic letters and the common signs; no marks.
            if ((c.unicode() >= 0x0590 && !Composable(c)) || c.isMark()) {
                return nullptr;
            }
        }
        Face& f = face(font);
        ShapedText::Glyphs glyphs;
        glyphs.indexes.reserve(text.size());
        glyphs.positions.reserve(text.size());
        qreal x = 0;
        for (qsizetype i = 0; i < text.size();) {
            qsizetype end = i + 1;
            if (!Composable(text[i])) {
                while (end < text.size() && !Composable(text[end])) {
                    ++end;
                }
            }
            if (i == 0 && end == text.size()) {
                return nullptr;
            }
            const ShapedText& unit = end == i + 1 ? single(f, text[i]) : shape(font, text.mid(i, end - i));
            if (unit.glyphs.size() != 1 || (glyphs.face != nullptr && glyphs.face != unit.glyphs[0].face)) {
                return nullptr;
            }
            if (i > 0) {
                x += kerning(f, text[i - 1], text[i]);
            }
            glyphs.face = unit.glyphs[0].face;
            glyphs.indexes.append(unit.glyphs[0].indexes);
            for (const QPointF& p : unit.glyphs[0].positions) {
                glyphs.positions.append(p + QPointF(x, 0));
            }
            x += unit.width;
            i = end;
        }
        ShapedText& shaped = m_texts.emplace_back();
        shaped.text = text;
        shaped.font = font;
        shaped.width = x;
        shaped.glyphs.push_back(std::move(glyphs));
        return &shaped;
    }

    // The digits, signs and blanks of the notation, which texts are put together from.
    static bool Composable(QChar c) {
        const char16_t u = c.unicode();
        return (u >= u'0' && u <= u'9') || u == u' ' || u == u',' || u == u'.' || u == u';' || u == u'(' ||
               u == u')' || u == u'+' || u == u'=' || u == kMinus || u == kPlusMinusSign;
    }
    const ShapedText& single(Face& f, QChar c) {
        const auto found = f.chars.constFind(c.unicode());
        if (found != f.chars.constEnd()) {
            return **found;
        }
        const ShapedText& shaped = shape(f.font, QString(c));
        f.chars.insert(c.unicode(), &shaped);
        return shaped;
    }
    qreal kerning(Face& f, QChar a, QChar b) {
        const quint32 key = (static_cast<quint32>(a.unicode()) << 16) | b.unicode();
        const auto found = f.kerning.constFind(key);
        if (found != f.kerning.constEnd()) {
            return *found;
        }
        const QChar pair[2] = {a, b};
        const qreal k = shape(f.font, QString(pair, 2)).width - single(f, a).width - single(f, b).width;
        f.kerning.insert(key, k);
        return k;
    }

    QPaintDevice* m_device;
    LineBox m_scratch;
    std::shared_ptr<LineArena> m_arena = std::make_shared<LineArena>();
    std::deque<Face> m_faces;
    std::deque<ShapedText> m_texts;
    std::deque<QRawFont> m_rawFaces;
};

LineArena::~LineArena() {
    for (const Piece& piece : m_pieces) {
        munmap(piece.at, piece.size);
    }
}

void* LineArena::take(size_t bytes) {
    constexpr size_t kAlign = alignof(std::max_align_t);
    bytes = (bytes + kAlign - 1) / kAlign * kAlign;
    if (bytes > m_left) {
        // Pieces twice as large each time: the first small, for a sheet of a few cards; the
        // others in whole huge pages of the system where it has them, each mapped in at one
        // fault instead of one for every few lines.
        constexpr size_t kFirst = size_t{64} << 10;
        constexpr size_t kHuge = size_t{2} << 20;
        constexpr size_t kLargest = size_t{16} << 20;
        const size_t last = m_pieces.empty() ? 0 : m_pieces.back().room;
        size_t size = last == 0 ? kFirst : std::min(std::max(last * 2, kHuge), kLargest);
        size = std::max(size, (bytes + kHuge - 1) / kHuge * kHuge);
        // A huge page must start on its own boundary: mapped a huge page more, and started there.
        const size_t mapped = size >= kHuge ? size + kHuge : size;
        void* at = mmap(nullptr, mapped, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (at == MAP_FAILED) {
            throw std::bad_alloc();
        }
        m_pieces.push_back(Piece{at, mapped, size});
        char* start = static_cast<char*>(at);
        if (size >= kHuge) {
            start += (kHuge - reinterpret_cast<uintptr_t>(start) % kHuge) % kHuge;
            madvise(start, size, MADV_HUGEPAGE);
        }
        m_next = start;
        m_left = size;
    }
    void* at = m_next;
    m_next += bytes;
    m_left -= bytes;
    return at;
}

FontMeasures::FontMeasures(const QFontMetricsF& fm)
    : ascent(fm.ascent()),
      descent(fm.descent()),
      leading(fm.leading()),
      lineSpacing(fm.lineSpacing()),
      height(fm.height()),
      xHeight(fm.xHeight()),
      capHeight(fm.capHeight()),
      lineWidth(fm.lineWidth()),
      strikeOutPos(fm.strikeOutPos()),
      averageCharWidth(fm.averageCharWidth()) {}

ShapedText ShapeWhole(const QFont& font, const QString& text, QPaintDevice* device, std::deque<QRawFont>& faces) {
    QTextLayout layout(text, font, device);
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    ShapedText shaped;
    shaped.text = text;
    shaped.font = font;
    shaped.width = QFontMetricsF(font, device).horizontalAdvance(text);
    // Glyph positions are given from the layout's top; they are kept from the baseline.
    for (const QGlyphRun& run : layout.glyphRuns()) {
        ShapedText::Glyphs glyphs;
        // One object for each face that draws glyphs, so that runs of one face are found as one.
        const QRawFont raw = run.rawFont();
        auto known = std::find(faces.begin(), faces.end(), raw);
        glyphs.face = known != faces.end() ? &*known : &faces.emplace_back(raw);
        glyphs.indexes = run.glyphIndexes();
        glyphs.positions = run.positions();
        for (QPointF& p : glyphs.positions) {
            p.ry() -= line.ascent();
        }
        shaped.glyphs.push_back(std::move(glyphs));
    }
    return shaped;
}

namespace {

using Shaper = Typesetter::Shaper;
using Fonts = Typesetter::Fonts;

bool IsOperand(QChar c) {
    // isNumber: the "²" of "k²" and the "₁" of "D₁" end a term as a digit does.
    return c.isNumber() || c.isLetter() || c == QLatin1Char(')') || c == QLatin1Char(',');
}

// The letters of mathematics: x, and a, b, c, k, D of the worked solutions. The words of the
// notation are Russian, so a Latin letter is always a quantity.
bool IsLatinLetter(QChar c) {
    return (c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z'));
}

// A line number of the notation, "3) ", that opens a line: set as text, never as a term.
qsizetype LineNumberLength(const QString& s) {
    qsizetype i = 0;
    while (i < s.size() && s[i].isDigit()) {
        ++i;
    }
    return i > 0 && i + 1 < s.size() && s[i] == QLatin1Char(')') && s[i + 1] == QLatin1Char(' ') ? i + 2 : 0;
}

class Builder {
public:
    Builder(const Fonts& fonts, Shaper& shaper) : m_fonts(fonts), m_shaper(shaper) {}

    // A run of text at the pen, its baseline shift above (negative) or below the line's. A
    // tight run of digits and signs (inside fractions and roots) claims the height of its
    // capitals only, so that built-up lines stay close to the others.
    void text(LineBox& box, const QString& s, const QFont& font, GlyphRole role, qreal shift = 0,
              bool tight = false) const {
        if (s.isEmpty()) {
            return;
        }
        const FontMeasures& fm = m_shaper.metrics(font);
        const ShapedText& shaped = m_shaper.shape(font, s);
        const qreal w = shaped.width;
        const qreal ascent = tight ? fm.capHeight : fm.ascent;
        const qreal descent = tight ? 0.1 * fm.xHeight : fm.descent;
        box.runs.push_back(GlyphRun{.role = role,
                                    .shaped = &shaped,
                                    .baseline = QPointF(box.width, shift),
                                    .rect = QRectF(box.width, shift - ascent, w, ascent + descent)});
        box.width += w;
        box.ascent = std::max(box.ascent, ascent - shift);
        box.descent = std::max(box.descent, descent + shift);
    }

    // Mathematics as a textbook sets it: every letter of a quantity in italic, digits and signs
    // upright, "²" raised as every square is, a minus or "±" that stands for a sign (at the start,
    // after "=", "(", "±" or "; ") tight against what follows, binary operators and "=" between
    // blanks as written.
    void math(LineBox& box, QString s, bool small, GlyphRole role, bool tight = false) {
        const QFont& upright = small ? m_fonts.small : m_fonts.regular;
        const QFont& italic = small ? m_fonts.smallItalic : m_fonts.italic;
        QString run;
        run.reserve(s.size());
        const auto flush = [&] {
            text(box, run, upright, role, 0, tight);
            run.resize(0);
        };
        for (qsizetype i = 0; i < s.size(); ++i) {
            const QChar c = s[i];
            if (IsLatinLetter(c)) {
                flush();
                text(box, QString(c), italic, GlyphRole::Variable, 0, tight);
                m_operand = true;
                continue;
            }
            if (c == QChar(kSuperscriptTwo) && !small) {
                flush();
                raisedTwo(box);
                m_operand = true;
                continue;
            }
            run += c;
            if ((c == QChar(kMinus) || c == QChar(kPlusMinusSign)) && !m_operand) {
                while (i + 1 < s.size() && s[i + 1] == QLatin1Char(' ')) {
                    ++i;
                }
            }
            if (c != QLatin1Char(' ')) {
                m_operand = IsOperand(c);
            }
        }
        flush();
    }

    // Puts sub into box at the pen, its baseline moved by shift; runs of plain text take role.
    static void place(LineBox& box, const LineBox& sub, qreal dx, qreal shift, GlyphRole role) {
        const QPointF offset(box.width + dx, shift);
        for (GlyphRun run : sub.runs) {
            run.baseline += offset;
            run.rect.translate(offset);
            if (run.role == GlyphRole::Text) {
                run.role = role;
            }
            box.runs.push_back(std::move(run));
        }
        for (Rule rule : sub.rules) {
            rule.points.translate(offset);
            box.rules.push_back(std::move(rule));
        }
        box.ascent = std::max(box.ascent, sub.ascent - shift);
        box.descent = std::max(box.descent, sub.descent + shift);
    }

    void raisedTwo(LineBox& box) const {
        const FontMeasures& fm = m_shaper.metrics(m_fonts.regular);
        // The italic x leans over its right edge: the exponent starts a little further on.
        box.width += 0.06 * fm.xHeight;
        text(box, QStringLiteral("2"), m_fonts.superscript, GlyphRole::Superscript, -0.42 * fm.ascent);
    }

    // √radicand in font: a hook, a stroke up to the top and a vinculum over the radicand.
    void root(LineBox& box, const QString& radicand, bool small) {
        const QFont& font = small ? m_fonts.small : m_fonts.regular;
        const FontMeasures& fm = m_shaper.metrics(font);
        LineBox inner;
        // A fraction under the root is built up like every other: √(19/8).
        if (const qsizetype bar = radicand.indexOf(QLatin1Char('/')); bar > 0 && !small) {
            const LineBox numerator = smallMath(radicand.left(bar));
            const LineBox denominator = smallMath(radicand.mid(bar + 1));
            fraction(inner, numerator, denominator);
        } else {
            math(inner, radicand, small, GlyphRole::Radicand, true);
        }
        const qreal s = fm.xHeight;
        const qreal t = std::max<qreal>(fm.lineWidth, 1);
        const qreal pad = 0.12 * s;
        const qreal top = -inner.ascent - 2 * t;
        const qreal x = box.width;
        const qreal signWidth = 1.0 * s;
        Rule sign;
        sign.role = RuleRole::RadicalSign;
        sign.width = t;
        sign.points << QPointF(x + 0.05 * s, -0.45 * s) << QPointF(x + 0.25 * s, -0.58 * s)
                    << QPointF(x + 0.55 * s, fm.descent * 0.6) << QPointF(x + signWidth, top);
        Rule vinculum;
        vinculum.role = RuleRole::Vinculum;
        vinculum.width = t;
        vinculum.points << QPointF(x + signWidth, top) << QPointF(x + signWidth + inner.width + 2 * pad, top);
        box.rules.push_back(std::move(sign));
        box.rules.push_back(std::move(vinculum));
        place(box, inner, signWidth + pad, 0, GlyphRole::Radicand);
        box.width += signWidth + inner.width + 2 * pad;
        box.ascent = std::max(box.ascent, -top + t);
        box.descent = std::max(box.descent, fm.descent);
        m_operand = true;
    }

    // numerator over denominator, centred on the bar at the height of the minus sign.
    void fraction(LineBox& box, const LineBox& numerator, const LineBox& denominator) {
        const FontMeasures& fm = m_shaper.metrics(m_fonts.regular);
        const qreal t = std::max<qreal>(fm.lineWidth, 1);
        const qreal pad = 0.08 * fm.xHeight;
        const qreal gap = 0.15 * fm.xHeight + t / 2;
        const qreal bar = -fm.strikeOutPos;
        const qreal w = std::max(numerator.width, denominator.width) + 2 * pad;
        // A little room on either side, so that the bar never runs into a neighbouring x.
        const qreal margin = 0.08 * fm.xHeight;
        box.width += margin;
        const qreal x = box.width;
        Rule rule;
        rule.role = RuleRole::FractionBar;
        rule.width = t;
        rule.points << QPointF(x, bar) << QPointF(x + w, bar);
        box.rules.push_back(std::move(rule));
        place(box, numerator, (w - numerator.width) / 2, bar - gap - numerator.descent, GlyphRole::Numerator);
        place(box, denominator, (w - denominator.width) / 2, bar + gap + denominator.ascent,
              GlyphRole::Denominator);
        box.width += w + margin;
        m_operand = true;
    }

    // A numerator or denominator: a term of its own, its minus a sign.
    LineBox smallMath(const QString& s) {
        const bool operand = m_operand;
        m_operand = false;
        LineBox sub;
        math(sub, s, true, GlyphRole::Text, true);
        m_operand = operand;
        return sub;
    }

    // The pieces of a read line, in order.
    void pieces(LineBox& box, const std::vector<NotationPiece>& read) {
        m_operand = false;
        for (size_t i = 0; i < read.size(); ++i) {
            const NotationPiece& p = read[i];
            switch (p.kind) {
                case Kind::Text: {
                    QString s = MathText(p.text);
                    if (i == 0) {
                        const qsizetype number = LineNumberLength(s);
                        text(box, s.left(number), m_fonts.regular, GlyphRole::Text);
                        s.remove(0, number);
                    }
                    // A whole number stands against the fraction or root that follows it.
                    const bool builtUpNext = i + 1 < read.size() && read[i + 1].kind != Kind::Text &&
                                             read[i + 1].kind != Kind::RaisedTwo;
                    if (builtUpNext && s.size() >= 2 && s.back() == QLatin1Char(' ') &&
                        s[s.size() - 2].isDigit()) {
                        s.chop(1);
                        math(box, s, false, GlyphRole::Text);
                        box.width += 0.1 * m_shaper.metrics(m_fonts.regular).xHeight;
                    } else {
                        math(box, s, false, GlyphRole::Text);
                    }
                    break;
                }
                case Kind::RaisedTwo:
                    raisedTwo(box);
                    break;
                case Kind::Fraction: {
                    const LineBox numerator = smallMath(MathText(p.text).trimmed());
                    const LineBox denominator = smallMath(MathText(p.denominator).trimmed());
                    fraction(box, numerator, denominator);
                    if (!p.denominator.empty() && p.denominator.back() == ' ') {
                        text(box, QStringLiteral(" "), m_fonts.regular, GlyphRole::Text);
                    }
                    break;
                }
                case Kind::Root:
                    root(box, MathText(p.radicand), false);
                    break;
                case Kind::RootFraction: {
                    // A factor stands directly against its root; "3 ± " keeps its blank.
                    QString inner = MathText(p.text).trimmed();
                    if (!inner.isEmpty() && !inner.back().isDigit()) {
                        inner += QLatin1Char(' ');
                    }
                    const bool operand = m_operand;
                    m_operand = false;
                    LineBox numerator;
                    math(numerator, inner, true, GlyphRole::Text, true);
                    root(numerator, MathText(p.radicand), true);
                    const LineBox denominator = smallMath(MathText(p.denominator).trimmed());
                    m_operand = operand;
                    fraction(box, numerator, denominator);
                    break;
                }
            }
        }
    }

private:
    const Fonts& m_fonts;
    Shaper& m_shaper;
    // Whether the last thing set was a term, so that a minus after it is an operator.
    bool m_operand = false;
};

}  // namespace

Typesetter::Typesetter(const QFont& font, QPaintDevice* device)
    : m_device(device), m_shaper(std::make_shared<Shaper>(device)) {
    m_fonts.regular = font;
    m_fonts.bold = font;
    m_fonts.bold.setBold(true);
    m_fonts.italic = font;
    m_fonts.italic.setItalic(true);
    m_fonts.small = Scaled(font, kSmallScale);
    m_fonts.smallItalic = Scaled(m_fonts.italic, kSmallScale);
    m_fonts.superscript = Scaled(font, 0.7);
}

const FontMeasures& Typesetter::measures() const { return m_shaper->metrics(m_fonts.regular); }

const std::deque<ShapedText>& Typesetter::shapedTexts() const { return m_shaper->texts(); }

const ShapedText& Typesetter::shape(const QFont& font, const QString& text) const {
    return m_shaper->shape(font, text);
}

qreal Typesetter::lineSpacing() const { return m_shaper->metrics(m_fonts.regular).lineSpacing; }

qreal Typesetter::spaceWidth() const { return m_shaper->shape(m_fonts.regular, QStringLiteral(" ")).width; }

LineBox Typesetter::kept(const LineBox& built, bool inArena) const {
    // Exactly the room the line takes: a sheet holds a great many of them.
    LineBox box;
    if (inArena) {
        box.runs = GlyphRuns(ArenaAllocator<GlyphRun>(m_shaper->arena()));
    }
    box.runs.reserve(built.runs.size());
    box.runs.assign(built.runs.begin(), built.runs.end());
    box.rules.reserve(built.rules.size());
    box.rules.assign(built.rules.begin(), built.rules.end());
    box.store = m_shaper;
    box.width = built.width;
    box.ascent = built.ascent;
    box.descent = built.descent;
    return box;
}

PlacedLines Typesetter::newLines() const {
    return PlacedLines(ArenaAllocator<std::pair<LineBox, QPointF>>(m_shaper->arena()));
}

LineBox Typesetter::cardLine(const std::vector<NotationPiece>& line) const {
    LineBox& box = m_shaper->scratch();
    Builder(m_fonts, *m_shaper).pieces(box, line);
    // The cards' equations are most of what a sheet holds, and they go on it whole.
    return kept(box, true);
}

LineBox Typesetter::answers(const std::vector<NotationPiece>& answers) const {
    LineBox& box = m_shaper->scratch();
    Builder(m_fonts, *m_shaper).pieces(box, answers);
    return kept(box, false);
}

LineBox Typesetter::solutionLine(const std::vector<NotationPiece>& line) const {
    LineBox& box = m_shaper->scratch();
    Builder(m_fonts, *m_shaper).pieces(box, line);
    return kept(box, false);
}

LineBox Typesetter::text(std::string_view text, bool bold, qreal scale) const {
    LineBox& box = m_shaper->scratch();
    const QFont& font = bold ? m_fonts.bold : m_fonts.regular;
    Builder(m_fonts, *m_shaper)
        .text(box, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
              scale == 1 ? font : Scaled(font, scale), bold ? GlyphRole::Header : GlyphRole::Text);
    return kept(box, false);
}

namespace {

// Every change of pen is a change of state in the output: only when the width changes.
void DrawRules(QPainter& painter, const LineBox& box, QPointF origin) {
    for (const Rule& rule : box.rules) {
        if (painter.pen().widthF() != rule.width || painter.pen().capStyle() != Qt::FlatCap) {
            QPen pen(painter.pen());
            pen.setWidthF(rule.width);
            pen.setCapStyle(Qt::FlatCap);
            pen.setJoinStyle(Qt::MiterJoin);
            painter.setPen(pen);
        }
        painter.drawPolyline(rule.points.translated(origin));
    }
}

}  // namespace

void DrawLines(QPainter& painter, const PlacedLines& lines, QPointF offset) {
    struct Batch {
        const QRawFont* face;
        QList<quint32> indexes;
        QList<QPointF> positions;
    };
    std::vector<Batch> batches;
    for (const auto& [box, origin] : lines) {
        for (const GlyphRun& run : box.runs) {
            const QPointF at = offset + origin + run.baseline;
            for (const ShapedText::Glyphs& glyphs : run.shaped->glyphs) {
                auto batch = std::find_if(batches.begin(), batches.end(),
                                          [&](const Batch& b) { return b.face == glyphs.face; });
                if (batch == batches.end()) {
                    batch = batches.insert(batches.end(), Batch{glyphs.face, {}, {}});
                }
                batch->indexes.append(glyphs.indexes);
                for (const QPointF& p : glyphs.positions) {
                    batch->positions.append(p + at);
                }
            }
        }
    }
    for (const Batch& batch : batches) {
        QGlyphRun run;
        run.setRawFont(*batch.face);
        run.setGlyphIndexes(batch.indexes);
        run.setPositions(batch.positions);
        painter.drawGlyphRun(QPointF(0, 0), run);
    }
    for (const auto& [box, origin] : lines) {
        DrawRules(painter, box, offset + origin);
    }
}

}  // namespace quad
