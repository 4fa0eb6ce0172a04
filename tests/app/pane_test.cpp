// The panes as a teacher uses them: keys that move, copying as shown, Qt's texts in Russian.
#include <QAbstractFileIconProvider>
#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTest>
#include <QTextBlock>
#include <QTextDocument>
#include <QTranslator>
#include <algorithm>
#include <memory>

#include "app/about_box.h"
#include "app/card_panes.h"
#include "app/help_box.h"
#include "app/pane_view.h"
#include "app/qt_translations.h"
#include "window_fixture.h"

namespace quad::testing {
namespace {

// The lines of the paragraphs shown between the top and the bottom of a pane.
QStringList ShownLines(QPlainTextEdit& pane) {
    QStringList lines;
    const int bottom = pane.viewport()->height() - 1;
    QTextBlock block = pane.cursorForPosition(QPoint(1, 1)).block();
    const QTextBlock last = pane.cursorForPosition(QPoint(1, bottom)).block();
    for (; block.isValid() && block.blockNumber() <= last.blockNumber(); block = block.next()) {
        lines << NotationText(block.text()).split(QChar(QChar::LineSeparator));
    }
    return lines;
}

class PaneKeysTest : public WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        open(3, "(s)");
        choose("RadioButton4");
        setRange(1, 9999);
        // At its smallest, where the panes show less than a card and a half.
        m_window->resize(620, 545);
        m_window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_window.get()));
        m_window->BitBtn1Click();
    }
};

// Ctrl+End, Ctrl+Home and the page keys move through a read-only pane of all 9999 cards.
TEST_F(PaneKeysTest, KeysReachTheLastCardAndComeBack) {
    const struct {
        const char* pane;
        const char* lastHeader;
    } panes[] = {{"RichEdit1", "Вариант 9999. (s)"}, {"RichEdit2", "9999. (s)"}};
    for (const auto& p : panes) {
        QPlainTextEdit* pane = child<QPlainTextEdit>(p.pane);
        pane->setFocus();
        QScrollBar* bar = pane->verticalScrollBar();
        QTest::keyClick(pane, Qt::Key_End, Qt::ControlModifier);
        QCoreApplication::processEvents();
        EXPECT_EQ(bar->value(), bar->maximum()) << p.pane;
        EXPECT_TRUE(pane->textCursor().atEnd()) << p.pane;
        const QStringList bottom = ShownLines(*pane);
        // The last card's lines are on screen, the header or the lines below it.
        const bool lastCardShown = bottom.contains(QString::fromUtf8(p.lastHeader)) ||
                                   bottom.contains(QStringLiteral("8) ") + QString(), Qt::CaseSensitive) ||
                                   std::any_of(bottom.begin(), bottom.end(), [](const QString& line) {
                                       return line.startsWith(QStringLiteral("8) "));
                                   });
        EXPECT_TRUE(lastCardShown) << p.pane << ": " << bottom.join(QLatin1Char('|')).toStdString();
        EXPECT_FALSE(bottom.contains(QStringLiteral("Вариант 9997. (s)"))) << p.pane;

        const int atEnd = bar->value();
        QTest::keyClick(pane, Qt::Key_PageUp);
        EXPECT_LT(bar->value(), atEnd) << p.pane;
        const int pageUp = bar->value();
        QTest::keyClick(pane, Qt::Key_PageDown);
        EXPECT_GT(bar->value(), pageUp) << p.pane;
        QTest::keyClick(pane, Qt::Key_Home, Qt::ControlModifier);
        EXPECT_EQ(bar->value(), 0) << p.pane;
        EXPECT_TRUE(pane->textCursor().atStart()) << p.pane;
    }
    // Only horizontal room that the text needs: lines wrap at the pane's width.
    EXPECT_FALSE(child<QPlainTextEdit>("RichEdit2")->horizontalScrollBar()->isVisible());
}

// Raised 2s at known places in a small document, copied in pieces.
TEST(CopiedText, RaisedTwosBecomeSuperscriptTwo) {
    QTextDocument document;
    QTextCursor cursor(&document);
    QTextCharFormat raised;
    raised.setBaselineOffset(40);
    const auto write = [&](const char* text, const QTextCharFormat& format) {
        cursor.insertText(QString::fromUtf8(text), format);
    };
    write("1) 3x", {});
    write("2", raised);
    write("-12=0;", {});
    cursor.insertBlock();
    write("2) x", {});
    write("2", raised);
    write("=25.", {});
    const int secondLine = document.findBlockByNumber(1).position();

    const struct {
        const char* name;
        int from;
        int to;
        const char* copied;
    } cases[] = {
        {.name = "everything",
         .from = 0,
         .to = document.characterCount() - 1,
         .copied = "1) 3x²-12=0;\n2) x²=25."},
        {.name = "the raised 2 alone", .from = 5, .to = 6, .copied = "²"},
        {.name = "an ordinary 2 stays", .from = 7, .to = 9, .copied = "12"},
        {.name = "across the line break", .from = 9, .to = secondLine + 5, .copied = "=0;\n2) x²"},
        {.name = "up to the line break", .from = 3, .to = secondLine, .copied = "3x²-12=0;\n"},
        {.name = "nothing", .from = 4, .to = 4, .copied = ""},
    };
    for (const auto& c : cases) {
        QTextCursor selection(&document);
        selection.setPosition(c.from);
        selection.setPosition(c.to, QTextCursor::KeepAnchor);
        EXPECT_EQ(CopiedText(selection), QString::fromUtf8(c.copied)) << c.name;
    }
}

TEST_F(WindowTest, CopyingFromTheCardsPaneGivesSuperscriptTwos) {
    MainWindow& window = open(8, "(s)");
    choose("RadioButton5");
    setRange(2, 3);
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    window.BitBtn1Click();
    QPlainTextEdit* pane = child<QPlainTextEdit>("RichEdit1");
    pane->setFocus();
    QTest::keyClick(pane, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClick(pane, Qt::Key_C, Qt::ControlModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    // Every raised 2 is "²", and only those: the shown text with each one swapped.
    QString expected = pane->toPlainText();
    for (QTextBlock block = pane->document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().baselineOffset() > 0) {
                for (int i = 0; i < it.fragment().length(); ++i) {
                    expected[it.fragment().position() + i] = QChar(0x00B2);
                }
            }
        }
    }
    EXPECT_TRUE(copied.contains(QStringLiteral("x²")));
    EXPECT_FALSE(copied.contains(QStringLiteral("x2")));
    EXPECT_EQ(copied, NotationText(expected));
}

// F1 opens the help in a window of its own, which stays as it is after a run; the description
// stays where it was, in the cards pane before a run. The help tells the program as it is.
TEST_F(WindowTest, F1OpensTheHelpThatARunDoesNotReplace) {
    MainWindow& window = open();
    window.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window));
    EXPECT_TRUE(cardsText().startsWith(QStringLiteral("Все карточки однотипны.")));
    ASSERT_FALSE(window.helpBox()->isVisible());
    QTest::keyClick(&window, Qt::Key_F1);
    EXPECT_TRUE(window.helpBox()->isVisible());
    EXPECT_FALSE(window.aboutBox()->isVisible());
    window.BitBtn1Click();
    auto* text = window.helpBox()->findChild<QPlainTextEdit*>(QStringLiteral("HelpText"));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->toPlainText(), HelpBox::Text());
    EXPECT_EQ(window.helpBox()->windowTitle(), QStringLiteral("Справка"));
    // What the window offers is what the help names; nothing of another program.
    for (const char* named : {"Подпись", "Серия", "Недавние наборы", "Решения", "ответы полосками к карточкам",
                              "PDF", "Ответы проверены", "KK(13)", "КК("}) {
        EXPECT_TRUE(text->toPlainText().contains(QString::fromUtf8(named))) << named;
    }
    EXPECT_FALSE(text->toPlainText().contains(QStringLiteral("Microsoft Word")));
}

// Qt's own buttons and menus speak Russian once its translation is installed.
TEST(QtTranslations, StandardButtonsAndMenusAreRussian) {
    QTranslator* translator = InstallQtTranslations(*QCoreApplication::instance(), QLocale(QLocale::Russian));
    ASSERT_NE(translator, nullptr) << "qtbase_ru is missing from the system's Qt translations";
    QDialogButtonBox box(QDialogButtonBox::Cancel | QDialogButtonBox::Save);
    EXPECT_EQ(box.button(QDialogButtonBox::Cancel)->text(), QStringLiteral("Отмена"));
    EXPECT_EQ(box.button(QDialogButtonBox::Save)->text(), QStringLiteral("Сохранить"));
    PaneView pane;
    pane.setPlainText(QStringLiteral("1) x=0."));
    std::unique_ptr<QMenu> menu(pane.createStandardContextMenu());
    QStringList actions;
    for (const QAction* action : menu->actions()) {
        actions << action->text();
    }
    // Each action's text, then a tab and its keys.
    const auto offered = [&actions](const QString& text) {
        return std::any_of(actions.begin(), actions.end(), [&text](const QString& action) {
            return action.section(QLatin1Char('\t'), 0, 0) == text;
        });
    };
    EXPECT_TRUE(offered(QStringLiteral("&Копировать"))) << actions.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(offered(QStringLiteral("Выделить всё"))) << actions.join(QLatin1Char('|')).toStdString();
    // The file dialog's "Тип" column names a folder in Russian too.
    EXPECT_EQ(QAbstractFileIconProvider().type(QFileInfo(QDir::tempPath())), QStringLiteral("Папка"));
    QCoreApplication::removeTranslator(translator);
    delete translator;
    EXPECT_EQ(QDialogButtonBox(QDialogButtonBox::Cancel).button(QDialogButtonBox::Cancel)->text(),
              QStringLiteral("Cancel"));
}

}  // namespace
}  // namespace quad::testing
