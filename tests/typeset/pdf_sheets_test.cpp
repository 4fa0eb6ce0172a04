// PDF sheets read back by poppler's tools: the texts in order, the fonts embedded.
#include "typeset/pdf_sheets.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <algorithm>
#include <filesystem>

#include "gen/generator_state.h"
#include "gen/random_source.h"
#include "io/file_writer.h"
#include "run_cards.h"
#include "support/temp_files.h"

namespace quad {
namespace {

namespace fs = std::filesystem;

// Renders cards or their answers to PDF files in a temporary folder and compares what pdftotext,
// pdffonts and pdfinfo print about them with the expected texts, titles and fonts. A test gets
// cards from a seeded run or builds them by hand, save() renders and writes them, and Tool() runs
// a program on the finished file and returns its output. The footer and metadata tests also hand
// save() the setup their cards were made with, since the printed description of the run is taken
// from there. The three programs have to be installed where QProcess can find them.
class PdfSheets : public testing::Test {
protected:
    // Both expectations are non-fatal: if the program does not start, runs too long or exits with
    // an error, the test is marked failed and the caller still gets whatever output there was.
    static QString Tool(const QString& program, const QStringList& args) {
        QProcess tool;
        // The arguments go to the program as a list with no shell between, so a path with spaces
        // needs no quoting.
        tool.start(program, args);
        EXPECT_TRUE(tool.waitForFinished(60000));
        EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
        // Decoded as UTF-8 explicitly, so that Cyrillic letters and the minus sign compare equal
        // to the literals in the tests.
        return QString::fromUtf8(tool.readAllStandardOutput());
    }
    static QString Text(const fs::path& pdf) {
        // -layout keeps the text where it stands on the page, which puts two columns of cards onto
        // shared text lines. The final "-" sends the text to standard output, where Tool() reads
        // it.
        return Tool(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), QString::fromStdString(pdf.string()), QStringLiteral("-")});
    }
    // Returns the path even when writing failed; the failure is recorded with its reason, and the
    // tool that opens the file next will most likely fail too.
    fs::path save(std::span<const Card> cards, PaneKind kind, const char* name,
                  const SheetSetup& setup = {}) {
        const fs::path file = folder.path() / name;
        FileError error;
        EXPECT_TRUE(WriteFile(file.string(), PdfFormat(setup).render(cards, kind), error)) << error.reason;
        return file;
    }
    // pdftotext ends each page with a form feed, so "a\fb\f" splits into "a", "b" and an empty
    // tail. Just that one tail is dropped: a blank last page inside the document still counts.
    static QStringList Pages(const QString& text) {
        QStringList pages = text.split(QLatin1Char('\f'));
        if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) {
            pages.removeLast();
        }
        return pages;
    }

    // GoogleTest builds a new fixture object for each test, so tests do not share this member.
    test::TempFolder folder;
};

// Where each text is found in order, or -1 at the first one missing or out of order.
void ExpectInOrder(const QString& text, const QStringList& wanted) {
    // The search resumes after the end of the last match, which lets the same text be wanted
    // repeatedly, such as the "1)" under each card's header.
    qsizetype at = 0;
    for (const QString& w : wanted) {
        const qsizetype found = text.indexOf(w, at);
        // A fatal assertion leaves only this helper, not the calling test. It has to stop here,
        // because a result of -1 would give a meaningless start for the next search.
        ASSERT_GE(found, 0) << "missing or out of order: " << w.toStdString();
        at = found + w.size();
    }
}

TEST_F(PdfSheets, HeadersAndAnswersReadBackInOrder) {
    // One run feeds both PDFs, so cards and answers speak of the same twelve variants.
    const std::vector<Card> run = test::RunCardsOf(EquationKind::AllKinds, RootKind::Real, 12);
    const QString cards = Text(save(run, PaneKind::Cards, "cards.pdf"));
    const QString answers = Text(save(run, PaneKind::Answers, "answers.pdf"));
    QStringList cardHeaders;
    QStringList answerHeaders;
    for (int n = 1; n <= 12; ++n) {
        // The date is the stamp that RunCardsOf gives to the cards; the two texts have to be
        // changed together.
        cardHeaders << QStringLiteral("Вариант %1. (15.12.2026 10:00:00)").arg(n);
        answerHeaders << QStringLiteral("Вариант %1").arg(n);
        for (int k = 1; k <= 8; ++k) {
            // For card 1 the list reads "Вариант 1", "1)" to "8)", then "Вариант 2" follows: 9
            // texts a card, 108 in all.
            answerHeaders << QStringLiteral("%1)").arg(k);
        }
    }
    // Two cards side by side share text lines: each column is read in its own order.
    for (int n = 1; n <= 12; ++n) {
        EXPECT_TRUE(cards.contains(cardHeaders[n - 1])) << n;
    }
    ExpectInOrder(answers, answerHeaders);
    // Holds only while the run has at least one equation without roots, so another seed, count or
    // kind of roots may break it.
    EXPECT_TRUE(answers.contains(QStringLiteral("корней нет")));
    for (const QString& text : {cards, answers}) {
        EXPECT_FALSE(text.contains(QStringLiteral("KK(")));
        // In the cards' notation '^' marks the square, as in "x^ = 4"; on the page it has to be
        // drawn as an exponent, not as this character.
        EXPECT_FALSE(text.contains(QLatin1Char('^')));
        // Typeset minus signs, never hyphens, outside the headers.
        EXPECT_TRUE(text.contains(QChar(u'\u2212')));
    }
}

TEST_F(PdfSheets, CardsOfOneColumnReadBackInOrder) {
    // One card per page width: the texts come back strictly in order.
    std::vector<Card> cards;
    QStringList wanted;
    for (int32_t n = 1; n <= 9; ++n) {
        // The reference is good only until the next emplace_back, which may move the vector's
        // cards, so it is used within this pass alone.
        Card& card = cards.emplace_back(Card{.number = n, .stamp = "(t)"});
        wanted << QStringLiteral("Вариант %1.").arg(n);
        for (int32_t k = 1; k <= 8; ++k) {
            // The number n * 10 + k is unique to each equation, from 11 to 98: card 3, equation 5
            // starts with "35x". The forty sevens make the line too wide for half a page and so
            // force one column.
            card.equations[static_cast<size_t>(k - 1)] =
                std::to_string(n * 10 + k) + "x^ - 1/3x = " + std::string(40, '7');
            // For card 3, equation 5 this is "5) 35x". It stops before the exponent, whose place
            // in the extracted text is not tested here.
            wanted << QStringLiteral("%1) %2x").arg(k).arg(n * 10 + k);
        }
    }
    ExpectInOrder(Text(save(cards, PaneKind::Cards, "one-column.pdf")), wanted);
}

TEST_F(PdfSheets, FontsAreEmbedded) {
    const std::vector<Card> run = test::RunCardsOf(EquationKind::AllKinds, RootKind::Rational, 3);
    const QString fonts = Tool(QStringLiteral("pdffonts"),
                               {QString::fromStdString(save(run, PaneKind::Cards, "fonts.pdf").string())});
    // pdffonts prints two heading lines, the column names and a row of dashes, before the fonts. A
    // document without fonts leaves an empty list, which the next assertion catches.
    const QStringList rows = fonts.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(rows.isEmpty()) << fonts.toStdString();
    for (const QString& row : rows) {
        // A prefix is compared, so the italic face, LiberationSerif-Italic, passes as well.
        EXPECT_TRUE(row.startsWith(QStringLiteral("LiberationSerif"))) << row.toStdString();
        // The columns after the encoding: emb, sub, uni.
        const QStringList columns = row.simplified().split(QLatin1Char(' '));
        ASSERT_GE(columns.size(), 6);
        // Counted from the end, since a font type such as "CID TrueType" splits into two words.
        // The last five words are emb, sub, uni and the two numbers of the object ID, so emb is at
        // size - 5.
        EXPECT_EQ(columns[columns.size() - 5], QStringLiteral("yes")) << row.toStdString();
    }
}

TEST_F(PdfSheets, PagesNumberedInTheFooter) {
    const std::vector<Card> run = test::RunCardsOf(EquationKind::Complete, RootKind::Real, 30);
    const QString text = Text(save(run, PaneKind::Cards, "pages.pdf"));
    QStringList pages = text.split(QLatin1Char('\f'));
    if (!pages.isEmpty() && pages.last().trimmed().isEmpty()) {
        pages.removeLast();
    }
    // Thirty cards have to fill at least three pages, or the numbering would hardly be tested.
    ASSERT_GE(pages.size(), 3);
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const QStringList lines = pages[i].trimmed().split(QLatin1Char('\n'));
        // The footer is the last line with text on its page. Pages are counted from 1, so index 0
        // of three pages expects "стр. 1 из 3".
        EXPECT_TRUE(
            lines.last().trimmed().endsWith(QStringLiteral("стр. %1 из %2").arg(i + 1).arg(pages.size())))
            << lines.last().toStdString();
    }
}

TEST_F(PdfSheets, DocumentTitledAfterItsPane) {
    const std::vector<Card> run = test::RunCardsOf(EquationKind::Reduced, RootKind::Integer, 2);
    // Both passes write the same file name, which works because pdfinfo has read the first file
    // before the second is saved.
    for (const auto& [kind, title] : {std::pair{PaneKind::Cards, "Карточки"}, std::pair{PaneKind::Answers, "Ответы"}}) {
        const QString info = Tool(QStringLiteral("pdfinfo"),
                                  {QString::fromStdString(save(run, kind, "titled.pdf").string())});
        // The run of spaces is pdfinfo's own padding after the label and has to match exactly.
        EXPECT_TRUE(info.contains(QStringLiteral("Title:           ") + QString::fromUtf8(title))) << info.toStdString();
    }
}

TEST_F(PdfSheets, NoCardsMakeADocumentOfOneBlankPage) {
    const QString info =
        Tool(QStringLiteral("pdfinfo"), {QString::fromStdString(save({}, PaneKind::Cards, "empty.pdf").string())});
    // The line break belongs to the match: without it, 10 or 12 pages would pass too.
    EXPECT_TRUE(info.contains(QStringLiteral("Pages:           1\n"))) << info.toStdString();
}

// Cards 3..14 of all kinds, real roots, varied records, series 4242, with stamp as their title.
struct SeriesRun {
    // Hand this to save() along with the cards; without it the sheets are rendered with a default
    // setup that knows nothing of the run.
    SheetSetup setup;
    std::vector<Card> cards;
};

// The options are stored in the setup first and the cards are then made from that same copy, so
// what the footers say about the run agrees with the cards.
SeriesRun MakeSeriesRun(const std::string& stamp, KeyLayout key = KeyLayout::Blocks) {
    SeriesRun made;
    made.setup.series = 4242;
    made.setup.run = RunOptions{.first = 3,
                                .last = 14,
                                .equationKind = EquationKind::AllKinds,
                                .rootKind = RootKind::Real,
                                .varyOrder = true,
                                .stamp = stamp};
    made.setup.key = key;
    GeneratorState st;
    // The same number as setup.series: the footer offers the series as the way to make the set
    // again, so the two must change together.
    SeededRandomSource rng(4242);
    CardList run;
    RunCards(st, rng, made.setup.run, run);
    made.cards = std::move(run.cards);
    return made;
}

struct FooterCase {
    // Becomes the end of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    const char* name;
    PaneKind pane;
    KeyLayout key;
    // What every page says besides the footer.
    const char* everyPage;
};

class SheetFooters : public PdfSheets, public testing::WithParamInterface<FooterCase> {};

TEST_P(SheetFooters, EveryPageSaysHowToMakeTheSetAgain) {
    const SeriesRun made = MakeSeriesRun("8А класс. Самостоятельная работа", GetParam().key);
    const QStringList pages = Pages(Text(save(made.cards, GetParam().pane, "footers.pdf", made.setup)));
    // With a single page, a footer repeated on later pages would go untested.
    ASSERT_GE(pages.size(), 2);
    for (qsizetype i = 0; i < pages.size(); ++i) {
        // simplified() turns the wide gaps that -layout leaves between parts of the footer into
        // single spaces, so the whole line can be compared exactly.
        const QString footer = pages[i].trimmed().split(QLatin1Char('\n')).last().simplified();
        EXPECT_EQ(footer, QStringLiteral("серия 4242 · все виды, вещественные корни, варьировать записи · "
                                         "карточки 3–14 стр. %1 из %2")
                              .arg(i + 1)
                              .arg(pages.size()));
        EXPECT_TRUE(pages[i].contains(QString::fromUtf8(GetParam().everyPage))) << i;
    }
    // Every card's header or block, with the title where the cards carry it; a strip of answers
    // says that it holds answers, so that it is never taken for its card.
    const QString all = pages.join(QString());
    // Pane and key choose one of three headers. For card 3 they are "Вариант 3" alone on its line
    // in blocks, "Ответы · Вариант 3. 8А класс." on strips, and the number with the full title on
    // cards.
    const bool strips = GetParam().pane == PaneKind::Answers && GetParam().key == KeyLayout::Strips;
    for (int n = 3; n <= 14; ++n) {
        // A strip's header wraps within the band of its frame, the columns' lines read side by side.
        const QString header = GetParam().pane == PaneKind::Answers && GetParam().key == KeyLayout::Blocks
                                   ? QStringLiteral("Вариант %1\n").arg(n)
                               : strips ? QStringLiteral("Ответы · Вариант %1. 8А класс.").arg(n)
                                        : QStringLiteral("Вариант %1. 8А класс. Самостоятельная работа").arg(n);
        EXPECT_TRUE(all.contains(header)) << header.toStdString();
    }
}

INSTANTIATE_TEST_SUITE_P(Sheets, SheetFooters,
                         testing::Values(FooterCase{.name = "Cards",
                                                    .pane = PaneKind::Cards,
                                                    .key = KeyLayout::Blocks,
                                                    .everyPage = "Вариант"},
                                         FooterCase{.name = "AnswersInBlocks",
                                                    .pane = PaneKind::Answers,
                                                    .key = KeyLayout::Blocks,
                                                    .everyPage = "Ответы · 8А класс. Самостоятельная работа"},
                                         FooterCase{.name = "AnswersInStrips",
                                                    .pane = PaneKind::Answers,
                                                    .key = KeyLayout::Strips,
                                                    .everyPage = "Ответы · Вариант"}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(PdfSheets, MetadataSayWhatTheFootersSay) {
    const SeriesRun made = MakeSeriesRun("8А класс");
    const QString file =
        QString::fromStdString(save(made.cards, PaneKind::Cards, "metadata.pdf", made.setup).string());
    const QString info = Tool(QStringLiteral("pdfinfo"), {file});
    // The line break after the title makes sure nothing follows the stamp.
    EXPECT_TRUE(info.contains(QStringLiteral("Title:           Карточки 3–14. 8А класс\n")))
        << info.toStdString();
    // With -meta pdfinfo prints the XMP packet in place of its usual summary, hence a second call
    // on the same file.
    const QString xmp = Tool(QStringLiteral("pdfinfo"), {QStringLiteral("-meta"), file});
    EXPECT_TRUE(xmp.contains(QStringLiteral(
        "<dc:description><rdf:Alt><rdf:li xml:lang='x-default'>серия 4242 · все виды, вещественные корни, "
        "варьировать записи · карточки 3–14</rdf:li>")))
        << xmp.toStdString();
    // The parts of the description again, but each as its own keyword: semicolons replace both the
    // commas and the middle dots.
    EXPECT_TRUE(
        xmp.contains(QStringLiteral("<pdf:Keywords>серия 4242; все виды; вещественные корни; варьировать "
                                    "записи; карточки 3–14</pdf:Keywords>")))
        << xmp.toStdString();
}

TEST_F(PdfSheets, ItalicFaceEmbeddedForTheVariable) {
    const SeriesRun made = MakeSeriesRun("(t)");
    const QString fonts =
        Tool(QStringLiteral("pdffonts"),
             {QString::fromStdString(save(made.cards, PaneKind::Cards, "italic.pdf").string())});
    // The hyphenated name is needed, since the upright face would match "LiberationSerif" alone.
    EXPECT_TRUE(fonts.contains(QStringLiteral("LiberationSerif-Italic"))) << fonts.toStdString();
}

// A title with characters Liberation Serif has no glyphs for: another face draws them, and the
// text reads back whole.
TEST_F(PdfSheets, CharactersTheFontLacksDrawnByAnotherFace) {
    const std::string title = "Проверено ✓ ∛27 = 3 ★";
    const SeriesRun made = MakeSeriesRun(title);
    const fs::path file = save(made.cards, PaneKind::Cards, "fallback.pdf", made.setup);
    // The run starts at card 3, so that is the first header carrying the title.
    EXPECT_TRUE(Text(file).contains(QStringLiteral("Вариант 3. ") + QString::fromStdString(title)));
    const QString fonts = Tool(QStringLiteral("pdffonts"), {QString::fromStdString(file.string())});
    const QStringList rows = fonts.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    // At least one font from outside the family must be listed, or the missing characters were not
    // drawn by another face.
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const QString& row) {
        return !row.startsWith(QStringLiteral("LiberationSerif"));
    })) << fonts.toStdString();
    // The substitute faces must be embedded as well, so this loop checks all the rows, whatever
    // the font's name.
    for (const QString& row : rows) {
        const QStringList columns = row.simplified().split(QLatin1Char(' '));
        ASSERT_GE(columns.size(), 6);
        EXPECT_EQ(columns[columns.size() - 5], QStringLiteral("yes")) << row.toStdString();
    }
}

}  // namespace
}  // namespace quad
