// One line of the notation laid out as boxes: raised squares, built-up fractions, radicals.
#pragma once

#include <QFont>
#include <QFontMetricsF>
#include <QGlyphRun>
#include <QList>
#include <QPointF>
#include <QPolygonF>
#include <QRawFont>
#include <QRectF>
#include <QString>
#include <deque>
#include <memory>
#include <string_view>
#include <vector>

#include "notation/notation_read.h"

class QPainter;
class QPaintDevice;

namespace quad {

// A font's metrics on a device, read once: the font engine works each of them out anew.
struct FontMeasures {
    explicit FontMeasures(const QFontMetricsF& fm);
    qreal ascent = 0;
    qreal descent = 0;
    qreal leading = 0;
    qreal lineSpacing = 0;
    qreal height = 0;
    qreal xHeight = 0;
    qreal capHeight = 0;
    qreal lineWidth = 0;
    qreal strikeOutPos = 0;
    qreal averageCharWidth = 0;
};

// What a run of glyphs is within its line, for drawing and for checking the layout.
enum class GlyphRole { Text, Header, Superscript, Numerator, Denominator, Radicand, Variable };

// A text shaped once in one font, kept by the typesetter for every line that shows it.
struct ShapedText {
    QString text;
    QFont font;
    qreal width = 0;
    // The glyphs of each face that draws them (the font's own, or one that stands in for it),
    // positioned from the baseline origin: drawn without shaping again.
    struct Glyphs {
        const QRawFont* face = nullptr;
        QList<quint32> indexes;
        QList<QPointF> positions;
    };
    std::vector<Glyphs> glyphs;
};

// Text drawn at a baseline point; positions are relative to the line's origin, the left end
// of its baseline, y growing downwards as on a page.
struct GlyphRun {
    GlyphRole role = GlyphRole::Text;
    const ShapedText* shaped = nullptr;
    QPointF baseline;
    // Where the glyphs lie: the advance across, the font's ascent and descent up and down.
    QRectF rect;

    const QString& text() const { return shaped->text; }
    const QFont& font() const { return shaped->font; }
};

enum class RuleRole { FractionBar, RadicalSign, Vinculum };

// A stroke: a straight bar, or the radical's hook up to where its vinculum starts.
struct Rule {
    RuleRole role = RuleRole::FractionBar;
    QPolygonF points;
    qreal width = 1;
};

// Room for the runs and places of a great many lines, taken from the system in large pieces and
// given back all at once when the last line kept in it goes: allocating each line's runs on
// their own, and the system's mapping in each page of them on first touch, cost more than laying
// the lines out.
class LineArena {
public:
    LineArena() = default;
    ~LineArena();
    LineArena(const LineArena&) = delete;
    LineArena& operator=(const LineArena&) = delete;
    // bytes of room, aligned for any run; never given back alone.
    void* take(size_t bytes);

private:
    struct Piece {
        void* at;
        size_t size;
        // What of it is given out.
        size_t room;
    };
    std::vector<Piece> m_pieces;
    char* m_next = nullptr;
    size_t m_left = 0;
};

// Allocates in an arena where it has one (and keeps the arena alive), else as std::allocator; a
// copy of a container takes no arena.
template <class T>
struct ArenaAllocator {
    using value_type = T;
    using propagate_on_container_copy_assignment = std::true_type;
    using propagate_on_container_move_assignment = std::true_type;
    using propagate_on_container_swap = std::true_type;

    ArenaAllocator() = default;
    explicit ArenaAllocator(std::shared_ptr<LineArena> a) : arena(std::move(a)) {}
    template <class U>
    ArenaAllocator(const ArenaAllocator<U>& other) : arena(other.arena) {}

    T* allocate(size_t n) {
        return arena ? static_cast<T*>(arena->take(n * sizeof(T))) : std::allocator<T>().allocate(n);
    }
    void deallocate(T* p, size_t n) {
        if (!arena) {
            std::allocator<T>().deallocate(p, n);
        }
    }
    ArenaAllocator select_on_container_copy_construction() const { return {}; }
    template <class U>
    bool operator==(const ArenaAllocator<U>& other) const {
        return arena == other.arena;
    }

    std::shared_ptr<LineArena> arena;
};

using GlyphRuns = std::vector<GlyphRun, ArenaAllocator<GlyphRun>>;

struct LineBox {
    GlyphRuns runs;
    // The typesetter's store of shaped texts, which the runs point into: kept as long as the box.
    std::shared_ptr<const void> store;
    std::vector<Rule> rules;
    qreal width = 0;
    // Above and below the baseline, both positive.
    qreal ascent = 0;
    qreal descent = 0;
    qreal height() const { return ascent + descent; }
};

// Lines, each with its baseline origin.
using PlacedLines = std::vector<std::pair<LineBox, QPointF>, ArenaAllocator<std::pair<LineBox, QPointF>>>;

// Lays lines out in font on device (whose resolution the sizes follow).
class Typesetter {
public:
    Typesetter(const QFont& font, QPaintDevice* device);

    // The pieces of a card's equation line.
    LineBox cardLine(const std::vector<NotationPiece>& line) const;
    // The pieces of answers: roots, fractions and radicals built up.
    LineBox answers(const std::vector<NotationPiece>& answers) const;
    // The pieces of a line of worked solutions: every raised 2, fraction and root built up.
    LineBox solutionLine(const std::vector<NotationPiece>& line) const;
    // Text as it stands, never read as notation, in bold or not, at scale times the font's size.
    LineBox text(std::string_view text, bool bold, qreal scale = 1) const;

    const QFont& font() const { return m_fonts.regular; }
    // The metrics of the text's font.
    const FontMeasures& measures() const;
    QPaintDevice* device() const { return m_device; }
    // text shaped in font, once for every line that shows it.
    const ShapedText& shape(const QFont& font, const QString& text) const;
    // Every text shaped so far, in the order first shaped.
    const std::deque<ShapedText>& shapedTexts() const;
    // The distance between the baselines of two lines.
    qreal lineSpacing() const;
    // The width of a blank.
    qreal spaceWidth() const;

    // line as it stays on a sheet: its runs in the typesetter's arena, exactly their room. The
    // equations of cardLine are kept so already.
    LineBox settled(const LineBox& line) const { return kept(line, true); }
    // No lines yet, to be kept in the typesetter's arena as they are placed on a sheet.
    PlacedLines newLines() const;

    class Shaper;
    // The faces a line is set in: the text's, and the smaller ones of squares and fractions.
    struct Fonts {
        QFont regular;
        QFont bold;
        QFont italic;
        QFont small;
        QFont smallItalic;
        QFont superscript;
    };

private:
    // A copy of a line built in the shaper's room, as small as it can be, keeping the shaped
    // texts alive; its runs in the shaper's arena where inArena.
    LineBox kept(const LineBox& built, bool inArena) const;

    Fonts m_fonts;
    QPaintDevice* m_device;
    // Metrics and shaped texts, kept across lines: the same few texts recur on every card.
    std::shared_ptr<Shaper> m_shaper;
};

// text shaped whole in font on device, the faces that draw it kept in faces (one object for
// each face, so that runs of one face are found as one).
ShapedText ShapeWhole(const QFont& font, const QString& text, QPaintDevice* device, std::deque<QRawFont>& faces);

// Draws lines, each at its origin moved by offset: the glyphs of each face in one run, so that
// a page costs the output a few runs rather than one for every piece of every line.
void DrawLines(QPainter& painter, const PlacedLines& lines, QPointF offset);

}  // namespace quad
