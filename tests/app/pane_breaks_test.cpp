// The panes wrap lines of mathematics only between terms, whatever the pane's width.
#include "app/pane_breaks.h"

#include <gtest/gtest.h>

#include <QPlainTextDocumentLayout>
#include <QProgressBar>
#include <QTest>
#include <QTextBlock>
#include <QTextBoundaryFinder>
#include <QTextDocument>
#include <QTextLayout>
#include <string>
#include <utility>
#include <vector>

#include "app/card_panes.h"
#include "app/pane_view.h"
#include "solve/solution_text.h"
#include "support/every_kind_of_run.h"

namespace quad::testing {
namespace {

// The line as the notation writes it, with "|" at each place Qt's own line breaker may wrap
// the shown line: the breaker the panes' layout uses.
std::string WrapPlaces(const std::string& line) {
    const QString shown = GluedLine(line);
    QTextBoundaryFinder finder(QTextBoundaryFinder::Line, shown);
    QString marked;
    qsizetype from = 0;
    while (finder.toNextBoundary() != -1 && finder.position() < shown.size()) {
        marked += shown.mid(from, finder.position() - from) + QLatin1Char('|');
        from = finder.position();
    }
    marked += shown.mid(from);
    return NotationText(marked).toStdString();
}

TEST(PaneBreaks, LinesWrapOnlyBetweenTerms) {
    const struct {
        const char* name;
        const char* line;
        const char* places;
    } cases[] = {
        {.name = "fractions, mixed numbers and a leading minus stay whole",
         .line = "2) 0 = - x^ + 2 2/3x + 10 2/9;",
         .places = "2) 0 |= - x^ |+ 2 2/3x |+ 10 2/9;"},
        {.name = "a number before a relation",
         .line = "8) 0 = 20 - 9,8x^.",
         .places = "8) 0 |= 20 |- 9,8x^."},
        {.name = "answers wrap before their numbers only",
         .line = "1) корней нет; 2) -2; 1/23; 3) -3 ± KK(5)/3; 4) 0,5; 8) ±1 3/7.",
         .places = "1) корней нет; |2) -2; 1/23; |3) -3 ± KK(5)/3; |4) 0,5; |8) ±1 3/7."},
        {.name = "a root with its coefficient and a fraction of a bracket",
         .line = "2) 1 1/3 ± 2 KK(3); 8) (-15 ± KK(5))/22.",
         .places = "2) 1 1/3 ± 2 KK(3); |8) (-15 ± KK(5))/22."},
        {.name = "a worked step: brackets and products",
         .line = "D = b² - 4ac = 45^ - 4 · 23 · (-2) = 2025 + 184",
         .places = "D |= b² |- 4ac |= 45^ |- 4 |· 23 |· (-2) |= 2025 |+ 184"},
        {.name = "words of a step wrap as words",
         .line = "Умножим обе части на 2: - 9x^ - 54x = 0",
         .places = "Умножим |обе |части |на |2: |- 9x^ |- 54x |= 0"},
        {.name = "a lone term", .line = "7) 5/13", .places = "7) 5/13"},
        {.name = "nothing", .line = "", .places = ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WrapPlaces(c.line), c.places) << c.name;
    }
}

TEST(PaneBreaks, SquaresBecomeTwosAtTheirRaisedPlaces) {
    const std::string line = "1) - x^ + 3 1/2x^ = 0;";
    QString shown = QStringLiteral("Вариант 1.\n");
    const qsizetype before = shown.size();
    std::vector<int> raised{7};
    AppendGluedLine(shown, line, &raised);
    // The places already known stay; the line's come after them, in the text as it grew.
    ASSERT_EQ(raised.size(), 3U);
    EXPECT_EQ(raised[0], 7);
    // Joiners and no-break spaces come before the second square.
    EXPECT_GT(raised[2] - before, static_cast<int>(line.rfind('^')));
    for (size_t k = 1; k < raised.size(); ++k) {
        EXPECT_EQ(shown.at(raised[k]), QLatin1Char('2'));
    }
    EXPECT_FALSE(shown.contains(QLatin1Char('^')));
    for (size_t k = 1; k < raised.size(); ++k) {
        shown[raised[k]] = QLatin1Char('^');
    }
    EXPECT_EQ(NotationText(shown.mid(before)).toStdString(), line);
    // Without places to report, a square keeps its mark.
    EXPECT_EQ(NotationText(GluedLine(line)).toStdString(), line);
}

// Runs of every kind, wrapped in panes narrower than their lines: each shown line ends at a
// blank of the notation, so no number, fraction or root is split.
TEST(PaneBreaks, NarrowPanesSplitNoTerm) {
    QTextDocument cards;
    QTextDocument answers;
    QTextDocument solutions;
    for (QTextDocument* document : {&cards, &answers, &solutions}) {
        document->setDocumentLayout(new QPlainTextDocumentLayout(document));
    }
    std::vector<Card> all;
    for (test::KindOfRun& run : test::EveryKindOfRun(3, 11, "(s)")) {
        all.insert(all.end(), run.cards.begin(), run.cards.end());
    }
    QProgressBar gauge;
    PaneRunSink sink(gauge, cards, answers);
    for (Card& card : all) {
        sink.appendCard(card);
    }
    sink.finish();
    FillSolutionsPane(solutions, solve::SolveCards(all));

    // Each pane as narrow as its longest term allows: the cards' lines are short.
    const std::pair<QTextDocument*, int> panes[] = {{&cards, 150}, {&answers, 250}, {&solutions, 250}};
    for (const auto& [document, width] : panes) {
        PaneView pane;
        pane.setDocument(document);
        pane.resize(width, 400);
        pane.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&pane));
        int wrapped = 0;
        for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
            document->documentLayout()->blockBoundingRect(block);
            const QTextLayout* layout = block.layout();
            const QString text = block.text();
            for (int k = 0; k + 1 < layout->lineCount(); ++k) {
                const QTextLine line = layout->lineAt(k);
                const qsizetype end = line.textStart() + line.textLength();
                if (text[end - 1] == QChar(QChar::LineSeparator)) {
                    continue;  // the end of a line of the notation
                }
                ++wrapped;
                const QString shown = text.mid(line.textStart(), line.textLength());
                EXPECT_TRUE(NotationText(shown).endsWith(QLatin1Char(' ')))
                    << "wrapped after «" << NotationText(shown).toStdString() << "»";
            }
        }
        EXPECT_GT(wrapped, 20);
        pane.setDocument(nullptr);
    }
}

}  // namespace
}  // namespace quad::testing
