// Sheets of real runs: every card in one frame of one column of one page, every answer block
// whole on one page, all in order.
#include "typeset/sheets.h"

#include <gtest/gtest.h>

#include "pdf_device.h"
#include "run_cards.h"

namespace quad {
namespace {

// Lays out seeded or hand-made cards for an A4 PDF device and checks the geometry of the resulting
// SheetLayout without painting it. A test makes a Typesetter for the device's writer, passes it
// with the cards and the device's body to LayoutSheets, then walks pages, blocks and lines. Block
// frames are in page coordinates, while line origins and answer cells are measured from the corner
// of their block's frame, so the two must not be mixed. RunSheets repeats its tests over many
// runs; the remaining tests cover long titles, block texts, the choice of columns and the answers'
// table.
struct RunCase {
    EquationKind kind;
    RootKind roots;
    int32_t count;
};

// The enumerators' numeric values index these tables, so their order must follow the enums. Values
// 3 and 2 with a count of 12 give "AllReal12". GoogleTest wants names that are unique and free of
// spaces and punctuation.
std::string Name(const testing::TestParamInfo<RunCase>& info) {
    static const char* const kinds[] = {"Incomplete", "Complete", "Reduced", "All"};
    static const char* const roots[] = {"Integer", "Rational", "Real"};
    return std::string(kinds[static_cast<size_t>(info.param.kind)]) + roots[static_cast<size_t>(info.param.roots)] +
           std::to_string(info.param.count);
}

// Two kinds of roots times four counts make eight runs for each kind of equation.
std::vector<RunCase> AllRuns() {
    std::vector<RunCase> runs;
    for (const EquationKind kind : kEquationKinds) {
        for (const RootKind roots : {RootKind::Rational, RootKind::Real}) {
            for (int32_t count : {1, 7, 12, 100}) {
                runs.push_back({.kind = kind, .roots = roots, .count = count});
            }
        }
    }
    return runs;
}

// Every line of a placed block lies inside its frame.
void ExpectLinesInside(const PlacedBlock& block) {
    // Half a device dot, about 0.01 mm at 1200 dots an inch: enough for rounding, too little to
    // hide a line that really sticks out.
    const qreal slack = 0.5;
    for (const auto& [box, origin] : block.lines) {
        EXPECT_GE(origin.x(), -slack);
        EXPECT_LE(origin.x() + box.width, block.frame.width() + slack) << "block " << block.block;
        // The origin lies on the baseline, so the line's top is its y less the ascent and its
        // bottom is y plus the descent.
        EXPECT_GE(origin.y() - box.ascent, -slack) << "block " << block.block;
        EXPECT_LE(origin.y() + box.descent, block.frame.height() + slack) << "block " << block.block;
    }
}

// Both rectangles have to be in the same coordinates; each side may stick out by half a dot.
bool Inside(const QRectF& inner, const QRectF& outer) {
    const qreal slack = 0.5;
    return inner.left() >= outer.left() - slack && inner.right() <= outer.right() + slack &&
           inner.top() >= outer.top() - slack && inner.bottom() <= outer.bottom() + slack;
}

class RunSheets : public testing::TestWithParam<RunCase> {
protected:
    // The Typesetter in each test holds a pointer to this device's writer. It is a local of the
    // test body and so is gone before the fixture destroys the device.
    test::PdfDevice device;
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam() can be used in
    // a member's initializer.
    std::vector<Card> cards = test::RunCardsOf(GetParam().kind, GetParam().roots, GetParam().count);
};

TEST_P(RunSheets, EveryCardInOneFrameOfOneColumnOfOnePage) {
    const Typesetter ts(SheetFont(), &device.writer());
    const SheetLayout layout = LayoutSheets(cards, PaneKind::Cards, ts, device.body());
    // Fatal, because the column width below is divided by this number.
    ASSERT_TRUE(layout.columns == 1 || layout.columns == 2);
    const qreal columnWidth = layout.body.width() / layout.columns;
    // Runs on across pages. Each block must carry the next index, which rules out skipped,
    // repeated or reordered cards; the count at the end rules out missing ones.
    size_t next = 0;
    QSizeF frameSize;
    for (const SheetPage& page : layout.pages) {
        ASSERT_FALSE(page.blocks.empty());
        for (size_t i = 0; i < page.blocks.size(); ++i) {
            const PlacedBlock& block = page.blocks[i];
            EXPECT_EQ(block.block, next++);
            // One header line and eight equations.
            EXPECT_EQ(block.lines.size(), 9u);
            EXPECT_TRUE(Inside(block.frame, layout.content)) << "card " << block.block;
            // One column: the frame starts at a column's edge and is no wider than it.
            const qreal column = (block.frame.left() - layout.body.left()) / columnWidth;
            // The frame's distance from the left edge in column widths must be whole: 0 or 1 with
            // two columns, while a frame at 0.5 would straddle both.
            EXPECT_NEAR(column, std::round(column), 1e-6);
            EXPECT_LE(block.frame.width(), columnWidth + 1e-6);
            // Equal frames that never overlap.
            if (frameSize.isEmpty()) {
                // The first card of the run sets the size, and later ones are compared with it
                // across all pages. A default QSizeF counts as empty, so this happens at the first
                // card.
                frameSize = block.frame.size();
            }
            EXPECT_EQ(block.frame.size(), frameSize);
            // Looking only at earlier blocks of the page tests each pair once.
            for (size_t j = 0; j < i; ++j) {
                const QRectF overlap = block.frame.intersected(page.blocks[j].frame);
                // Frames may share an edge: it is an overlap only if the common part exceeds half
                // a dot in both directions.
                EXPECT_FALSE(overlap.width() > 0.5 && overlap.height() > 0.5) << "cards " << j << ", " << i;
            }
            ExpectLinesInside(block);
        }
    }
    EXPECT_EQ(next, static_cast<size_t>(GetParam().count));
}

TEST_P(RunSheets, EveryAnswerBlockWholeOnOnePage) {
    const Typesetter ts(SheetFont(), &device.writer());
    const SheetLayout layout = LayoutSheets(cards, PaneKind::Answers, ts, device.body());
    size_t next = 0;
    for (const SheetPage& page : layout.pages) {
        ASSERT_FALSE(page.blocks.empty());
        // Starts anew on each page. A block must begin no higher than the bottom of the one before
        // it, so answer blocks stand one below another.
        qreal top = layout.content.top();
        for (const PlacedBlock& block : page.blocks) {
            EXPECT_EQ(block.block, next++);
            // The header and at least one line of answers.
            EXPECT_GE(block.lines.size(), 2u);
            EXPECT_TRUE(Inside(block.frame, layout.content)) << "answers " << block.block;
            EXPECT_GE(block.frame.top(), top - 1e-6);
            top = block.frame.bottom();
            ExpectLinesInside(block);
        }
    }
    EXPECT_EQ(next, static_cast<size_t>(GetParam().count));
}

TEST_P(RunSheets, LinesOfACardNeverTouch) {
    // Fractions reach above and below their line: the next line starts below all of it.
    const Typesetter ts(SheetFont(), &device.writer());
    const SheetLayout layout = LayoutSheets(cards, PaneKind::Cards, ts, device.body());
    for (const SheetPage& page : layout.pages) {
        for (const PlacedBlock& block : page.blocks) {
            // Lower than any real position, so a card's first line has nothing above it to touch.
            qreal bottom = -1e9;
            for (const auto& [box, origin] : block.lines) {
                qreal top = 1e9;
                qreal lowest = -1e9;
                for (const GlyphRun& run : box.runs) {
                    // Uses the glyph runs' own rectangles, measured from the baseline, rather than
                    // the box's ascent and descent. The highest top and lowest bottom over all
                    // runs take in numerators and denominators too.
                    top = std::min(top, origin.y() + run.rect.top());
                    lowest = std::max(lowest, origin.y() + run.rect.bottom());
                }
                EXPECT_GE(top, bottom - 0.5) << "card " << block.block;
                bottom = lowest;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Runs, RunSheets, testing::ValuesIn(AllRuns()), Name);

// The title in every header, however long, takes the band above the equations: the columns and
// the pages stay what the equations make them.
TEST(SheetLayoutCards, TitlesOfAnyLengthKeepTheColumnsAndPages) {
    test::PdfDevice device;
    const Typesetter ts(SheetFont(), &device.writer());
    const std::string words =
        "Самостоятельная работа по теме квадратные уравнения, 8А класс, вторая четверть; ";
    std::vector<Card> cards = test::RunCardsOf(EquationKind::AllKinds, RootKind::Real, 24);
    // Changes the shared cards in place: each call replaces the previous stamp and leaves the
    // equations alone, so differences between layouts come from the title only.
    const auto withStamp = [&](const std::string& stamp) {
        for (Card& card : cards) {
            card.stamp = stamp;
        }
        return LayoutSheets(cards, PaneKind::Cards, ts, device.body());
    };
    // The layout without a title is the measure for all the lengths below.
    const SheetLayout plain = withStamp("");
    for (const size_t length : {0, 21, 60, 120, 200}) {
        std::string stamp;
        // Counts bytes: a Cyrillic letter takes two in UTF-8 and the other characters here one, so
        // 2 * length bytes hold at least length characters. For 0 the loop does not run and the
        // stamp stays empty.
        while (stamp.size() < 2 * length) {
            stamp += words;
        }
        // Cut as a QString, by characters and not bytes, so no Cyrillic letter is split in half.
        stamp = QString::fromStdString(stamp).left(static_cast<qsizetype>(length)).toStdString();
        const SheetLayout layout = withStamp(stamp);
        EXPECT_EQ(layout.columns, plain.columns) << length;
        EXPECT_EQ(layout.pages.size(), plain.pages.size()) << length;
        for (const PlacedBlock& block : layout.pages.front().blocks) {
            ExpectLinesInside(block);
        }
    }
}

TEST(SheetBlocks, CardsAndAnswersAsTheirPanesNumberThem) {
    Card card{.number = 12, .stamp = "(t)"};
    card.equations.fill(Formula().square().text(" = 4"));
    card.answers.fill(PlusMinusFormula(WholeFormula(2)));
    // The third answer alone has two roots, to show that they share one line.
    card.answers[2] = TwoRootsFormula(WholeFormula(-1), Formula().fraction(false, 0, 1, 3));
    const SheetBlock equations = SheetBlockOf(card, PaneKind::Cards);
    EXPECT_EQ(equations.header, "Вариант 12. (t)");
    ASSERT_EQ(equations.lines.size(), 8u);
    // SheetBlockOf adds the number and the closing mark: a semicolon after the first equation, a
    // full stop after the eighth.
    EXPECT_EQ(equations.lines.front(), ReadCardNotation("1) x^ = 4;").pieces);
    EXPECT_EQ(equations.lines.back(), ReadCardNotation("8) x^ = 4.").pieces);
    const SheetBlock answers = SheetBlockOf(card, PaneKind::Answers);
    // Unlike the card's header, this one leaves out the stamp and the full stop.
    EXPECT_EQ(answers.header, "Вариант 12");
    ASSERT_EQ(answers.lines.size(), 8u);
    // Both roots of one equation stay in its cell; the cell gives the number.
    EXPECT_EQ(answers.lines[2], ReadAnswerNotation("-1; 1/3"));
    EXPECT_EQ(answers.lines.back(), ReadAnswerNotation("±2"));
}

TEST(SheetLayoutCards, TwoColumnsAtTwelvePointOnA4) {
    test::PdfDevice device;
    const Typesetter ts(SheetFont(), &device.writer());
    std::vector<Card> cards = test::RunCardsOf(EquationKind::AllKinds, RootKind::Real, 12);
    EXPECT_EQ(LayoutSheets(cards, PaneKind::Cards, ts, device.body()).columns, 2);
    // A line too wide for half the page leaves one column.
    cards[0].equations[0] = std::string(60, '7') + "x^ = 0";
    EXPECT_EQ(LayoutSheets(cards, PaneKind::Cards, ts, device.body()).columns, 1);
}

// How many numbered cells a row of the answers' table holds, by the widest answer of the run.
struct CellCase {
    const char* name;
    Formula answer;
    // Compared with layout.columns, which for the answers' table counts the cells in a row, not
    // columns of frames.
    int perRow;
};

class AnswerCells : public testing::TestWithParam<CellCase> {};

TEST_P(AnswerCells, EightNumberedCellsInRowsAsWideAsTheAnswersAllow) {
    test::PdfDevice device;
    const Typesetter ts(SheetFont(), &device.writer());
    Card card{.number = 5, .stamp = "(t)"};
    card.equations.fill("x^ = 0");
    card.answers.fill("±2");
    // One wide answer among seven short ones: the widest has to set the number of cells for the
    // whole table.
    card.answers[3] = GetParam().answer;
    // The span only views the local card, which therefore has to stay alive during the call.
    const SheetLayout layout = LayoutSheets(std::span(&card, 1), PaneKind::Answers, ts, device.body());
    EXPECT_EQ(layout.columns, GetParam().perRow);
    ASSERT_EQ(layout.pages.size(), 1u);
    const PlacedBlock& block = layout.pages[0].blocks.at(0);
    // The header, then one line per cell, each inside its cell.
    ASSERT_EQ(block.lines.size(), 9u);
    ASSERT_EQ(block.cells.size(), 8u);
    for (size_t k = 0; k < 8; ++k) {
        const auto& [box, origin] = block.lines[k + 1];
        const QRectF& cell = block.cells[k];
        EXPECT_TRUE(Inside(QRectF(origin.x(), origin.y() - box.ascent, box.width, box.height()), cell)) << k;
        // Row by row: cell k + 1 is to the right of cell k, or starts the next row.
        if (k > 0) {
            const QRectF& before = block.cells[k - 1];
            // With four in a row, cells 1 to 3 pass by lying right of their neighbour, and cell 4
            // by starting at or below the bottom of cell 3.
            EXPECT_TRUE(cell.left() > before.left() || cell.top() >= before.bottom() - 1e-6) << k;
        }
    }
    EXPECT_TRUE(layout.heading.size() >= 1u);
    ExpectLinesInside(block);
}

INSTANTIATE_TEST_SUITE_P(
    Widths, AnswerCells,
    testing::Values(
        CellCase{.name = "ShortAnswersEightInARow", .answer = TwoRootsFormula(WholeFormula(-47), WholeFormula(0)), .perRow = 8},
        // -12 1/3 ± 2√17/3
        CellCase{.name = "RootsByTheFormulaFourInARow",
                 .answer = CentrePlusMinusFormula(Formula().fraction(true, 12, 1, 3), RadicalFormula(2, 17, 3)),
                 .perRow = 4},
        // (3 ± 2√5)/2; 1 1/3 ± √7/3; -12 345 678 ± √1234567/3
        CellCase{.name = "TwoRadicalRootsTwoInARow",
                 .answer = TwoRootsFormula(
                     TwoRootsFormula(FormulaRootsFormula(3, 2, 5, 2),
                                     CentrePlusMinusFormula(Formula().fraction(false, 1, 1, 3), RadicalFormula(1, 7, 3))),
                     CentrePlusMinusFormula(Formula("-12 345 678"), RadicalFormula(1, 1234567, 3))),
                 .perRow = 2}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
}  // namespace quad
