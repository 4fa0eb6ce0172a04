// One line of the notation laid out as boxes: raised squares, built-up fractions, radicals.
#include "typeset/line_box.h"

#include <QFontMetricsF>
#include <QHash>
#include <QPainter>
#include <QPen>
#include <QTextLayout>
#include <algorithm>
#include <deque>

#include "gen/notation.h"
#include "gen/notation_read.h"

namespace quad {

namespace {

using Kind = NotationPiece::Kind;

constexpr char16_t kMinus = u'\u2212';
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

    struct Shaped {
        qreal width = 0;
        QList<QGlyphRun> glyphs;
    };

    const QFontMetricsF& metrics(const QFont& font) { return face(font).metrics; }

    const Shaped& shape(const QFont& font, const QString& text) {
        Face& f = face(font);
        const auto found = f.shapes.constFind(text);
        if (found != f.shapes.constEnd()) {
            return *found;
        }
        QTextLayout layout(text, font, m_device);
        layout.beginLayout();
        const QTextLine line = layout.createLine();
        layout.endLayout();
        Shaped shaped;
        shaped.width = f.metrics.horizontalAdvance(text);
        // Glyph positions are given from the layout's top; they are kept from the baseline.
        for (QGlyphRun run : layout.glyphRuns()) {
            QList<QPointF> positions = run.positions();
            for (QPointF& p : positions) {
                p.ry() -= line.ascent();
            }
            run.setPositions(positions);
            shaped.glyphs.push_back(std::move(run));
        }
        return *f.shapes.insert(text, std::move(shaped));
    }

private:
    struct Face {
        QFont font;
        QFontMetricsF metrics;
        QHash<QString, Shaped> shapes;
    };
    Face& face(const QFont& font) {
        for (Face& f : m_faces) {
            if (f.font == font) {
                return f;
            }
        }
        m_faces.push_back(Face{font, QFontMetricsF(font, m_device), {}});
        return m_faces.back();
    }

    QPaintDevice* m_device;
    std::deque<Face> m_faces;
};

namespace {

using Shaper = Typesetter::Shaper;

class Builder {
public:
    Builder(const QFont& font, const QFont& small, Shaper& shaper)
        : m_font(font), m_small(small), m_superscript(Scaled(font, 0.7)), m_shaper(shaper) {}

    // A run of text at the pen, its baseline shift above (negative) or below the line's. A
    // tight run of digits and signs (inside fractions and roots) claims the height of its
    // capitals only, so that built-up lines stay close to the others.
    void text(LineBox& box, const QString& s, const QFont& font, GlyphRole role, qreal shift = 0,
              bool tight = false) const {
        if (s.isEmpty()) {
            return;
        }
        const QFontMetricsF& fm = m_shaper.metrics(font);
        const Shaper::Shaped& shaped = m_shaper.shape(font, s);
        const qreal w = shaped.width;
        const qreal ascent = tight ? fm.capHeight() : fm.ascent();
        const qreal descent = tight ? 0.1 * fm.xHeight() : fm.descent();
        GlyphRun run;
        run.role = role;
        run.text = s;
        run.font = font;
        run.baseline = QPointF(box.width, shift);
        run.rect = QRectF(box.width, shift - ascent, w, ascent + descent);
        run.glyphs = shaped.glyphs;
        box.runs.push_back(std::move(run));
        box.width += w;
        box.ascent = std::max(box.ascent, ascent - shift);
        box.descent = std::max(box.descent, descent + shift);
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
        const QFontMetricsF& fm = m_shaper.metrics(m_font);
        text(box, QStringLiteral("2"), m_superscript, GlyphRole::Superscript, -0.42 * fm.ascent());
    }

    // √radicand in font: a hook, a stroke up to the top and a vinculum over the radicand.
    void root(LineBox& box, const QString& radicand, const QFont& font) const {
        const QFontMetricsF& fm = m_shaper.metrics(font);
        LineBox inner;
        text(inner, radicand, font, GlyphRole::Radicand, 0, true);
        const qreal s = fm.xHeight();
        const qreal t = std::max<qreal>(fm.lineWidth(), 1);
        const qreal pad = 0.12 * s;
        const qreal top = -inner.ascent - 2 * t;
        const qreal x = box.width;
        const qreal signWidth = 1.0 * s;
        Rule sign;
        sign.role = RuleRole::RadicalSign;
        sign.width = t;
        sign.points << QPointF(x + 0.05 * s, -0.45 * s) << QPointF(x + 0.25 * s, -0.58 * s)
                    << QPointF(x + 0.55 * s, fm.descent() * 0.6) << QPointF(x + signWidth, top);
        Rule vinculum;
        vinculum.role = RuleRole::Vinculum;
        vinculum.width = t;
        vinculum.points << QPointF(x + signWidth, top) << QPointF(x + signWidth + inner.width + 2 * pad, top);
        box.rules.push_back(std::move(sign));
        box.rules.push_back(std::move(vinculum));
        place(box, inner, signWidth + pad, 0, GlyphRole::Radicand);
        box.width += signWidth + inner.width + 2 * pad;
        box.ascent = std::max(box.ascent, -top + t);
        box.descent = std::max(box.descent, fm.descent());
    }

    // numerator over denominator, centred on the bar at the height of the minus sign.
    void fraction(LineBox& box, const LineBox& numerator, const LineBox& denominator) const {
        const QFontMetricsF& fm = m_shaper.metrics(m_font);
        const qreal t = std::max<qreal>(fm.lineWidth(), 1);
        const qreal pad = 0.08 * fm.xHeight();
        const qreal gap = 0.12 * fm.xHeight() + t / 2;
        const qreal bar = -fm.strikeOutPos();
        const qreal w = std::max(numerator.width, denominator.width) + 2 * pad;
        const qreal x = box.width;
        Rule rule;
        rule.role = RuleRole::FractionBar;
        rule.width = t;
        rule.points << QPointF(x, bar) << QPointF(x + w, bar);
        box.rules.push_back(std::move(rule));
        place(box, numerator, (w - numerator.width) / 2, bar - gap - numerator.descent, GlyphRole::Numerator);
        place(box, denominator, (w - denominator.width) / 2, bar + gap + denominator.ascent,
              GlyphRole::Denominator);
        box.width += w;
    }

    LineBox smallText(const QString& s) const {
        LineBox sub;
        text(sub, s, m_small, GlyphRole::Text, 0, true);
        return sub;
    }

    // The pieces of a read line, in order.
    void pieces(LineBox& box, const std::vector<NotationPiece>& read, bool answers) const {
        for (size_t i = 0; i < read.size(); ++i) {
            const NotationPiece& p = read[i];
            switch (p.kind) {
                case Kind::Text: {
                    QString s = MathText(p.text);
                    // In answers a minus belongs to its number, also to a fraction behind it.
                    const bool fractionNext = i + 1 < read.size() && read[i + 1].kind == Kind::Fraction;
                    if (answers && fractionNext && s.endsWith(QString(kMinus) + QLatin1Char(' '))) {
                        s.chop(1);
                    }
                    text(box, s, m_font, GlyphRole::Text);
                    break;
                }
                case Kind::RaisedTwo:
                    raisedTwo(box);
                    break;
                case Kind::Fraction:
                    fraction(box, smallText(MathText(p.text).trimmed()),
                             smallText(MathText(p.denominator).trimmed()));
                    if (!p.denominator.empty() && p.denominator.back() == ' ') {
                        text(box, QStringLiteral(" "), m_font, GlyphRole::Text);
                    }
                    break;
                case Kind::Root:
                    root(box, MathText(p.radicand), m_font);
                    break;
                case Kind::RootFraction: {
                    // A factor stands directly against its root; "3 ± " keeps its blank.
                    QString inner = MathText(p.text).trimmed();
                    if (!inner.isEmpty() && !inner.back().isDigit()) {
                        inner += QLatin1Char(' ');
                    }
                    LineBox numerator = smallText(inner);
                    root(numerator, MathText(p.radicand), m_small);
                    fraction(box, numerator, smallText(MathText(p.denominator).trimmed()));
                    break;
                }
            }
        }
    }

private:
    QFont m_font;
    QFont m_small;
    QFont m_superscript;
    Shaper& m_shaper;
};

}  // namespace

Typesetter::Typesetter(const QFont& font, QPaintDevice* device)
    : m_font(font),
      m_bold(font),
      m_small(Scaled(font, kSmallScale)),
      m_device(device),
      m_shaper(std::make_shared<Shaper>(device)) {
    m_bold.setBold(true);
}

qreal Typesetter::lineSpacing() const { return m_shaper->metrics(m_font).lineSpacing(); }

LineBox Typesetter::cardLine(std::string_view line) const {
    const ReadCardLine read = ReadCardNotation(line);
    if (read.header) {
        return text(line, true);
    }
    LineBox box;
    Builder(m_font, m_small, *m_shaper).pieces(box, read.pieces, false);
    return box;
}

LineBox Typesetter::answers(std::string_view answers) const {
    LineBox box;
    Builder(m_font, m_small, *m_shaper).pieces(box, ReadAnswerNotation(answers), true);
    return box;
}

LineBox Typesetter::solutionLine(std::string_view line) const {
    if (line.find(kVariantWord) != std::string_view::npos) {
        return text(line, true);
    }
    LineBox box;
    Builder(m_font, m_small, *m_shaper).pieces(box, ReadSolutionNotation(line), false);
    return box;
}

LineBox Typesetter::text(std::string_view text, bool bold) const {
    LineBox box;
    Builder(m_font, m_small, *m_shaper)
        .text(box, QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())),
              bold ? m_bold : m_font, bold ? GlyphRole::Header : GlyphRole::Text);
    return box;
}

void DrawLine(QPainter& painter, const LineBox& box, QPointF origin) {
    for (const GlyphRun& run : box.runs) {
        if (run.glyphs.isEmpty()) {
            painter.setFont(run.font);
            painter.drawText(origin + run.baseline, run.text);
        }
        for (const QGlyphRun& glyphs : run.glyphs) {
            painter.drawGlyphRun(origin + run.baseline, glyphs);
        }
    }
    // Every change of pen is a change of state in the output: only when the width changes.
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

}  // namespace quad
