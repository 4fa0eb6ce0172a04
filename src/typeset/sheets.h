// Sheets of cards in equal frames to cut apart, and sheets of answers in whole blocks.
#pragma once

#include <QFont>
#include <QRectF>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "export/document_format.h"
#include "gen/notation.h"
#include "typeset/line_box.h"

class QPagedPaintDevice;
class QPainter;

namespace quad {

// One card, or one card's answers: the header line and the lines below it (the numbered
// equations, or the numbered answers, each kept whole on a line).
struct SheetBlock {
    std::string header;
    std::vector<std::string> lines;
};

SheetBlock SheetBlockOf(const Card& card, PaneKind pane);
// A card's worked solutions: a block of its header alone, then a block an equation, headed by
// the numbered equation, its work and its answer below.
std::vector<SheetBlock> SolutionBlocksOf(const Card& card);

// A block placed on a page: its frame and its lines, each with its baseline origin.
struct PlacedBlock {
    size_t block = 0;
    QRectF frame;
    std::vector<std::pair<LineBox, QPointF>> lines;
};

struct SheetPage {
    std::vector<PlacedBlock> blocks;
};

struct SheetLayout {
    // The printable area of a page in device units, the footer inside it.
    QRectF body;
    // The part of the body above the footer, where the blocks go.
    QRectF content;
    int columns = 1;
    std::vector<SheetPage> pages;
};

// The sheets' font: Liberation Serif (the metric twin of Times New Roman), 12 pt.
QFont SheetFont();

// Lays the cards' blocks out on pages of size body (device units of device). Cards sit in a grid of
// equal frames, as many columns as the widest line allows (one or two), never split; the
// answers are blocks in order, each whole on one page, wrapped between numbered answers; the
// solutions are blocks in order, each equation's whole on one page, a card's header on the page
// of its first equation, and a card that would fit on a page but not in what is left of one
// starting the next.
// progress, when given, receives the number of blocks laid out now and then.
SheetLayout LayoutSheets(std::span<const Card> cards, PaneKind kind, const Typesetter& typesetter,
                         const QRectF& body, const std::function<void(size_t)>& progress = {});

// Paints the layout on device, starting a new page for every page after the first, with
// cut lines around the cards and the page number in every footer. progress receives the
// number of pages painted. Returns false when the device refused a new page.
bool PaintSheets(QPainter& painter, QPagedPaintDevice& device, const SheetLayout& layout, PaneKind kind,
                 const std::function<void(size_t)>& progress = {});

}  // namespace quad
