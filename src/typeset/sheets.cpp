// Sheets of cards in equal frames to cut apart, and sheets of answers in whole blocks.
#include "typeset/sheets.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <cmath>

#include "solve/solution_text.h"

namespace quad {

namespace {

// How much room a line takes: at least the font's own, more where fractions reach out.
struct Extent {
    qreal ascent = 0;
    qreal descent = 0;
};

Extent LineExtent(const LineBox& box, const QFontMetricsF& fm) {
    return {std::max(box.ascent, fm.ascent()), std::max(box.descent, fm.descent()) + fm.leading()};
}

// item appended to line at the pen, after a gap.
void Append(LineBox& line, const LineBox& item, qreal gap) {
    const qreal dx = line.width + gap;
    for (GlyphRun run : item.runs) {
        run.baseline.rx() += dx;
        run.rect.translate(dx, 0);
        line.runs.push_back(std::move(run));
    }
    for (Rule rule : item.rules) {
        rule.points.translate(dx, 0);
        line.rules.push_back(std::move(rule));
    }
    line.width = dx + item.width;
    line.ascent = std::max(line.ascent, item.ascent);
    line.descent = std::max(line.descent, item.descent);
}

// The numbered answers of a card wrapped at width, never inside a numbered answer.
std::vector<LineBox> WrapAnswers(const Typesetter& ts, const std::vector<std::string>& items, qreal width) {
    const qreal gap = QFontMetricsF(ts.font(), ts.device()).horizontalAdvance(QLatin1Char(' '));
    std::vector<LineBox> out;
    LineBox current;
    bool empty = true;
    for (const std::string& item : items) {
        const LineBox box = ts.answers(item);
        if (!empty && current.width + gap + box.width > width) {
            out.push_back(std::move(current));
            current = LineBox{};
            empty = true;
        }
        Append(current, box, empty ? 0 : gap);
        empty = false;
    }
    out.push_back(std::move(current));
    return out;
}

// Lines stacked from the top of a block: their baseline origins relative to its top left.
qreal Stack(std::vector<std::pair<LineBox, QPointF>>& lines, const QFontMetricsF& fm, qreal pad) {
    qreal y = pad;
    for (auto& [box, origin] : lines) {
        const Extent e = LineExtent(box, fm);
        origin = QPointF(pad, y + e.ascent);
        y += e.ascent + e.descent;
    }
    return y + pad;
}

}  // namespace

SheetBlock SheetBlockOf(const Card& card, PaneKind pane) {
    SheetBlock block;
    block.lines.reserve(kCardLines);
    if (pane == PaneKind::Cards) {
        block.header = CardHeader(card.number, card.stamp);
        for (int32_t i = 0; i < kCardLines; ++i) {
            block.lines.push_back(CardLine(i + 1, card.equations[static_cast<size_t>(i)], i + 1 == kCardLines));
        }
        return block;
    }
    block.header = AnswerHeader(card.number, card.stamp);
    for (int32_t i = 0; i < kCardLines; ++i) {
        std::string item;
        AppendAnswer(item, i + 1, card.answers[static_cast<size_t>(i)], i + 1 == kCardLines);
        // The blank that parts it from the next answer is the wrapping's to give.
        while (!item.empty() && item.back() == ' ') {
            item.pop_back();
        }
        block.lines.push_back(std::move(item));
    }
    return block;
}

std::vector<SheetBlock> SolutionBlocksOf(const Card& card) {
    std::vector<SheetBlock> blocks;
    bool open = false;
    for (std::string& line : solve::SolutionLines(card)) {
        if (line.empty()) {
            open = false;
        } else if (!open) {
            blocks.push_back(SheetBlock{std::move(line), {}});
            open = !blocks.back().header.starts_with(kVariantWord);
        } else {
            blocks.back().lines.push_back(std::move(line));
        }
    }
    return blocks;
}

QFont SheetFont() {
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPointSizeF(12);
    font.setStyleHint(QFont::Serif);
    return font;
}

SheetLayout LayoutSheets(std::span<const Card> cards, PaneKind kind, const Typesetter& ts,
                         const QRectF& body, const std::function<void(size_t)>& progress) {
    SheetLayout layout;
    layout.body = body;
    const QFontMetricsF fm(ts.font(), ts.device());
    // Neighbouring cards share their cut lines; answer blocks stand apart by their padding.
    const qreal pad = (kind == PaneKind::Cards ? 0.4 : 0.25) * fm.lineSpacing();
    const qreal footer = 1.5 * fm.lineSpacing();
    const qreal usable = std::max<qreal>(body.height() - footer, 1);
    layout.content = QRectF(body.left(), body.top(), body.width(), usable);

    // A block a card, or for the solutions a block a card's header and a block an equation.
    std::vector<SheetBlock> blocks;
    for (const Card& card : cards) {
        if (kind == PaneKind::Solutions) {
            for (SheetBlock& block : SolutionBlocksOf(card)) {
                blocks.push_back(std::move(block));
            }
        } else {
            blocks.push_back(SheetBlockOf(card, kind));
        }
    }
    std::vector<PlacedBlock> placed(blocks.size());
    std::vector<qreal> heights(blocks.size());
    qreal widest = 0;
    for (size_t i = 0; i < blocks.size(); ++i) {
        PlacedBlock& p = placed[i];
        p.block = i;
        const SheetBlock& block = blocks[i];
        if (kind == PaneKind::Cards) {
            p.lines.emplace_back(ts.text(block.header, true), QPointF());
            for (const std::string& line : block.lines) {
                p.lines.emplace_back(ts.cardLine(line), QPointF());
            }
        } else if (kind == PaneKind::Solutions) {
            p.lines.emplace_back(ts.solutionLine(block.header), QPointF());
            for (const std::string& line : block.lines) {
                p.lines.emplace_back(ts.solutionLine(line), QPointF());
            }
        } else {
            p.lines.emplace_back(ts.text(block.header, true), QPointF());
            for (LineBox& box : WrapAnswers(ts, block.lines, body.width() - 2 * pad)) {
                p.lines.emplace_back(std::move(box), QPointF());
            }
        }
        for (const auto& line : p.lines) {
            widest = std::max(widest, line.first.width);
        }
        heights[i] = Stack(p.lines, fm, pad);
        if (progress && (i + 1) % 64 == 0) {
            progress(kind == PaneKind::Solutions ? (i + 1) / (kCardLines + 1) : i + 1);
        }
    }

    if (kind == PaneKind::Cards) {
        const qreal frameWidthNeeded = widest + 2 * pad;
        layout.columns = 2 * frameWidthNeeded <= body.width() ? 2 : 1;
        const qreal frameWidth = body.width() / layout.columns;
        qreal frameHeight = 0;
        for (const qreal h : heights) {
            frameHeight = std::max(frameHeight, h);
        }
        const auto rows = std::max<size_t>(1, static_cast<size_t>(std::floor(usable / frameHeight)));
        const size_t perPage = rows * static_cast<size_t>(layout.columns);
        for (size_t i = 0; i < placed.size(); ++i) {
            if (i % perPage == 0) {
                layout.pages.emplace_back();
            }
            const size_t at = i % perPage;
            const auto row = static_cast<qreal>(at / static_cast<size_t>(layout.columns));
            const auto column = static_cast<qreal>(at % static_cast<size_t>(layout.columns));
            placed[i].frame = QRectF(body.left() + column * frameWidth, body.top() + row * frameHeight,
                                     frameWidth, frameHeight);
            layout.pages.back().blocks.push_back(std::move(placed[i]));
        }
    } else {
        // The height from a card's header to the end of its last block, for the solutions.
        const auto cardHeight = [&](size_t i) {
            qreal h = heights[i];
            for (size_t j = i + 1; j < blocks.size() && !blocks[j].lines.empty(); ++j) {
                h += heights[j];
            }
            return h;
        };
        qreal y = usable + 1;
        for (size_t i = 0; i < placed.size(); ++i) {
            const bool cardHeader = kind == PaneKind::Solutions && blocks[i].lines.empty();
            // A card's header needs room for the card where a page holds it, else for the card's
            // first equation at least.
            qreal needed = heights[i];
            if (cardHeader) {
                const qreal whole = cardHeight(i);
                needed = whole <= usable ? whole : heights[i] + (i + 1 < blocks.size() ? heights[i + 1] : 0);
            }
            if (layout.pages.empty() || (y > 0 && y + needed > usable)) {
                layout.pages.emplace_back();
                y = 0;
            }
            placed[i].frame = QRectF(body.left(), body.top() + y, body.width(), heights[i]);
            layout.pages.back().blocks.push_back(std::move(placed[i]));
            y += heights[i];
        }
    }
    return layout;
}

bool PaintSheets(QPainter& painter, QPagedPaintDevice& device, const SheetLayout& layout, PaneKind kind,
                 const std::function<void(size_t)>& progress) {
    const QFont footerFont = [&] {
        QFont f = SheetFont();
        f.setPointSizeF(10);
        return f;
    }();
    const QFontMetricsF footerMetrics(footerFont, &device);
    QPen cut(QColor(0x80, 0x80, 0x80));
    cut.setStyle(Qt::DashLine);
    cut.setWidthF(std::max<qreal>(1, device.logicalDpiX() / 300.0));
    const QPen ink(Qt::black);
    for (size_t page = 0; page < layout.pages.size(); ++page) {
        if (page > 0 && !device.newPage()) {
            return false;
        }
        for (const PlacedBlock& block : layout.pages[page].blocks) {
            if (kind == PaneKind::Cards) {
                painter.setPen(cut);
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(block.frame);
            }
            painter.setPen(ink);
            // A line wider than its frame (a very long time stamp) is cut at the frame.
            const bool overflows = std::any_of(block.lines.begin(), block.lines.end(), [&](const auto& line) {
                return line.second.x() + line.first.width > block.frame.width();
            });
            if (overflows) {
                painter.save();
                painter.setClipRect(block.frame);
            }
            for (const auto& [box, origin] : block.lines) {
                DrawLine(painter, box, block.frame.topLeft() + origin);
            }
            if (overflows) {
                painter.restore();
            }
        }
        painter.setPen(ink);
        painter.setFont(footerFont);
        const QString number = QString::number(page + 1);
        painter.drawText(QPointF(layout.body.center().x() - footerMetrics.horizontalAdvance(number) / 2,
                                 layout.body.bottom() - footerMetrics.descent()),
                         number);
        if (progress) {
            progress(page + 1);
        }
    }
    return true;
}

}  // namespace quad
