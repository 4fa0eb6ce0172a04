// Sheets of cards in equal frames to cut apart, and sheets of answers in whole blocks.
#pragma once

#include <QFont>
#include <QPen>
#include <QRectF>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "model/document_format.h"
#include "notation/notation.h"
#include "notation/notation_read.h"
#include "typeset/line_box.h"
#include "model/run_facts.h"

class QPagedPaintDevice;
class QPainter;

namespace quad {

// One card, or one card's answers: the header line and the pieces of the lines below it (the
// numbered equations, or each equation's answer without its number).
struct SheetBlock {
    std::string header;
    std::vector<std::vector<NotationPiece>> lines;
};

SheetBlock SheetBlockOf(const Card& card, PaneKind pane);

// A card's header alone, or an equation's worked solution: the numbered equation, its work and
// its answer below.
struct SolutionBlock {
    Formula header;
    std::vector<Formula> lines;
};

// A card's worked solutions: a block of its header alone, then a block an equation.
std::vector<SolutionBlock> SolutionBlocksOf(const Card& card);

// A block placed on a page: its frame and its lines, each with its baseline origin relative to
// the frame's top left; for answers in a table, its cells' borders too.
struct PlacedBlock {
    size_t block = 0;
    // A card's heading repeated atop a column where its worked solutions go on; block is then
    // the block that follows it.
    bool continuation = false;
    QRectF frame;
    PlacedLines lines;
    std::vector<QRectF> cells;
};

struct SheetPage {
    std::vector<PlacedBlock> blocks;
};

struct SheetLayout {
    // The printable area of a page in device units, the heading and the footer inside it.
    QRectF body;
    // The part of the body between the heading and the footer, where the blocks go.
    QRectF content;
    int columns = 1;
    // Whether the blocks stand in frames to cut apart: the cards, and the answers in strips.
    bool framed = false;
    // Above the blocks of every page: the answers' heading; empty for cards.
    PlacedLines heading;
    // What the footer of every page says before its page number.
    std::string facts;
    std::vector<SheetPage> pages;
};

// The sheets' font: Liberation Serif (the metric twin of Times New Roman), 12 pt.
QFont SheetFont();

// Lays the cards' blocks out on pages of size body (device units of device). Cards sit in a grid
// of equal frames, as many columns as the widest equation allows (one or two), never split, the
// header (and the title in it) wrapped within a band of two lines. The answers go in whole
// blocks, each a table of numbered cells, under the heading "Ответы" on every page; or, as setup
// asks, in strips: the same grid as the cards. The solutions are blocks in order in two columns,
// each equation's whole in one column with its long lines cut to the column's width, a card's
// header in the column of its first equation, a card that would fit in a column but not in what
// is left of one starting the next, and a card that goes on in a new column headed again. progress, when
// given, receives the number of cards laid out now and then.
SheetLayout LayoutSheets(std::span<const Card> cards, PaneKind kind, const Typesetter& typesetter,
                         const QRectF& body, const SheetSetup& setup = {},
                         const std::function<void(size_t)>& progress = {});

// The pens of the sheets' strokes on device: the cut lines around the cards, the borders of the
// answers' cells.
struct SheetPens {
    explicit SheetPens(const QPaintDevice& device);
    QPen cut;
    QPen cell;
};

// The footer of every page: the run's facts from the left, cut short of the page number at the
// right, on one baseline at the foot of the body.
class SheetFooter {
public:
    SheetFooter(const SheetLayout& layout, const Typesetter& typesetter);
    // "стр. N из M" of the page numbered from 0.
    LineBox number(size_t page) const;
    // Where the facts may go beside a page number of width.
    QRectF factsRect(qreal numberWidth) const;

    LineBox facts;
    qreal baseline = 0;

private:
    const SheetLayout& m_layout;
    const Typesetter& m_typesetter;
    qreal m_ascent = 0;
    qreal m_height = 0;
    qreal m_charWidth = 0;
};

// Whether a line of block reaches past its frame (a word of a title longer than the frame),
// so that the block is cut at its frame.
bool SheetOverflows(const PlacedBlock& block);

// Paints the layout (laid out by typesetter) on device, starting a new page for every page after the first, with
// cut lines around the cards and the run's facts and the page number in every footer. progress
// receives the number of pages painted. Returns false when the device refused a new page.
bool PaintSheets(QPainter& painter, QPagedPaintDevice& device, const SheetLayout& layout, const Typesetter& typesetter,
                 const std::function<void(size_t)>& progress = {});

}  // namespace quad
