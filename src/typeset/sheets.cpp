// Sheets of cards in equal frames to cut apart, and sheets of answers in blocks or strips.
#include "typeset/sheets.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPen>
#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

#include "notation/formula_pieces.h"
#include "solve/solution_text.h"
#include "model/sheet_texts.h"

namespace quad {

namespace {

using Lines = PlacedLines;

// Where a card's header may go: two lines of text above its equations, the same for every
// title, so that a title never changes how many cards a page holds.
constexpr int kHeaderBandLines = 2;
// The smallest a long title is set to fit its band, as a part of the text's size.
constexpr qreal kSmallestTitle = 7.0 / 12.0;
// Numbered cells per row an answer table may have, the most first.
constexpr std::array<size_t, 4> kCellColumns = {8, 4, 2, 1};

// How much room a line takes: at least the font's own; where fractions or roots reach out
// further, that and a clearance, so that nothing of one line touches the next.
struct Extent {
    qreal ascent = 0;
    qreal descent = 0;
};

Extent LineExtent(const LineBox& box, const FontMeasures& fm) {
    const qreal clearance = 0.1 * fm.xHeight;
    const qreal ascent = box.ascent > fm.ascent - clearance ? box.ascent + clearance : fm.ascent;
    const qreal descent = box.descent > fm.descent - clearance ? box.descent + clearance : fm.descent;
    return {ascent, descent + fm.leading};
}

// item appended to line at the pen, after a gap.
void Append(LineBox& line, const LineBox& item, qreal gap) {
    if (!line.store) {
        line.store = item.store;
    }
    const qreal dx = line.width + gap;
    line.runs.reserve(line.runs.size() + item.runs.size());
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

// Words wrapped at width, a blank of the words' own size between two on a line.
std::vector<LineBox> Wrap(const std::vector<LineBox>& words, qreal gap, qreal width) {
    std::vector<LineBox> out;
    LineBox current;
    bool empty = true;
    for (const LineBox& word : words) {
        if (!empty && current.width + gap + word.width > width) {
            out.push_back(std::move(current));
            current = LineBox{};
            empty = true;
        }
        Append(current, word, empty ? 0 : gap);
        empty = false;
    }
    out.push_back(std::move(current));
    return out;
}

// The blank-separated words of text.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    size_t at = 0;
    while (at < text.size()) {
        const size_t end = std::min(text.find(' ', at), text.size());
        if (end > at) {
            words.push_back(text.substr(at, end - at));
        }
        at = end + 1;
    }
    return words;
}

// lead in bold and title in the text's face, wrapped at width into at most the lines that
// height holds: at the text's size where they fit, smaller (down to kSmallestTitle) where they
// do not, and cut at the frame where not even that is enough.
std::vector<LineBox> WrappedTitle(const Typesetter& ts, const std::string& lead, const std::string& title,
                                  qreal width, qreal height) {
    std::vector<LineBox> lines;
    for (qreal scale = 1; scale >= kSmallestTitle - 1e-9; scale -= 1.0 / 12) {
        std::vector<LineBox> words;
        for (const std::string& word : Words(lead)) {
            words.push_back(ts.text(word, true, scale));
        }
        for (const std::string& word : Words(title)) {
            words.push_back(ts.text(word, false, scale));
        }
        lines = Wrap(words, ts.spaceWidth() * scale, width);
        const auto fits = static_cast<size_t>(std::floor(height / (ts.lineSpacing() * scale) + 1e-6));
        if (lines.size() <= std::max<size_t>(fits, 1)) {
            break;
        }
    }
    return lines;
}

// Lines from from (up to to) stacked from y down at x: their baseline origins; returns the y
// below the last.
qreal Stack(Lines& lines, size_t from, const FontMeasures& fm, qreal x, qreal y, size_t to = SIZE_MAX) {
    for (size_t i = from; i < std::min(to, lines.size()); ++i) {
        const Extent e = LineExtent(lines[i].first, fm);
        lines[i].second = QPointF(x, y + e.ascent);
        y += e.ascent + e.descent;
    }
    return y;
}

// A card's header within the band at the top of its frame; a strip of its answers is headed as
// answers, so that it is never handed out for the card.
void PlaceHeader(Lines& lines, const Typesetter& ts, const Card& card, bool answers, qreal pad, qreal innerWidth) {
    const qreal band = kHeaderBandLines * ts.lineSpacing();
    const std::string lead = (answers ? std::string(sheet_texts::kAnswersHeading) + sheet_texts::kFactSeparator : "") +
                             kVariantWord + " " + std::to_string(card.number) + ".";
    qreal y = pad;
    for (const LineBox& line : WrappedTitle(ts, lead, card.stamp, innerWidth, band)) {
        const qreal ascent = line.ascent;
        const qreal step = line.height();
        lines.emplace_back(ts.settled(line), QPointF(pad, y + ascent));
        y += step;
    }
}

// "3) answer" of a card's answer in strips.
LineBox NumberedAnswer(const Typesetter& ts, size_t number, const Formula& answer) {
    LineBox line = ts.text(std::to_string(number) + ")", false);
    Append(line, ts.answers(AnswerPieces(answer)), ts.spaceWidth());
    return ts.settled(line);
}

// The cards' grid: frames as wide as a column, as high as the tallest card needs.
struct Grid {
    int columns = 1;
    QSizeF frame;
    size_t perPage = 1;
};

// Where a line of worked solutions may go on to the next: the rest starts at restStart of the
// text piece piece, the line before it ends at lineEnd.
struct LineCut {
    size_t piece = 0;
    size_t lineEnd = 0;
    size_t restStart = 0;
};

bool IsWordByte(char c) { return (static_cast<unsigned char>(c) & 0x80) != 0; }

// A line of mathematics goes on before " = " ("= 169 - 156 = 13" on the next line); words go on
// after ", " or ": " and between two Russian words. Never inside a fraction, a root or a term.
std::vector<LineCut> LineCuts(const std::vector<NotationPiece>& pieces) {
    std::vector<LineCut> cuts;
    for (size_t i = 0; i < pieces.size(); ++i) {
        if (pieces[i].kind != NotationPiece::Kind::Text) {
            continue;
        }
        const std::string& t = pieces[i].text;
        for (size_t j = 1; j + 1 < t.size(); ++j) {
            if (t[j] != ' ') {
                continue;
            }
            if (t.compare(j, 3, " = ") == 0) {
                cuts.push_back({i, j, j + 1});
            } else if (t[j - 1] == ',' || t[j - 1] == ':' || (IsWordByte(t[j - 1]) && IsWordByte(t[j + 1]))) {
                cuts.push_back({i, j, j + 1});
            }
        }
    }
    return cuts;
}

// The pieces before a cut, and those from it on.
std::vector<NotationPiece> Before(const std::vector<NotationPiece>& pieces, const LineCut& cut) {
    std::vector<NotationPiece> head(pieces.begin(), pieces.begin() + static_cast<std::ptrdiff_t>(cut.piece));
    head.push_back(NotationPiece{.text = pieces[cut.piece].text.substr(0, cut.lineEnd)});
    return head;
}
std::vector<NotationPiece> From(const std::vector<NotationPiece>& pieces, const LineCut& cut) {
    std::vector<NotationPiece> rest{NotationPiece{.text = pieces[cut.piece].text.substr(cut.restStart)}};
    rest.insert(rest.end(), pieces.begin() + static_cast<std::ptrdiff_t>(cut.piece) + 1, pieces.end());
    return rest;
}

// A line of worked solutions within width: as it is where it fits, else cut at the last place
// that lets each part fit, the parts after the first indented by indent.
std::vector<std::pair<LineBox, qreal>> FittedLines(const Typesetter& ts, std::vector<NotationPiece> pieces,
                                                   qreal width, qreal indent) {
    std::vector<std::pair<LineBox, qreal>> lines;
    LineBox whole = ts.solutionLine(pieces);
    for (qreal x = 0; whole.width > width - x; x = indent) {
        const std::vector<LineCut> cuts = LineCuts(pieces);
        const LineCut* chosen = nullptr;
        LineBox head;
        // The words in front of an equation on a line of their own where the equation then fits
        // on the next ("Умножим обе части на 75:" over "75x² − 90x − 173 = 0"); else as much as
        // fits.
        for (const LineCut& cut : cuts) {
            const std::string& text = pieces[cut.piece].text;
            if (cut.lineEnd > 0 && text[cut.lineEnd - 1] == ':' &&
                ts.solutionLine(From(pieces, cut)).width <= width - indent) {
                head = ts.solutionLine(Before(pieces, cut));
                chosen = head.width <= width - x ? &cut : nullptr;
                break;
            }
        }
        for (auto cut = cuts.rbegin(); cut != cuts.rend() && chosen == nullptr; ++cut) {
            head = ts.solutionLine(Before(pieces, *cut));
            if (head.width <= width - x) {
                chosen = &*cut;
            }
        }
        if (chosen == nullptr) {
            break;  // nothing shorter fits: the line reaches past the column
        }
        lines.emplace_back(std::move(head), x);
        pieces = From(pieces, *chosen);
        whole = ts.solutionLine(pieces);
    }
    lines.emplace_back(std::move(whole), lines.empty() ? 0 : indent);
    return lines;
}

// The worked solutions in two columns: a block a card's header and a block an equation, each
// whole in one column; a card's header in the column of its first equation, a card that fits
// in a column not split, and a card that goes on in a new column headed "Вариант N
// (продолжение)".
void LayoutSolutions(SheetLayout& layout, std::span<const Card> cards, const Typesetter& ts, qreal pad,
                     const std::function<void(size_t)>& progress) {
    const FontMeasures& fm = ts.measures();
    const qreal gutter = 1.5 * fm.lineSpacing;
    const qreal columnWidth = (layout.content.width() - gutter) / 2;
    const qreal lineWidth = columnWidth - 2 * pad;
    const qreal indent = 2 * ts.spaceWidth();
    layout.columns = 2;
    std::vector<SolutionBlock> blocks;
    std::vector<int32_t> cardOf;
    for (size_t c = 0; c < cards.size(); ++c) {
        for (SolutionBlock& block : SolutionBlocksOf(cards[c])) {
            blocks.push_back(std::move(block));
            cardOf.push_back(cards[c].number);
        }
    }
    const auto headerLines = [&](const std::string& text) {
        std::vector<LineBox> words;
        for (const std::string& word : Words(text)) {
            words.push_back(ts.text(word, true));
        }
        return Wrap(words, ts.spaceWidth(), lineWidth);
    };
    // The lines of a block, placed from its frame's top left; returns the block's height.
    const auto setLines = [&](PlacedBlock& p, std::vector<std::pair<LineBox, qreal>> lines) {
        qreal y = pad;
        for (auto& [line, x] : lines) {
            const Extent e = LineExtent(line, fm);
            p.lines.emplace_back(ts.settled(line), QPointF(pad + x, y + e.ascent));
            y += e.ascent + e.descent;
        }
        return y + pad;
    };
    std::vector<PlacedBlock> placed(blocks.size());
    std::vector<qreal> heights(blocks.size());
    for (size_t i = 0; i < blocks.size(); ++i) {
        PlacedBlock& p = placed[i];
        p.block = i;
        std::vector<std::pair<LineBox, qreal>> lines;
        if (blocks[i].lines.empty()) {
            // A card's header, set as words in bold.
            for (LineBox& line : headerLines(NotationOf(blocks[i].header))) {
                lines.emplace_back(std::move(line), 0);
            }
        } else {
            // The numbered equation, then its work.
            const auto fit = [&](const Formula& line) {
                for (auto& fitted : FittedLines(ts, SolutionPieces(line), lineWidth, indent)) {
                    lines.push_back(std::move(fitted));
                }
            };
            fit(blocks[i].header);
            for (const Formula& line : blocks[i].lines) {
                fit(line);
            }
        }
        heights[i] = setLines(p, std::move(lines));
        if (progress && (i + 1) % 64 == 0) {
            progress((i + 1) / (kCardLines + 1));
        }
    }
    // The height from a card's header to the end of its last block.
    const auto cardHeight = [&](size_t i) {
        qreal h = heights[i];
        for (size_t j = i + 1; j < blocks.size() && !blocks[j].lines.empty(); ++j) {
            h += heights[j];
        }
        return h;
    };
    const qreal usable = layout.content.height();
    qreal y = usable + 1;
    int column = 1;
    for (size_t i = 0; i < placed.size(); ++i) {
        const bool cardHeader = blocks[i].lines.empty();
        // A card's header needs room for the card where a column holds it, else for the card's
        // first equation at least.
        qreal needed = heights[i];
        if (cardHeader) {
            const qreal whole = cardHeight(i);
            needed = whole <= usable ? whole : heights[i] + (i + 1 < blocks.size() ? heights[i + 1] : 0);
        }
        if (layout.pages.empty() || (y > 0 && y + needed > usable)) {
            if (++column == 2) {
                layout.pages.emplace_back();
                column = 0;
            }
            y = 0;
            const qreal left = layout.content.left() + column * (columnWidth + gutter);
            if (!cardHeader) {
                // The card goes on from the column before: its heading again.
                PlacedBlock heading;
                heading.block = i;
                heading.continuation = true;
                const std::string text = std::string(kVariantWord) + " " + std::to_string(cardOf[i]) + " " +
                                         sheet_texts::kContinued;
                std::vector<std::pair<LineBox, qreal>> lines;
                for (LineBox& line : headerLines(text)) {
                    lines.emplace_back(std::move(line), 0);
                }
                const qreal h = setLines(heading, std::move(lines));
                heading.frame = QRectF(left, layout.content.top(), columnWidth, h);
                layout.pages.back().blocks.push_back(std::move(heading));
                y = h;
            }
        }
        const qreal left = layout.content.left() + column * (columnWidth + gutter);
        placed[i].frame = QRectF(left, layout.content.top() + y, columnWidth, heights[i]);
        layout.pages.back().blocks.push_back(std::move(placed[i]));
        y += heights[i];
    }
}

}  // namespace

std::vector<SolutionBlock> SolutionBlocksOf(const Card& card) {
    solve::CardSolutions solutions = solve::SolveCard(card);
    std::vector<SolutionBlock> blocks;
    blocks.reserve(solutions.equations.size() + 1);
    blocks.push_back(SolutionBlock{Formula(CardHeader(solutions.number, solutions.stamp)), {}});
    for (solve::EquationSolution& equation : solutions.equations) {
        blocks.push_back(SolutionBlock{std::move(equation.task), std::move(equation.steps)});
    }
    return blocks;
}

SheetBlock SheetBlockOf(const Card& card, PaneKind pane) {
    SheetBlock block;
    block.lines.reserve(kCardLines);
    if (pane == PaneKind::Cards) {
        block.header = CardHeader(card.number, card.stamp);
        for (int32_t i = 0; i < kCardLines; ++i) {
            block.lines.push_back(
                CardLinePieces(CardLineFormula(i + 1, card.equations[static_cast<size_t>(i)], i + 1 == kCardLines)));
        }
        return block;
    }
    block.header = std::string(kVariantWord) + " " + std::to_string(card.number);
    for (const Formula& answer : card.answers) {
        block.lines.push_back(AnswerPieces(answer));
    }
    return block;
}

QFont SheetFont() {
    QFont font(QStringLiteral("Liberation Serif"));
    font.setPointSizeF(12);
    font.setStyleHint(QFont::Serif);
    return font;
}

SheetLayout LayoutSheets(std::span<const Card> cards, PaneKind kind, const Typesetter& ts, const QRectF& body,
                         const SheetSetup& setup, const std::function<void(size_t)>& progress) {
    SheetLayout layout;
    layout.body = body;
    if (!cards.empty()) {
        layout.facts = RunFactsText(setup, cards.front().number, cards.back().number);
    }
    const FontMeasures& fm = ts.measures();
    const bool inGrid = kind == PaneKind::Cards || (kind == PaneKind::Answers && setup.key == KeyLayout::Strips);
    layout.framed = inGrid;
    // Neighbouring cards share their cut lines; answer blocks stand apart by their padding.
    const qreal pad = (inGrid ? 0.35 : 0.25) * fm.lineSpacing;
    const qreal footer = 1.5 * fm.lineSpacing;
    qreal top = body.top();
    if (kind == PaneKind::Answers && !inGrid) {
        // "Ответы · " and the run's title, at the head of every page.
        const std::string title = cards.empty() ? std::string() : cards.front().stamp;
        const std::string lead =
            std::string(sheet_texts::kAnswersHeading) + (title.empty() ? "" : sheet_texts::kFactSeparator);
        std::vector<LineBox> heading = WrappedTitle(ts, lead, title, body.width(), 2 * fm.lineSpacing);
        for (LineBox& line : heading) {
            layout.heading.emplace_back(std::move(line), QPointF());
        }
        top = Stack(layout.heading, 0, fm, body.left(), body.top()) + 0.5 * fm.lineSpacing;
    }
    const qreal usable = std::max<qreal>(body.bottom() - footer - top, 1);
    layout.content = QRectF(body.left(), top, body.width(), usable);

    std::vector<PlacedBlock> placed(cards.size());
    std::vector<qreal> heights(cards.size());
    const auto report = [&](size_t done) {
        if (progress && done % 64 == 0) {
            progress(done);
        }
    };

    if (inGrid) {
        // The lines below the header: the card's equations, or its numbered answers. The
        // frames' size is the cards' and, with strips, the answers' too, so that both sheets
        // share one grid; the columns follow the equations alone.
        const bool strips = setup.key == KeyLayout::Strips;
        qreal widest = 0;
        qreal tallest = 0;
        for (size_t i = 0; i < cards.size(); ++i) {
            PlacedBlock& p = placed[i];
            p.block = i;
            Lines equations = ts.newLines();
            Lines answers = ts.newLines();
            // The lines kept go on the page under a header of a band's lines: room for them all.
            (kind == PaneKind::Cards ? equations : answers).reserve(kCardLines + kHeaderBandLines);
            if (kind == PaneKind::Cards || strips) {
                for (const std::vector<NotationPiece>& line : SheetBlockOf(cards[i], PaneKind::Cards).lines) {
                    equations.emplace_back(ts.cardLine(line), QPointF());
                    widest = std::max(widest, equations.back().first.width);
                }
            }
            if (kind == PaneKind::Answers || strips) {
                for (size_t k = 0; k < cards[i].answers.size(); ++k) {
                    answers.emplace_back(NumberedAnswer(ts, k + 1, cards[i].answers[k]), QPointF());
                }
            }
            for (Lines* lines : {&equations, &answers}) {
                if (!lines->empty()) {
                    tallest = std::max(tallest, Stack(*lines, 0, fm, 0, 0));
                }
            }
            p.lines = std::move(kind == PaneKind::Cards ? equations : answers);
            report(i + 1);
        }
        Grid grid;
        grid.columns = 2 * (widest + 2 * pad) <= body.width() ? 2 : 1;
        const qreal frameHeight = 2 * pad + kHeaderBandLines * ts.lineSpacing() + tallest;
        const auto rows = std::max<size_t>(1, static_cast<size_t>(std::floor(usable / frameHeight)));
        grid.perPage = rows * static_cast<size_t>(grid.columns);
        // The frames share out the page between them: the cut lines fall evenly.
        grid.frame =
            QSizeF(body.width() / grid.columns, std::max(frameHeight, usable / static_cast<qreal>(rows)));
        layout.columns = grid.columns;
        const qreal innerWidth = grid.frame.width() - 2 * pad;
        const qreal below = pad + kHeaderBandLines * ts.lineSpacing();
        for (size_t i = 0; i < placed.size(); ++i) {
            PlacedBlock& p = placed[i];
            // The header's lines go first: set after the lines below it, then turned to the front.
            const size_t count = p.lines.size();
            PlaceHeader(p.lines, ts, cards[i], kind == PaneKind::Answers, pad, innerWidth);
            const size_t from = p.lines.size() - count;
            std::rotate(p.lines.begin(), p.lines.begin() + static_cast<std::ptrdiff_t>(count), p.lines.end());
            Stack(p.lines, from, fm, pad, below);
            if (i % grid.perPage == 0) {
                layout.pages.emplace_back();
            }
            const size_t at = i % grid.perPage;
            const auto row = static_cast<qreal>(at / static_cast<size_t>(grid.columns));
            const auto column = static_cast<qreal>(at % static_cast<size_t>(grid.columns));
            p.frame =
                QRectF(QPointF(body.left() + column * grid.frame.width(), top + row * grid.frame.height()),
                       grid.frame);
            layout.pages.back().blocks.push_back(std::move(p));
        }
        return layout;
    }

    if (kind == PaneKind::Solutions) {
        LayoutSolutions(layout, cards, ts, pad, progress);
        return layout;
    }

    // The answers in blocks: "Вариант N" over a table of numbered cells, as many to a row as
    // the widest answer of the run allows, the same for every block.
    const qreal cellPad = 0.25 * fm.xHeight;
    // Each block's lines: its header first (set once the cells' width is known, as are the
    // cells' places), then its cells.
    qreal widestCell = 0;
    for (size_t i = 0; i < cards.size(); ++i) {
        PlacedBlock& p = placed[i];
        p.lines = ts.newLines();
        p.lines.reserve(1 + kCardLines);
        p.lines.emplace_back();
        for (size_t k = 0; k < static_cast<size_t>(kCardLines); ++k) {
            p.lines.emplace_back(NumberedAnswer(ts, k + 1, cards[i].answers[k]), QPointF());
            widestCell = std::max(widestCell, p.lines.back().first.width);
        }
    }
    const qreal inner = body.width() - 2 * pad;
    size_t perRow = 1;
    for (const size_t columns : kCellColumns) {
        if (widestCell + 2 * cellPad <= inner / static_cast<qreal>(columns)) {
            perRow = columns;
            break;
        }
    }
    layout.columns = static_cast<int>(perRow);
    const qreal cellWidth = inner / static_cast<qreal>(perRow);
    for (size_t i = 0; i < cards.size(); ++i) {
        PlacedBlock& p = placed[i];
        p.block = i;
        p.cells.reserve(kCardLines);
        p.lines.front().first = ts.settled(ts.text(SheetBlockOf(cards[i], PaneKind::Answers).header, true));
        qreal y = Stack(p.lines, 0, fm, pad, pad, 1);
        for (size_t k = 1; k < p.lines.size(); k += perRow) {
            qreal ascent = 0;
            qreal descent = 0;
            for (size_t c = k; c < k + perRow; ++c) {
                const Extent e = LineExtent(p.lines[c].first, fm);
                ascent = std::max(ascent, e.ascent);
                descent = std::max(descent, e.descent);
            }
            for (size_t c = k; c < k + perRow; ++c) {
                const qreal x = pad + static_cast<qreal>(c - k) * cellWidth;
                p.cells.emplace_back(x, y, cellWidth, ascent + descent + 2 * cellPad);
                p.lines[c].second = QPointF(x + cellPad, y + cellPad + ascent);
            }
            y += ascent + descent + 2 * cellPad;
        }
        heights[i] = y + pad;
        report(i + 1);
    }
    qreal y = usable + 1;
    for (size_t i = 0; i < placed.size(); ++i) {
        if (layout.pages.empty() || (y > 0 && y + heights[i] > usable)) {
            layout.pages.emplace_back();
            y = 0;
        }
        placed[i].frame = QRectF(body.left(), top + y, body.width(), heights[i]);
        layout.pages.back().blocks.push_back(std::move(placed[i]));
        y += heights[i];
    }
    return layout;
}

SheetPens::SheetPens(const QPaintDevice& device) {
    const qreal hairline = std::max<qreal>(1, device.logicalDpiX() / 300.0);
    cut = QPen(QColor(0x80, 0x80, 0x80));
    cut.setStyle(Qt::DashLine);
    cut.setWidthF(hairline);
    cell = QPen(QColor(0xa0, 0xa0, 0xa0));
    cell.setWidthF(hairline);
}

// The footer is set at 9 points of the sheets' 12.
constexpr qreal kFooterScale = 0.75;

SheetFooter::SheetFooter(const SheetLayout& layout, const Typesetter& typesetter)
    : m_layout(layout), m_typesetter(typesetter) {
    QFont font = typesetter.font();
    font.setPointSizeF(font.pointSizeF() * kFooterScale);
    const FontMeasures fm(QFontMetricsF(font, typesetter.device()));
    facts = typesetter.text(layout.facts, false, kFooterScale);
    baseline = layout.body.bottom() - fm.descent;
    m_ascent = fm.ascent;
    m_height = fm.height;
    m_charWidth = fm.averageCharWidth;
}

LineBox SheetFooter::number(size_t page) const {
    return m_typesetter.text(PageText(page + 1, m_layout.pages.size()), false, kFooterScale);
}

QRectF SheetFooter::factsRect(qreal numberWidth) const {
    return QRectF(m_layout.body.left(), baseline - m_ascent, m_layout.body.width() - numberWidth - m_charWidth * 2,
                  m_height);
}

bool SheetOverflows(const PlacedBlock& block) {
    return std::any_of(block.lines.begin(), block.lines.end(), [&](const auto& line) {
        return line.second.x() + line.first.width > block.frame.width();
    });
}

bool PaintSheets(QPainter& painter, QPagedPaintDevice& device, const SheetLayout& layout, const Typesetter& typesetter,
                 const std::function<void(size_t)>& progress) {
    const SheetPens pens(device);
    const SheetFooter footer(layout, typesetter);
    const QPen ink(Qt::black);
    for (size_t page = 0; page < layout.pages.size(); ++page) {
        if (page > 0 && !device.newPage()) {
            return false;
        }
        painter.setPen(ink);
        DrawLines(painter, layout.heading, QPointF());
        for (const PlacedBlock& block : layout.pages[page].blocks) {
            if (layout.framed) {
                painter.setPen(pens.cut);
                painter.setBrush(Qt::NoBrush);
                painter.drawRect(block.frame);
            } else if (!block.cells.empty()) {
                painter.setPen(pens.cell);
                painter.setBrush(Qt::NoBrush);
                for (const QRectF& cell : block.cells) {
                    painter.drawRect(cell.translated(block.frame.topLeft()));
                }
            }
            painter.setPen(ink);
            const bool overflows = SheetOverflows(block);
            if (overflows) {
                painter.save();
                painter.setClipRect(block.frame);
            }
            DrawLines(painter, block.lines, block.frame.topLeft());
            if (overflows) {
                painter.restore();
            }
        }
        painter.setPen(ink);
        const LineBox number = footer.number(page);
        const QRectF factsRect = footer.factsRect(number.width);
        painter.save();
        painter.setClipRect(factsRect);
        DrawLines(painter, {{footer.facts, QPointF(factsRect.left(), footer.baseline)}}, QPointF());
        painter.restore();
        DrawLines(painter, {{number, QPointF(layout.body.right() - number.width, footer.baseline)}}, QPointF());
        if (progress) {
            progress(page + 1);
        }
    }
    return true;
}

}  // namespace quad
