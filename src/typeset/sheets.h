// Sheets of cards in equal frames to cut apart, and sheets of answers in whole blocks.
#pragma once

#include <QFont>
#include <QRectF>
#include <functional>
#include <string>
#include <vector>

#include "typeset/line_box.h"

class QPagedPaintDevice;
class QPainter;

namespace quad {

// One card, or one card's answers: the header line and the lines below it.
struct SheetBlock {
    std::string header;
    std::vector<std::string> lines;
};

// The blocks of a pane's lines: each runs from a header to the next empty line.
std::vector<SheetBlock> SheetBlocks(const std::vector<std::string>& paneLines);

enum class SheetKind { Cards, Answers };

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

// Lays blocks out on pages of size body (device units of device). Cards sit in a grid of
// equal frames, as many columns as the widest line allows (one or two), never split; the
// answers are blocks in order, each whole on one page, wrapped between numbered answers.
// progress, when given, receives the number of blocks laid out now and then.
SheetLayout LayoutSheets(const std::vector<SheetBlock>& blocks, SheetKind kind, const Typesetter& typesetter,
                         const QRectF& body, const std::function<void(size_t)>& progress = {});

// Paints the layout on device, starting a new page for every page after the first, with
// cut lines around the cards and the page number in every footer. progress receives the
// number of pages painted. Returns false when the device refused a new page.
bool PaintSheets(QPainter& painter, QPagedPaintDevice& device, const SheetLayout& layout, SheetKind kind,
                 const std::function<void(size_t)>& progress = {});

}  // namespace quad
