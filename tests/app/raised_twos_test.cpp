// Raised 2s that wait for their block: raised where a pane shows or copies them, never elsewhere.
#include "app/raised_twos.h"

#include <QApplication>
#include <QClipboard>
#include <QPlainTextEdit>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>
#include <string>
#include <vector>

#include "app/card_panes.h"
#include "app/pane_view.h"
#include "notation/notation.h"
#include "window_fixture.h"

namespace quad::testing {
namespace {

// Which blocks of document hold a raised character.
std::vector<bool> RaisedBlocks(const QTextDocument& document) {
    std::vector<bool> raised;
    for (QTextBlock block = document.begin(); block.isValid(); block = block.next()) {
        bool any = false;
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            any = any || it.fragment().charFormat().baselineOffset() > 0;
        }
        raised.push_back(any);
    }
    return raised;
}

// "x2" three times, one block each, every "2" waiting to be raised.
void WriteThreeSquares(QTextDocument& document) {
    QTextCharFormat raised = RunTextFormat();
    raised.setBaselineOffset(40);
    SetTextRaisingLater(document, QStringLiteral("x2\nx2\nx2"), RunTextFormat(), {1, 4, 7}, raised);
}

TEST(RaisedTwos, WaitUntilTheirBlockIsAskedFor) {
    const struct {
        const char* name;
        int from;
        int to;
        std::vector<bool> raised;
    } cases[] = {
        {.name = "the first block", .from = 0, .to = 1, .raised = {true, false, false}},
        {.name = "a position inside the last", .from = 7, .to = 8, .raised = {false, false, true}},
        {.name = "from the end of one block to the start of the next",
         .from = 2,
         .to = 4,
         .raised = {true, true, false}},
        {.name = "all", .from = 0, .to = 9, .raised = {true, true, true}},
        {.name = "nothing", .from = 4, .to = 4, .raised = {false, false, false}},
    };
    for (const auto& c : cases) {
        QTextDocument document;
        WriteThreeSquares(document);
        EXPECT_EQ(RaisedBlocks(document), (std::vector<bool>{false, false, false})) << c.name;
        const bool any = std::find(c.raised.begin(), c.raised.end(), true) != c.raised.end();
        EXPECT_EQ(RaiseTwos(document, c.from, c.to), any) << c.name;
        EXPECT_EQ(RaisedBlocks(document), c.raised) << c.name;
        // A block is raised once; the text is never changed.
        EXPECT_FALSE(RaiseTwos(document, c.from, c.to)) << c.name;
        EXPECT_EQ(document.toPlainText(), QStringLiteral("x2\nx2\nx2")) << c.name;
    }
}

TEST(RaisedTwos, OnlyTheWaitingCharactersAreRaisedInTheFullFormat) {
    QTextDocument document;
    WriteThreeSquares(document);
    RaiseAllTwos(document);
    for (int position = 0; position < 8; ++position) {
        QTextCursor cursor(&document);
        cursor.setPosition(position + 1);  // the format of the character at position
        const bool two = position == 1 || position == 4 || position == 7;
        EXPECT_EQ(cursor.charFormat().baselineOffset() > 0, two) << position;
        EXPECT_TRUE(cursor.charFormat().font().bold()) << position;
        EXPECT_TRUE(cursor.charFormat().font().italic()) << position;
    }
}

// Positions of a text that has been replaced mean nothing in the new one.
TEST(RaisedTwos, ANewTextRaisesNothing) {
    const struct {
        const char* name;
        void (*change)(QTextDocument&);
    } cases[] = {
        {.name = "another text",
         .change = [](QTextDocument& d) { d.setPlainText(QStringLiteral("y2\ny2\ny2")); }},
        {.name = "cleared", .change = [](QTextDocument& d) { d.clear(); }},
        {.name = "typed into",
         .change = [](QTextDocument& d) { QTextCursor(&d).insertText(QStringLiteral("2")); }},
    };
    for (const auto& c : cases) {
        QTextDocument document;
        WriteThreeSquares(document);
        c.change(document);
        EXPECT_FALSE(RaiseTwos(document, 0, document.characterCount())) << c.name;
        EXPECT_EQ(RaisedBlocks(document),
                  std::vector<bool>(static_cast<size_t>(document.blockCount()), false))
            << c.name;
    }
    // A text given anew waits again.
    QTextDocument document;
    WriteThreeSquares(document);
    WriteThreeSquares(document);
    EXPECT_TRUE(RaiseTwos(document, 0, 1));
    EXPECT_EQ(RaisedBlocks(document), (std::vector<bool>{true, false, false}));
}

// A run far longer than the pane: what the pane shows and what is copied has its raised 2s,
// wherever it is, while the cards nobody has looked at wait.
TEST_F(WindowTest, ALongRunRaisesTheTwosThatArePaintedOrCopied) {
    MainWindow& window = open(8, "(s)");
    choose("RadioButton5");
    setRange(1, 200);
    window.resize(800, 600);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.BitBtn1Click();
    auto* pane = child<QPlainTextEdit>("RichEdit1");
    pane->viewport()->repaint();
    std::vector<bool> raised = RaisedBlocks(*pane->document());
    ASSERT_EQ(raised.size(), 201U);  // and the empty block after the last card
    EXPECT_TRUE(raised.front());
    EXPECT_FALSE(raised[150]);
    EXPECT_FALSE(raised[199]);

    pane->setFocus();
    QTest::keyClick(pane, Qt::Key_End, Qt::ControlModifier);
    pane->viewport()->repaint();
    raised = RaisedBlocks(*pane->document());
    EXPECT_TRUE(raised[199]);
    EXPECT_FALSE(raised[150]);

    // Card 151 copied without ever having been shown.
    const QTextBlock card = pane->document()->findBlockByNumber(150);
    QTextCursor selection(pane->document());
    selection.setPosition(card.position());
    selection.setPosition(card.position() + card.length() - 1, QTextCursor::KeepAnchor);
    pane->setTextCursor(selection);
    pane->copy();
    ASSERT_TRUE(window.shownRun().has_value());
    QString expected;
    for (const std::string& line : CardPaneLines(window.shownRun()->cards[150])) {
        if (!line.empty()) {
            expected += QString::fromStdString(line) + QLatin1Char('\n');
        }
    }
    expected.replace(QLatin1Char('^'), QChar(0x00B2));
    EXPECT_TRUE(expected.startsWith(QStringLiteral("Вариант 151. (s)\n1) "))) << expected.toStdString();
    EXPECT_EQ(QGuiApplication::clipboard()->text(), expected);
    EXPECT_TRUE(RaisedBlocks(*pane->document())[150]);
}

}  // namespace
}  // namespace quad::testing
