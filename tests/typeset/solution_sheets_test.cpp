// Sheets of worked solutions of real runs: every equation's work whole on one page, a card's
// header on the page of its first equation, and a card that fits on a page not split.
#include <gtest/gtest.h>

#include <algorithm>

#include "gen/card_run.h"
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
    size_t next = 0;
    for (size_t page = 0; page < layout.pages.size(); ++page) {
        const auto& placed = layout.pages[page].blocks;
        ASSERT_FALSE(placed.empty());
        for (size_t i = 0; i < placed.size(); ++i) {
            const PlacedBlock& block = placed[i];
            EXPECT_EQ(block.block, next++);
            EXPECT_LE(block.frame.bottom(), layout.content.bottom() + 0.5) << "block " << block.block;
            const bool header = blocks[block.block].lines.empty();
            // A header never ends a page.
            EXPECT_FALSE(header && i + 1 == placed.size()) << "page " << page;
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

TEST(SolutionSheets, CardThatFitsOnAPageStartsOne) {
    // Two short cards of x^ = 0: each fits on a page, both do not; the second card is not
    // begun on the first page but starts the next one whole.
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
    ASSERT_EQ(layout.pages.size(), 2U);
    EXPECT_EQ(layout.pages[0].blocks.size(), 9U);
    EXPECT_EQ(layout.pages[1].blocks.size(), 9U);
    // On a page that holds both, they share it.
    QRectF tall = device.body();
    tall.setHeight(tall.height() * 3);
    EXPECT_EQ(LayoutSheets(cards, PaneKind::Solutions, ts, tall).pages.size(), 1U);
}

INSTANTIATE_TEST_SUITE_P(Runs, SolutionSheets,
                         testing::Values(SolutionRun{"AllReal", EquationKind::AllKinds, RootKind::Real},
                                         SolutionRun{"CompleteRational", EquationKind::Complete, RootKind::Rational},
                                         SolutionRun{"IncompleteReal", EquationKind::Incomplete, RootKind::Real}),
                         [](const auto& p) { return std::string(p.param.name); });

}  // namespace
}  // namespace quad
