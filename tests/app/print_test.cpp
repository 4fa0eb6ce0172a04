// Printing the panes, seen through PDF output read back as text.
#include <QAction>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPrinter>
#include <QProcess>
#include <QProgressBar>
#include <QTextDocument>

#include "app/card_panes.h"
#include "app/printing.h"
#include "export/export_texts.h"
#include "window_fixture.h"

namespace quad::testing {
namespace {

QString PdfText(const QString& pdf) {
    QProcess tool;
    tool.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pdf, QStringLiteral("-")});
    EXPECT_TRUE(tool.waitForFinished(30000));
    EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
    return QString::fromUtf8(tool.readAllStandardOutput());
}

QStringList Pages(const QString& text) {
    QStringList pages = text.split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) {
        pages.removeLast();
    }
    return pages;
}

// The lines of a page, trimmed, leading and trailing empty ones dropped.
QStringList PageLines(const QString& page) {
    QStringList lines;
    for (const QString& line : page.split(QLatin1Char('\n'))) {
        lines << line.trimmed();
    }
    while (!lines.isEmpty() && lines.first().isEmpty()) {
        lines.removeFirst();
    }
    while (!lines.isEmpty() && lines.last().isEmpty()) {
        lines.removeLast();
    }
    return lines;
}

QStringList NonEmpty(const QStringList& lines) {
    QStringList result;
    for (const QString& line : lines) {
        if (!line.trimmed().isEmpty()) {
            result << line.trimmed();
        }
    }
    return result;
}

void ToPdf(QPrinter& printer, const QString& file) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
}

class PrintTest : public WindowTest {
protected:
    // Opens the window, runs cards 1..2 and sends printing to the PDF file pdf.
    void runAndPrintTo(const QString& pdf) {
        m_services.choosePrinter = [this, pdf](QPrinter& printer) {
            ++m_dialogs;
            ToPdf(printer, pdf);
            return true;
        };
        MainWindow& window = open(11, "(14.12.2026 10:15:30)");
        choose("RadioButton7");
        setRange(1, 2);
        window.BitBtn1Click();
    }
    int m_dialogs = 0;
};

TEST_F(PrintTest, CardsAndAnswersPrintAsTwoJobsLineByLine) {
    const QString pdf = path(QStringLiteral("cards.pdf"));
    runAndPrintTo(pdf);
    m_window->BitBtn3Click();
    EXPECT_EQ(m_dialogs, 1);
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(QFile::exists(pdf));
    const QString answersPdf = path(QStringLiteral("cards-ответы.pdf"));
    ASSERT_TRUE(QFile::exists(answersPdf));

    const QStringList cards = PaneLines(*child<QPlainTextEdit>("RichEdit1")->document());
    const QStringList printed = PageLines(Pages(PdfText(pdf)).join(QString()));
    EXPECT_EQ(NonEmpty(printed), NonEmpty(cards));
    // The empty line between the two cards is printed; the one after the last card is not.
    const int secondHeader =
        static_cast<int>(printed.indexOf(QStringLiteral("Вариант 2. (14.12.2026 10:15:30)")));
    ASSERT_GT(secondHeader, 0);
    EXPECT_TRUE(printed[secondHeader - 1].isEmpty());
    EXPECT_FALSE(printed.last().isEmpty());

    const QStringList answers = PaneLines(*child<QPlainTextEdit>("RichEdit2")->document());
    EXPECT_EQ(NonEmpty(PageLines(PdfText(answersPdf))), NonEmpty(answers));
    EXPECT_TRUE(PdfText(answersPdf).contains(QStringLiteral("2. (14.12.2026 10:15:30)")));
}

TEST_F(PrintTest, CardsOnlyPrintMakesOneJob) {
    const QString pdf = path(QStringLiteral("only.pdf"));
    runAndPrintTo(pdf);
    auto* action = m_window->findChild<QAction*>(QStringLiteral("PrintCardsAction"));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->text(), QStringLiteral("Печать карточек"));
    action->trigger();
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("only-ответы.pdf"))));
    EXPECT_TRUE(PdfText(pdf).contains(QStringLiteral("Вариант 1.")));
}

TEST_F(PrintTest, ControlPPrintsLikeTheButton) {
    const QString pdf = path(QStringLiteral("key.pdf"));
    runAndPrintTo(pdf);
    auto* action = m_window->findChild<QAction*>(QStringLiteral("PrintAction"));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_P));
    action->trigger();
    EXPECT_TRUE(QFile::exists(pdf));
    EXPECT_TRUE(QFile::exists(path(QStringLiteral("key-ответы.pdf"))));
}

TEST_F(PrintTest, PrintingIsOffUntilARunAndAfterAnOptionChange) {
    m_services.choosePrinter = [this](QPrinter& printer) {
        ++m_dialogs;
        ToPdf(printer, path(QStringLiteral("never.pdf")));
        return true;
    };
    MainWindow& window = open();
    auto* action = m_window->findChild<QAction*>(QStringLiteral("PrintAction"));
    ASSERT_NE(action, nullptr);
    EXPECT_FALSE(action->isEnabled());
    window.BitBtn3Click();
    EXPECT_EQ(m_dialogs, 0);
    window.BitBtn1Click();
    EXPECT_TRUE(action->isEnabled());
    choose("RadioButton2");
    EXPECT_FALSE(action->isEnabled());
    action->trigger();
    EXPECT_EQ(m_dialogs, 0);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("never.pdf"))));
}

TEST_F(PrintTest, CancelledDialogPrintsNothing) {
    m_services.choosePrinter = [this](QPrinter& printer) {
        ++m_dialogs;
        ToPdf(printer, path(QStringLiteral("cancel.pdf")));
        return false;
    };
    MainWindow& window = open();
    window.BitBtn1Click();
    window.BitBtn3Click();
    EXPECT_EQ(m_dialogs, 1);
    EXPECT_TRUE(m_errors.isEmpty());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("cancel.pdf"))));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("cancel-ответы.pdf"))));
}

TEST_F(PrintTest, UnwritableOutputGivesAMessageAndNoFile) {
    const QString pdf = path(QStringLiteral("missing-folder/cards.pdf"));
    runAndPrintTo(pdf);
    m_window->BitBtn3Click();
    ASSERT_EQ(m_errors.size(), 1);
    EXPECT_TRUE(m_errors[0].startsWith(QStringLiteral("Не удалось напечатать текст карточек: ")));
    EXPECT_TRUE(m_errors[0].contains(pdf));
    EXPECT_FALSE(QFile::exists(pdf));
    // The answers are not printed after the cards failed.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("missing-folder/cards-ответы.pdf"))));
}

// Printing to files: both files appear together through the file writer, or neither changes.
TEST_F(PrintTest, PrintedFilesAppearTogetherOrNotAtAll) {
    const QString pdf = path(QStringLiteral("cards.pdf"));
    const QString answersPdf = path(QStringLiteral("cards-ответы.pdf"));
    const auto put = [](const QString& file, const QByteArray& text) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
    };
    put(pdf, "old cards");
    put(answersPdf, "old answers");
    QFile::setPermissions(answersPdf, QFile::ReadOwner);
    runAndPrintTo(pdf);
    m_window->BitBtn3Click();
    ASSERT_EQ(m_errors.size(), 1);
    EXPECT_EQ(m_errors[0], QStringLiteral("Не удалось напечатать текст ответов: ") + answersPdf +
                               QStringLiteral(": ") + QString::fromUtf8(export_texts::kReadOnlyFile));
    QFile cards(pdf);
    ASSERT_TRUE(cards.open(QIODevice::ReadOnly));
    EXPECT_EQ(cards.readAll(), QByteArray("old cards"));
    EXPECT_TRUE(QDir(m_dir.path()).entryList({QStringLiteral(".quadcards-*")}, QDir::Hidden).isEmpty());
}

TEST_F(PrintTest, PrintingThroughALinkKeepsTheLink) {
    const QString real = path(QStringLiteral("real.pdf"));
    const QString link = path(QStringLiteral("link.pdf"));
    QFile old(real);
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write("old cards");
    old.close();
    ASSERT_TRUE(QFile::link(real, link));
    runAndPrintTo(link);
    m_window->BitBtn3Click();
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(PdfText(real).contains(QStringLiteral("Вариант 1.")));
    EXPECT_TRUE(PdfText(path(QStringLiteral("link-ответы.pdf"))).contains(QStringLiteral("1. (14.12.2026")));
}

TEST(PrintLines, LongLineWrapsAtThePageWidth) {
    QTemporaryDir dir;
    QPrinter printer;
    ToPdf(printer, dir.filePath(QStringLiteral("long.pdf")));
    QStringList words;
    for (int i = 1; i <= 60; ++i) {
        words << QStringLiteral("слово%1").arg(i);
    }
    QString error;
    ASSERT_TRUE(PrintLines(printer,
                           {QStringLiteral("начало"), words.join(QLatin1Char(' ')), QStringLiteral("конец")},
                           PaneFont(), error))
        << error.toStdString();
    const QStringList lines = NonEmpty(PageLines(PdfText(printer.outputFileName())));
    ASSERT_GE(lines.size(), 4);
    EXPECT_EQ(lines.first(), QStringLiteral("начало"));
    EXPECT_EQ(lines.last(), QStringLiteral("конец"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("слово1 ")));
    EXPECT_TRUE(lines[lines.size() - 2].endsWith(QStringLiteral("слово60")));
    // Nothing is lost in the wrapping.
    EXPECT_EQ(lines.mid(1, lines.size() - 2).join(QLatin1Char(' ')).simplified(),
              words.join(QLatin1Char(' ')));
}

TEST(PrintLines, FullPageContinuesOnTheNextOne) {
    QTemporaryDir dir;
    QPrinter printer;
    ToPdf(printer, dir.filePath(QStringLiteral("pages.pdf")));
    QStringList lines;
    for (int i = 1; i <= 150; ++i) {
        lines << QStringLiteral("строка %1").arg(i);
    }
    QString error;
    ASSERT_TRUE(PrintLines(printer, lines, PaneFont(), error)) << error.toStdString();
    const QStringList pages = Pages(PdfText(printer.outputFileName()));
    ASSERT_GE(pages.size(), 2);
    QStringList printed;
    for (const QString& page : pages) {
        printed << NonEmpty(PageLines(page));
    }
    EXPECT_EQ(printed, lines);
    EXPECT_EQ(NonEmpty(PageLines(pages[0])).first(), QStringLiteral("строка 1"));
    EXPECT_EQ(NonEmpty(PageLines(pages[1])).first(),
              QStringLiteral("строка %1").arg(NonEmpty(PageLines(pages[0])).size() + 1));
}

TEST(PrintLines, RaisedTwoPrintsAsAnOrdinaryTwo) {
    QProgressBar gauge;
    PaneRunSink sink(gauge);
    sink.appendCardLine("1) x^-4=0;", {4});
    QTextDocument cards;
    QTextDocument answers;
    sink.fill(cards, answers);
    EXPECT_EQ(PaneLines(cards), QStringList{QStringLiteral("1) x2-4=0;")});
    QTemporaryDir dir;
    QPrinter printer;
    ToPdf(printer, dir.filePath(QStringLiteral("two.pdf")));
    QString error;
    ASSERT_TRUE(PrintLines(printer, PaneLines(cards), PaneFont(), error));
    EXPECT_EQ(NonEmpty(PageLines(PdfText(printer.outputFileName()))),
              QStringList{QStringLiteral("1) x2-4=0;")});
}

TEST(PrintLines, AnswersFileSitsBesideTheCardsFile) {
    EXPECT_EQ(AnswersFileName(QStringLiteral("/tmp/a/cards.pdf")), QStringLiteral("/tmp/a/cards-ответы.pdf"));
    EXPECT_EQ(AnswersFileName(QStringLiteral("/tmp/a/cards")), QStringLiteral("/tmp/a/cards-ответы"));
}

}  // namespace
}  // namespace quad::testing
