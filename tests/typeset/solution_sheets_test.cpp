// Sheets of worked solutions of real runs in two columns: every equation's work whole in one
// column, its long lines cut to fit, a card's header in the column of its first equation, a card
// that fits in a column not split, and a card that goes on headed again.
#include <gtest/gtest.h>

#include <algorithm>

#include "gen/card_run.h"
#include "notation/notation.h"
#include "pdf_device.h"
#include "typeset/sheets.h"

namespace quad {
namespace {

std::vector<Card> CardsOfRun(EquationKind kind, RootKind roots, int32_t count) {
    RunOptions options;
    options.first = 1;
    options.last = count;
    options.equationKind = kind;
    options.rootKind = roots;
    options.varyOrder = true;
    options.stamp = "(15.12.2026 10:00:00)";
    GeneratorState st;
    SeededRandomSource rng(11);
    CardList run;
    RunCards(st, rng, options, run);
    return run.cards;
}

std::vector<SolutionBlock> BlocksOf(const std::vector<Card>& cards) {
    std::vector<SolutionBlock> blocks;
    for (const Card& card : cards) {
        for (SolutionBlock& block : SolutionBlocksOf(card)) {
            blocks.push_back(std::move(block));
        }
    }
    return blocks;
}

struct SolutionRun {
    const char* name;
    EquationKind kind;
    RootKind roots;
};

class SolutionSheets : public testing::TestWithParam<SolutionRun> {
protected:
    test::PdfDevice device;
};

TEST_P(SolutionSheets, EquationsWholeAndHeadersWithTheirFirstEquation) {
    const std::vector<Card> cards = CardsOfRun(GetParam().kind, GetParam().roots, 6);
    const std::vector<SolutionBlock> blocks = BlocksOf(cards);
    // Per card: its header, then eight equations each ending in its answer.
    ASSERT_EQ(blocks.size(), 6U * 9U);
    const Typesetter ts(SheetFont(), &device.writer());
    const SheetLayout layout = LayoutSheets(cards, PaneKind::Solutions, ts, device.body());
    EXPECT_EQ(layout.columns, 2);
    size_t next = 0;
    for (size_t page = 0; page < layout.pages.size(); ++page) {
        const auto& placed = layout.pages[page].blocks;
        ASSERT_FALSE(placed.empty());
        for (size_t i = 0; i < placed.size(); ++i) {
            const PlacedBlock& block = placed[i];
            const std::string where = "page " + std::to_string(page) + ", block " + std::to_string(block.block);
            EXPECT_TRUE(layout.content.contains(block.frame.adjusted(0.5, 0.5, -0.5, -0.5))) << where;
            // Every line within its column: the long ones cut.
            EXPECT_FALSE(SheetOverflows(block)) << where;
            const bool columnTop = i == 0 || placed[i - 1].frame.left() != block.frame.left();
            const bool columnEnd = i + 1 == placed.size() || placed[i + 1].frame.left() != block.frame.left();
            if (block.continuation) {
                // Atop a column, the card's heading again before the equation that goes on.
                EXPECT_TRUE(columnTop) << where;
                ASSERT_FALSE(columnEnd) << where;
                EXPECT_EQ(placed[i + 1].block, block.block) << where;
                EXPECT_FALSE(blocks[block.block].lines.empty()) << where;
                continue;
            }
            EXPECT_EQ(block.block, next++);
            const bool header = blocks[block.block].lines.empty();
            // A header never ends a column; a column that does not start a card starts with its
            // heading again.
            EXPECT_FALSE(header && columnEnd) << where;
            EXPECT_FALSE(columnTop && !header) << where;
            if (!header) {
                EXPECT_TRUE(NotationOf(blocks[block.block].lines.back()).starts_with("Ответ: "));
                // Each equation's line is laid out with its raised square.
                const auto& runs = block.lines.front().first.runs;
                EXPECT_TRUE(std::any_of(runs.begin(), runs.end(),
                                        [](const GlyphRun& run) { return run.role == GlyphRole::Superscript; }))
                    << blocks[block.block].header;
            }
        }
    }
    EXPECT_EQ(next, blocks.size());
}

TEST(SolutionSheets, CardThatFitsInAColumnStartsOne) {
    // Two short cards of x^ = 0: each fits in a column, both do not; the second card is not
    // begun in the first column but starts the next one whole.
    Card card;
    card.number = 1;
    card.stamp = "(t)";
    card.equations.fill("x^ = 0");
    card.answers.fill("0");
    std::vector<Card> cards(2, card);
    cards[1].number = 2;
    test::PdfDevice device;
    const Typesetter ts(SheetFont(), &device.writer());
    const SheetLayout layout = LayoutSheets(cards, PaneKind::Solutions, ts, device.body());
    ASSERT_EQ(layout.pages.size(), 1U);
    const auto& blocks = layout.pages[0].blocks;
    ASSERT_EQ(blocks.size(), 18U);
    EXPECT_EQ(blocks[8].frame.left(), blocks[0].frame.left());
    EXPECT_GT(blocks[9].frame.left(), blocks[8].frame.right());
    EXPECT_EQ(blocks[9].frame.top(), layout.content.top());
    // In a column that holds both, they share it.
    QRectF tall = device.body();
    tall.setHeight(tall.height() * 3);
    const SheetLayout tallLayout = LayoutSheets(cards, PaneKind::Solutions, ts, tall);
    ASSERT_EQ(tallLayout.pages.size(), 1U);
    EXPECT_EQ(tallLayout.pages[0].blocks[9].frame.left(), tallLayout.pages[0].blocks[0].frame.left());
}

// A line longer than a column goes on in the next: before " = " in the mathematics, after the
// words in front of an equation.
TEST(SolutionSheets, LongLinesAreCutWhereATextbookCutsThem) {
    Card card;
    card.number = 1;
    card.stamp = "(t)";
    card.equations.fill(Formula().square().text(" - 1,2x - ").fraction(false, 2, 23, 75).text(" = 0"));
    card.answers.fill(CentrePlusMinusFormula(Formula("0,6"), RadicalFormula(2, 6, 3)));
    test::PdfDevice device;
    const Typesetter ts(SheetFont(), &device.writer());
    const SheetLayout layout = LayoutSheets(std::vector<Card>{card}, PaneKind::Solutions, ts, device.body());
    const PlacedBlock& first = layout.pages.at(0).blocks.at(1);
    EXPECT_FALSE(SheetOverflows(first));
    // The multiplication cut after its words, the discriminant before one of its " = ".
    std::vector<std::string> texts;
    for (const auto& [line, origin] : first.lines) {
        std::string text;
        for (const GlyphRun& run : line.runs) {
            text += run.shaped->text.toStdString();
        }
        texts.push_back(text);
    }
    ASSERT_GE(texts.size(), 3U);
    EXPECT_EQ(texts[1], "Умножим обе части на 75:") << texts[1];
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const std::string& t) { return t.starts_with("= "); }));
}

INSTANTIATE_TEST_SUITE_P(Runs, SolutionSheets,
                         testing::Values(SolutionRun{"AllReal", EquationKind::AllKinds, RootKind::Real},
                                         SolutionRun{"CompleteRational", EquationKind::Complete, RootKind::Rational},
                                         SolutionRun{"IncompleteReal", EquationKind::Incomplete, RootKind::Real}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace quad
