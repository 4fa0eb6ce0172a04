// One line of the notation laid out as boxes: raised squares, built-up fractions, radicals.
#pragma once

#include <QFont>
#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRectF>
#include <QString>
#include <memory>
#include <string_view>
#include <vector>

class QPainter;
class QPaintDevice;

namespace quad {

// What a run of glyphs is within its line, for drawing and for checking the layout.
enum class GlyphRole { Text, Header, Superscript, Numerator, Denominator, Radicand };

// Text drawn at a baseline point; positions are relative to the line's origin, the left end
// of its baseline, y growing downwards as on a page.
struct GlyphRun {
    GlyphRole role = GlyphRole::Text;
    QString text;
    QFont font;
    QPointF baseline;
    // Where the glyphs lie: the advance across, the font's ascent and descent up and down.
    QRectF rect;
    // The shaped glyphs, positioned from the baseline origin: drawn without shaping again.
    QList<QGlyphRun> glyphs;
};

enum class RuleRole { FractionBar, RadicalSign, Vinculum };

// A stroke: a straight bar, or the radical's hook up to where its vinculum starts.
struct Rule {
    RuleRole role = RuleRole::FractionBar;
    QPolygonF points;
    qreal width = 1;
};

struct LineBox {
    std::vector<GlyphRun> runs;
    std::vector<Rule> rules;
    qreal width = 0;
    // Above and below the baseline, both positive.
    qreal ascent = 0;
    qreal descent = 0;
    qreal height() const { return ascent + descent; }
};

// Lays lines out in font on device (whose resolution the sizes follow).
class Typesetter {
public:
    Typesetter(const QFont& font, QPaintDevice* device);

    // A card line (x² as "x^" or as the pane's "x2"); a header line is bold text as it stands.
    LineBox cardLine(std::string_view line) const;
    // Answers of the notation: roots, fractions and radicals built up.
    LineBox answers(std::string_view answers) const;
    // A line of worked solutions: a card's header bold as it stands, any other line with every
    // raised 2, fraction and root built up.
    LineBox solutionLine(std::string_view line) const;
    // Text as it stands, never read as notation, in bold or not.
    LineBox text(std::string_view text, bool bold) const;

    const QFont& font() const { return m_font; }
    QPaintDevice* device() const { return m_device; }
    // The distance between the baselines of two lines.
    qreal lineSpacing() const;

    class Shaper;

private:
    QFont m_font;
    QFont m_bold;
    QFont m_small;
    QPaintDevice* m_device;
    // Metrics and shaped texts, kept across lines: the same few texts recur on every card.
    std::shared_ptr<Shaper> m_shaper;
};

// Draws box with its origin (left end of the baseline) at origin.
void DrawLine(QPainter& painter, const LineBox& box, QPointF origin);

}  // namespace quad
