// Printing the panes as typeset sheets, seen through PDF output read back as text.
#include <QAction>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QLineEdit>
#include <QPrinter>
#include <QPushButton>

#include "app/card_panes.h"
#include "app/printing.h"
#include "io/file_writer.h"
#include "io/io_texts.h"
#include "typeset/pdf_sheets.h"
#include "window_fixture.h"

namespace quad::testing {
namespace {

// Takes the place of the choices a user would make in the print dialog. A4 is set explicitly so
// that sheet breaks and page counts do not depend on the default paper of the machine running the
// tests.
void ToPdf(QPrinter& printer, const QString& file) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setPageSize(QPageSize(QPageSize::A4));
}

// Prints without a real dialog: the window calls m_services.choosePrinter, and the test's function
// sets up the printer and answers true for accepted or false for cancelled. What was printed is
// then judged from the files left in the test's own folder.
class PrintTest : public WindowTest {
protected:
    // Opens the window, runs cards 1..2 and sends printing to the PDF file pdf.
    void runAndPrintTo(const QString& pdf) {
        // The path is captured by value because the window calls this function later, when
        // runAndPrintTo has returned and its parameter may be gone.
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
    // How many times the window asked for a printer. Printing cards and answers makes two files
    // but must ask once, and a refused print must leave this at 0.
    int m_dialogs = 0;
};

TEST_F(PrintTest, CardsAndAnswersPrintAsTheSavedSheetsInTwoJobs) {
    const QString pdf = path(QStringLiteral("cards.pdf"));
    runAndPrintTo(pdf);
    m_window->BitBtn3Click();
    EXPECT_EQ(m_dialogs, 1);
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(QLatin1Char('\n')).toStdString();
    ASSERT_TRUE(QFile::exists(pdf));
    const QString answersPdf = path(QStringLiteral("cards-ответы.pdf"));
    ASSERT_TRUE(QFile::exists(answersPdf));

    // The same sheets as the PDF documents of the save button, on the same paper.
    const auto saved = [&](PaneKind kind, const QString& name) {
        FileError error;
        // The setup is built from the run the window shows, not from constants, so the series and
        // options printed on the sheets agree on both sides of the comparison.
        const ShownRun& run = *m_window->shownRun();
        const PdfFormat pdfFormat(SheetSetup{.series = run.series, .run = run.options});
        EXPECT_TRUE(WriteFile(path(name).toStdString(), pdfFormat.render(run.cards, kind), error))
            << error.reason;
        // Both sides go through the same PDF reader, so any peculiarity of the text extraction
        // cancels out and a difference means different sheets.
        return PdfText(path(name));
    };
    const QString cards = PdfText(pdf);
    EXPECT_EQ(cards, saved(PaneKind::Cards, QStringLiteral("saved-cards.pdf")));
    EXPECT_EQ(PdfText(answersPdf), saved(PaneKind::Answers, QStringLiteral("saved-answers.pdf")));
    EXPECT_TRUE(cards.contains(QStringLiteral("Вариант 1. (14.12.2026 10:15:30)")));
    EXPECT_TRUE(cards.contains(QStringLiteral("Вариант 2. (14.12.2026 10:15:30)")));
    EXPECT_TRUE(PdfText(answersPdf).contains(QStringLiteral("Ответы · (14.12.2026 10:15:30)")));
    // The line break straight after the number matters: over the answers a card is headed by its
    // number alone, while the cards repeat the stamp after "Вариант 2.".
    EXPECT_TRUE(PdfText(answersPdf).contains(QStringLiteral("Вариант 2\n")));
    // The status line gives bare file names without their folder, in the order they were printed.
    EXPECT_EQ(m_window->statusText(), QStringLiteral("Напечатано в файлы: cards.pdf, cards-ответы.pdf"));
    // The files are the saved documents themselves: their title and producer are the program's.
    for (const QString& file : {pdf, answersPdf}) {
        // The producer belongs to the document's properties and not to the text of a page, so it
        // is looked for in the raw bytes of the file and not through PdfText.
        EXPECT_NE(ReadWhole(file).find("/Producer <FEFF007100750061006400630061007200640073>"), std::string::npos)
            << file.toStdString();
    }
}

// A teacher's title and a typed series, printed to a file: both come back from the paper, and
// the file is proposed under the name a saved document of the run would have.
TEST_F(PrintTest, TitleAndSeriesOfTheWindowReadBackFromThePrintedSheets) {
    // The file is given the very name the window is expected to propose. The answers then go to
    // the name ending in "_ответы", with the word for cards replaced, unlike cards.pdf, which
    // becomes cards-ответы.pdf.
    const QString pdf = path(QStringLiteral("Зелк_ВсеВиды_цел_1-2_карточки.pdf"));
    QString proposed;
    m_services.choosePrinter = [&](QPrinter& printer) {
        // The proposed name is taken before ToPdf touches the printer, so it is what the window
        // itself had set when it asked.
        proposed = printer.docName();
        ToPdf(printer, pdf);
        return true;
    };
    MainWindow& window = open(11, "(14.12.2026 10:15:30)");
    choose("RadioButton7");
    setRange(1, 2);
    // The blanks around the title are deliberate: the header expected below has none at either
    // end, so the window must trim what was typed.
    child<QLineEdit>("TitleEdit")->setText(QStringLiteral("  8А класс. Самостоятельная работа "));
    // A typed series takes precedence over the 11 passed to open(): the sheets below must name
    // 20261215. In the same way the title replaces the date and time in the headers.
    child<QLineEdit>("SeriesEdit")->setText(QStringLiteral("20261215"));
    window.BitBtn1Click();
    EXPECT_TRUE(cardsText().startsWith(QStringLiteral("Вариант 1. 8А класс. Самостоятельная работа\n")));
    window.BitBtn3Click();
    EXPECT_TRUE(m_errors.isEmpty()) << m_errors.join(QLatin1Char('\n')).toStdString();
    EXPECT_EQ(proposed, QStringLiteral("Зелк_ВсеВиды_цел_1-2_карточки"));
    const QString cards = PdfText(pdf);
    const QString answers = PdfText(path(QStringLiteral("Зелк_ВсеВиды_цел_1-2_ответы.pdf")));
    for (const QString& text : {cards, answers}) {
        EXPECT_TRUE(text.contains(QStringLiteral("серия 20261215 · все виды, целые корни · карточки 1–2")))
            << text.toStdString();
    }
    EXPECT_TRUE(cards.contains(QStringLiteral("Вариант 2. 8А класс. Самостоятельная работа")));
    EXPECT_TRUE(answers.contains(QStringLiteral("Ответы · 8А класс. Самостоятельная работа")));
    // The command line with the same series, options and title makes the same sheets.
    const CliRun cli =
        RunCommandLine(m_dir, {"--from", "1", "--to", "2", "--kind", "all", "--roots", "integer", "--seed",
                               "20261215", "--stamp", "8А класс. Самостоятельная работа"});
    // Equal text here shows that the series, kind, roots, range and title are enough to make the
    // set again outside the window, with none of the window's state involved.
    EXPECT_EQ(cli.shownCards(), cardsText());
    EXPECT_EQ(cli.answers, answersText());
}

// A print to a file proposes the folder the documents were saved in last, as a save does; the
// program's working folder is its own again afterwards.
TEST_F(PrintTest, PrintToFileProposesTheLastSaveFolder) {
    ASSERT_TRUE(QDir(m_dir.path()).mkdir(QStringLiteral("saved")));
    // The canonical path is needed because the current folder is reported with symbolic links
    // resolved, and a temporary folder may be reached through one. It is taken after mkdir, since
    // canonicalPath() is empty for a folder that does not exist.
    const QString saved = QDir(path(QStringLiteral("saved"))).canonicalPath();
    writeSettings("[Window]\nSaveFolder=" + saved.toStdString() + "\n");
    const QString working = QDir::currentPath();
    QString proposedFolder;
    m_services.choosePrinter = [&](QPrinter&) {
        // The folder has to be read inside the call: the program moves there just for the time of
        // the dialog, and afterwards the old working folder is back. Answering false also checks
        // that a cancelled dialog restores it.
        proposedFolder = QDir::currentPath();
        return false;
    };
    MainWindow& window = open(11);
    window.BitBtn1Click();
    window.BitBtn3Click();
    EXPECT_EQ(proposedFolder, saved);
    EXPECT_EQ(QDir::currentPath(), working);
}

// What cannot stand on one line of a header is refused at the field: the run does not start.
struct TitleCase {
    // Becomes the last part of the test's name, where GoogleTest takes only ASCII letters, digits
    // and underscores, with no two cases alike.
    const char* name;
    QString title;
    // The middle of the message, between "Подпись: " and the opening quote. What the message
    // quotes after that is not compared.
    const char* reason;
};

// The fixture is already a GoogleTest test, so the parameter comes from WithParamInterface;
// TestWithParam would bring in a second Test base.
class TitleFieldTest : public WindowTest, public ::testing::WithParamInterface<TitleCase> {};

TEST_P(TitleFieldTest, RefusedTitleSaysWhyAndStartsNoRun) {
    MainWindow& window = open();
    setRange(1, 2);
    child<QLineEdit>("TitleEdit")->setText(GetParam().title);
    // Read before the run button is pressed: the problem is told as soon as the text changes, and
    // the press below must then be refused as well.
    const QString why = child<QLabel>("TitleProblem")->text();
    EXPECT_TRUE(why.startsWith(QStringLiteral("Подпись: ") + QString::fromUtf8(GetParam().reason) + QStringLiteral(" «")))
        << why.toStdString();
    window.BitBtn1Click();
    EXPECT_FALSE(window.shownRun().has_value());
    EXPECT_FALSE(cardsText().contains(QStringLiteral("Вариант 1.")));
    // Mended, the run goes ahead and the message is gone.
    child<QLineEdit>("TitleEdit")->setText(QStringLiteral("8А"));
    EXPECT_TRUE(child<QLabel>("TitleProblem")->text().isEmpty());
    window.BitBtn1Click();
    ASSERT_TRUE(window.shownRun().has_value());
    // The options keep the title as the run's stamp, the same place that otherwise holds the date
    // and time.
    EXPECT_EQ(window.shownRun()->options.stamp, "8А");
}

// In each title one character that cannot be seen stands between "8А" and "класс", and each
// belongs to a different class with its own reason. They are written as escapes because in the
// source they would be invisible too.
INSTANTIATE_TEST_SUITE_P(Titles, TitleFieldTest,
                         ::testing::Values(TitleCase{.name = "DirectionMark",
                                                     .title = QStringLiteral("8А\u202eкласс"),
                                                     .reason = "знак направления письма в тексте"},
                                           TitleCase{.name = "LineSeparator",
                                                     .title = QStringLiteral("8А\u2028класс"),
                                                     .reason = "разрыв строки в тексте"},
                                           TitleCase{.name = "ControlCharacter",
                                                     .title = QStringLiteral("8А\u007fкласс"),
                                                     .reason = "управляющий символ в тексте"},
                                           TitleCase{.name = "ZeroWidthSpace",
                                                     .title = QStringLiteral("8А\u200bкласс"),
                                                     .reason = "невидимый знак в тексте"}),
                         [](const auto& test) { return std::string(test.param.name); });

// Closing the window writes the settings and the second open() reads them back, so both directions
// are covered. The text searched for also fixes the section, the order of its keys and that
// Cyrillic is stored as it is.
TEST_F(WindowTest, TitleAndStripsRememberedInTheSheetsSection) {
    open();
    child<QLineEdit>("TitleEdit")->setText(QStringLiteral("Контрольная работа № 3"));
    child<QCheckBox>("KeyStripsBox")->setChecked(true);
    m_window->close();
    EXPECT_NE(readSettings().find("[Sheets]\nTitle=Контрольная работа № 3\nKeyStrips=1\n"), std::string::npos)
        << readSettings();
    open();
    EXPECT_EQ(child<QLineEdit>("TitleEdit")->text(), QStringLiteral("Контрольная работа № 3"));
    EXPECT_TRUE(child<QCheckBox>("KeyStripsBox")->isChecked());
}

// Each print proposes the name of the document it prints first: the solutions are never offered
// under the cards' name, where accepting it would write them over the cards' file.
TEST_F(PrintTest, EachPrintProposesItsOwnDocumentsName) {
    QStringList proposed;
    m_services.choosePrinter = [&](QPrinter& printer) {
        proposed << printer.docName();
        // Cancelling each time keeps the three prints from writing anything, so the one run serves
        // them all and just the proposed names are collected.
        return false;
    };
    MainWindow& window = open(11, "(14.12.2026 10:15:30)");
    choose("RadioButton7");
    setRange(1, 30);
    window.BitBtn1Click();
    for (const char* action : {"PrintCardsAction", "PrintAction", "PrintSolutionsAction"}) {
        auto* item = m_window->findChild<QAction*>(QString::fromUtf8(action));
        ASSERT_NE(item, nullptr) << action;
        item->trigger();
    }
    // The names stand in the order the actions were triggered. PrintAction prints cards and then
    // answers, so it proposes the cards' name, the same as the print of cards alone.
    EXPECT_EQ(proposed, QStringList({QStringLiteral("Зелк_ВсеВиды_цел_1-30_карточки"),
                                     QStringLiteral("Зелк_ВсеВиды_цел_1-30_карточки"),
                                     QStringLiteral("Зелк_ВсеВиды_цел_1-30_решения")}));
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

// The shortcut is compared as a property and the action triggered directly, so the test does not
// depend on the window being shown or having the keyboard focus.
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
    // This function would accept and name a file, so a print that slipped through would show both
    // in the counter and on the disk.
    m_services.choosePrinter = [this](QPrinter& printer) {
        ++m_dialogs;
        ToPdf(printer, path(QStringLiteral("never.pdf")));
        return true;
    };
    MainWindow& window = open();
    auto* action = m_window->findChild<QAction*>(QStringLiteral("PrintAction"));
    ASSERT_NE(action, nullptr);
    EXPECT_FALSE(action->isEnabled());
    // Calling the handler directly goes past the disabled state of the button, so the handler
    // itself must refuse when there is no run.
    window.BitBtn3Click();
    EXPECT_EQ(m_dialogs, 0);
    window.BitBtn1Click();
    EXPECT_TRUE(action->isEnabled());
    // Changing an option makes the shown cards differ from what the window now describes, so
    // printing is withdrawn until the next run.
    choose("RadioButton2");
    EXPECT_FALSE(action->isEnabled());
    action->trigger();
    EXPECT_EQ(m_dialogs, 0);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("never.pdf"))));
}

// A run refused for any field changes nothing: the cards shown stay shown, savable and printable,
// and a range set back to theirs makes them savable again.
TEST_F(PrintTest, RefusedRunKeepsTheShownCardsSavableAndPrintable) {
    MainWindow& window = open(11, "(14.12.2026 10:15:30)");
    setRange(1, 24);
    window.BitBtn1Click();
    const QString shown = cardsText();
    const auto savable = [&] {
        // Saving and printing are each offered twice, as an action and as a button, and the four
        // must be enabled together for this to be true.
        return m_window->findChild<QAction*>(QStringLiteral("SaveAction"))->isEnabled() &&
               m_window->findChild<QAction*>(QStringLiteral("PrintAction"))->isEnabled() &&
               child<QPushButton>("BitBtn2")->isEnabled() && child<QPushButton>("BitBtn3")->isEnabled();
    };
    ASSERT_TRUE(savable());
    // A range that ends before it starts.
    setRange(30, 24);
    window.BitBtn1Click();
    EXPECT_TRUE(m_window->statusText().contains(QStringLiteral("меньше начального"))) << m_window->statusText().toStdString();
    EXPECT_EQ(cardsText(), shown);
    EXPECT_TRUE(savable());
    // No run follows: setting the range back to 1–24 is enough, because it again matches the run
    // being shown.
    setRange(1, 24);
    EXPECT_TRUE(savable());
    // A series beyond the largest.
    child<QLineEdit>("SeriesEdit")->setText(QStringLiteral("99999999999999999999"));
    // The range is valid again, so the series alone can stop this run. Twenty nines are more than
    // 18446744073709551615, the largest unsigned 64-bit number.
    window.BitBtn1Click();
    EXPECT_EQ(cardsText(), shown);
    EXPECT_TRUE(savable());
    // Another range, not yet made, is not what the shown cards are.
    setRange(2, 24);
    // A valid range that differs from the shown run withdraws saving and printing at once, without
    // a press of the button. After the refused 30–24 they stayed available.
    EXPECT_FALSE(savable());
}

TEST_F(PrintTest, CancelledDialogPrintsNothing) {
    m_services.choosePrinter = [this](QPrinter& printer) {
        ++m_dialogs;
        // The printer is made fully ready before the refusal, so the false returned is the one
        // thing that keeps the file from being written.
        ToPdf(printer, path(QStringLiteral("cancel.pdf")));
        return false;
    };
    MainWindow& window = open();
    window.BitBtn1Click();
    window.BitBtn3Click();
    EXPECT_EQ(m_dialogs, 1);
    // Cancelling is the user's choice and not a failure: it is told in the status line, with no
    // error message.
    EXPECT_TRUE(m_errors.isEmpty());
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("cancel.pdf"))));
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("cancel-ответы.pdf"))));
    EXPECT_EQ(window.statusText(), QStringLiteral("Печать отменена."));
}

TEST_F(PrintTest, UnwritableOutputGivesAMessageAndNoFile) {
    // The folder is never created, so writing the cards fails after the dialog was accepted. One
    // message is expected, not one for each document.
    const QString pdf = path(QStringLiteral("missing-folder/cards.pdf"));
    runAndPrintTo(pdf);
    m_window->BitBtn3Click();
    ASSERT_EQ(m_errors.size(), 1);
    EXPECT_TRUE(m_errors[0].startsWith(QStringLiteral("Не удалось напечатать текст карточек: ")));
    EXPECT_TRUE(m_errors[0].contains(pdf));
    EXPECT_FALSE(QFile::exists(pdf));
    // The answers are not printed after the cards failed.
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("missing-folder/cards-ответы.pdf"))));
    EXPECT_EQ(m_window->statusText(), QStringLiteral("Печать не удалась."));
}

// Printing to files: both files appear together through the file writer, or neither changes.
TEST_F(PrintTest, PrintedFilesAppearTogetherOrNotAtAll) {
    const QString pdf = path(QStringLiteral("cards.pdf"));
    const QString answersPdf = path(QStringLiteral("cards-ответы.pdf"));
    // The lambda returns nothing because ASSERT_TRUE leaves its function with a plain return. A
    // failed assertion therefore ends the lambda, not the whole test.
    const auto put = [](const QString& file, const QByteArray& text) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(text);
    };
    put(pdf, "old cards");
    put(answersPdf, "old answers");
    // The obstacle is put on the second file on purpose. The cards could be written without
    // trouble, so finding "old cards" afterwards proves that they were held back until the answers
    // were known to be writable.
    QFile::setPermissions(answersPdf, QFile::ReadOwner);
    runAndPrintTo(pdf);
    m_window->BitBtn3Click();
    ASSERT_EQ(m_errors.size(), 1);
    // The message names the document that failed, its path and the reason, here the answers
    // although the cards come first.
    EXPECT_EQ(m_errors[0], QStringLiteral("Не удалось напечатать текст ответов: ") + answersPdf +
                               QStringLiteral(": ") + QString::fromUtf8(io_texts::kReadOnlyFile));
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
    // Putting a new file in the place of the link would leave an ordinary file here and the old
    // cards in real.pdf. The link must survive and its target receive the sheets.
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(PdfText(real).contains(QStringLiteral("Вариант 1.")));
    // The name of the answers file is formed from the name chosen in the dialog, link.pdf, and not
    // from the target real.pdf.
    EXPECT_TRUE(
        PdfText(path(QStringLiteral("link-ответы.pdf"))).contains(QStringLiteral("Ответы · (14.12.2026")));
}

// The pages of a PDF document: each page object names its type once.
int PdfPages(const std::string& pdf) {
    int pages = 0;
    for (size_t at = pdf.find("/Type /Page"); at != std::string::npos; at = pdf.find("/Type /Page", at + 1)) {
        // The search text is also the beginning of "/Type /Pages", the node that groups pages.
        // Comparing 12 characters, one more than was searched for, takes in the final "s" and
        // leaves those nodes out.
        pages += pdf.compare(at, 12, "/Type /Pages") != 0 ? 1 : 0;
    }
    return pages;
}

// The preview shows the sheets of the cards and then the answers, as the PDF documents have
// them, and comes from the button and from Ctrl+Shift+P alike.
TEST_F(PrintTest, PreviewShowsTheSheetsOfCardsAndAnswers) {
    MainWindow& window = open(11, "(s)");
    choose("RadioButton7");
    setRange(1, 9);
    EXPECT_FALSE(button("PreviewButton")->isEnabled());
    window.BitBtn1Click();
    window.show();
    EXPECT_EQ(button("PreviewButton")->text(), QStringLiteral("Просмотр"));
    EXPECT_EQ(button("PreviewButton")->toolTip(),
              QStringLiteral("Просмотр листов карточек и ответов перед печатью (Ctrl+Shift+P)"));
    auto* action = m_window->findChild<QAction*>(QStringLiteral("PreviewAction"));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->shortcut(), QKeySequence(QStringLiteral("Ctrl+Shift+P")));
    action->trigger();
    ASSERT_NE(window.previewDialog(), nullptr);
    auto* preview = window.previewDialog()->findChild<QPrintPreviewWidget*>();
    ASSERT_NE(preview, nullptr);
    // Lets the events queued by opening the dialog be handled before the pages are counted.
    QCoreApplication::processEvents();
    const std::vector<Card>& cards = window.shownRun()->cards;
    // The default setup is enough here, as page counts are compared and not the text on the
    // sheets.
    const int pdfPages = PdfPages(PdfFormat().render(cards, PaneKind::Cards)) +
                         PdfPages(PdfFormat().render(cards, PaneKind::Answers));
    // One sheet of cards and one of answers would make 2. At least 3 means that one of the two
    // runs over several sheets, so the comparison below covers a page break too.
    EXPECT_GE(pdfPages, 3);
    EXPECT_EQ(preview->pageCount(), pdfPages);
    // Zoomable, like any preview.
    const qreal zoom = preview->zoomFactor();
    preview->zoomIn();
    EXPECT_GT(preview->zoomFactor(), zoom);
    // Another press shows the cards shown then, in a window of its own.
    button("PreviewButton")->click();
    QCoreApplication::processEvents();
    // The dialogs are children of the window, so a count of 1 shows that the earlier preview was
    // replaced and not left beside the new one. The preview pointer above belongs to the earlier
    // dialog and is not used after the second press.
    EXPECT_EQ(window.findChildren<QPrintPreviewDialog*>().size(), 1);
}

TEST(PrintSheets, PrintedCardsAreTypesetNotPlainText) {
    Card card{.number = 1, .stamp = "(t)"};
    // The filler equations have no minus and no fraction, so every sign counted at the end comes
    // from the first two equations.
    card.equations.fill(Formula().square().text(" = 0"));
    // 1/3x² - 4 = 0 and - 2 1/2x² = 0
    card.equations[0] = Formula().fraction(false, 0, 1, 3).square().text(" - 4 = 0");
    // The last three arguments of fraction() are the whole part, numerator and denominator: 2, 1,
    // 2 gives 2 1/2, and the 0, 1, 3 above gives 1/3 with no whole part.
    card.equations[1] = Formula().text("- ").fraction(false, 2, 1, 2).square().text(" = 0");
    card.answers.fill("0");
    QTemporaryDir dir;
    QPrinter printer;
    ToPdf(printer, dir.filePath(QStringLiteral("typeset.pdf")));
    QString error;
    ASSERT_TRUE(PrintSheets(printer, std::span(&card, 1), PaneKind::Cards, SheetSetup{}, error))
        << error.toStdString();
    const QString printed = PdfText(printer.outputFileName());
    EXPECT_TRUE(printed.contains(QStringLiteral("Вариант 1. (t)")));
    // Built-up fractions and real minus signs, where plain text has "/" and "-".
    EXPECT_FALSE(printed.contains(QLatin1Char('/'))) << printed.toStdString();
    // This holds for the whole sheet, header included, so the stamp "(t)" must contain neither a
    // slash nor a hyphen.
    EXPECT_FALSE(printed.contains(QLatin1Char('-'))) << printed.toStdString();
    // One minus comes from " - 4" in the first equation and one from the leading "- " in the
    // second.
    EXPECT_EQ(printed.count(QChar(u'\u2212')), 2) << printed.toStdString();
}

TEST(PrintSheets, PrinterMarginsOfAtLeastFifteenMillimetres) {
    QTemporaryDir dir;
    QPrinter printer;
    ToPdf(printer, dir.filePath(QStringLiteral("margins.pdf")));
    // Narrower than PrintSheets allows, so it has to widen them. It does so on the caller's
    // printer, which is why the result can be read back from the same object.
    printer.setPageMargins(QMarginsF(2, 2, 2, 2), QPageLayout::Millimeter);
    Card card{.number = 1, .stamp = "(t)"};
    card.equations.fill("x^ = 0");
    card.answers.fill("0");
    QString error;
    ASSERT_TRUE(PrintSheets(printer, std::span(&card, 1), PaneKind::Cards, SheetSetup{}, error));
    const QMarginsF margins = printer.pageLayout().margins(QPageLayout::Millimeter);
    // The small allowance covers rounding when margins are converted between millimetres and other
    // units.
    EXPECT_GE(margins.left(), 15 - 1e-6);
    EXPECT_GE(margins.top(), 15 - 1e-6);
    EXPECT_GE(margins.right(), 15 - 1e-6);
    EXPECT_GE(margins.bottom(), 15 - 1e-6);
}

TEST(PrintSheets, AnswersFileSitsBesideTheCardsFile) {
    // The addition goes before the extension and the folder is kept; a name without an extension,
    // as in the next line, gets it at the end.
    EXPECT_EQ(AnswersFileName(QStringLiteral("/tmp/a/cards.pdf")), QStringLiteral("/tmp/a/cards-ответы.pdf"));
    EXPECT_EQ(AnswersFileName(QStringLiteral("/tmp/a/cards")), QStringLiteral("/tmp/a/cards-ответы"));
}

}  // namespace
}  // namespace quad::testing
