// PDF sheets read back by poppler's tools: the texts in order, the fonts embedded.
#include "typeset/pdf_sheets.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QString>
#include <filesystem>

#include "io/file_writer.h"
#include "run_cards.h"
#include "support/temp_files.h"

namespace quad {
namespace {

namespace fs = std::filesystem;

class PdfSheets : public testing::Test {
protected:
    static QString Tool(const QString& program, const QStringList& args) {
        QProcess tool;
        tool.start(program, args);
        EXPECT_TRUE(tool.waitForFinished(60000));
        EXPECT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
        return QString::fromUtf8(tool.readAllStandardOutput());
    }
    static QString Text(const fs::path& pdf) {
        return Tool(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), QString::fromStdString(pdf.string()), QStringLiteral("-")});
    }
    fs::path save(std::span<const Card> cards, PaneKind kind, const char* name) {
        const fs::path file = folder.path() / name;
        FileError error;
        EXPECT_TRUE(WriteFile(file.string(), PdfFormat().render(cards, kind), error)) << error.reason;
        return file;
    }

    test::TempFolder folder;
};

// Where each text is found in order, or -1 at the first one missing or out of order.
void ExpectInOrder(const QString& text, const QStringList& wanted) {
    qsizetype at = 0;
    for (const QString& w : wanted) {
        const qsizetype found = text.indexOf(w, at);
        ASSERT_GE(found, 0) << "missing or out of order: " << w.toStdString();
        at = found + w.size();
    }
}

TEST_F(PdfSheets, HeadersAndAnswersReadBackInOrder) {
    const std::vector<Card> run = test::RunCardsOf(EquationKind::AllKinds, RootKind::Real, 12);
    const QString cards = Text(save(run, PaneKind::Cards, "cards.pdf"));
    const QString answers = Text(save(run, PaneKind::Answers, "answers.pdf"));
    QStringList cardHeaders;
    QStringList answerHeaders;
    for (int n = 1; n <= 12; ++n) {
        cardHeaders << QStringLiteral("Вариант %1. (15.12.2026 10:00:00)").arg(n);
        answerHeaders << QStringLiteral("%1. (15.12.2026 10:00:00)").arg(n);
        for (int k = 1; k <= 8; ++k) {
            answerHeaders << QStringLiteral("%1)").arg(k);
        }
    }
    // Two cards side by side share text lines: each column is read in its own order.
    for (int n = 1; n <= 12; ++n) {
        EXPECT_TRUE(cards.contains(cardHeaders[n - 1])) << n;
    }
    ExpectInOrder(answers, answerHeaders);
    EXPECT_TRUE(answers.contains(QStringLiteral("корней нет")));
    for (const QString& text : {cards, answers}) {
        EXPECT_FALSE(text.contains(QStringLiteral("KK(")));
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
        Card& card = cards.emplace_back(Card{.number = n, .stamp = "(" + std::string(50, '0') + ")"});
        wanted << QStringLiteral("Вариант %1.").arg(n);
        for (int32_t k = 1; k <= 8; ++k) {
            card.equations[static_cast<size_t>(k - 1)] = std::to_string(n * 10 + k) + "x^ - 1/3x = 0";
            wanted << QStringLiteral("%1) %2x").arg(k).arg(n * 10 + k);
        }
    }
    ExpectInOrder(Text(save(cards, PaneKind::Cards, "one-column.pdf")), wanted);
}

TEST_F(PdfSheets, FontsAreEmbedded) {
    const std::vector<Card> run = test::RunCardsOf(EquationKind::AllKinds, RootKind::Rational, 3);
    const QString fonts = Tool(QStringLiteral("pdffonts"),
                               {QString::fromStdString(save(run, PaneKind::Cards, "fonts.pdf").string())});
    const QStringList rows = fonts.split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(2);
    ASSERT_FALSE(rows.isEmpty()) << fonts.toStdString();
    for (const QString& row : rows) {
        EXPECT_TRUE(row.startsWith(QStringLiteral("LiberationSerif"))) << row.toStdString();
        // The columns after the encoding: emb, sub, uni.
        const QStringList columns = row.simplified().split(QLatin1Char(' '));
        ASSERT_GE(columns.size(), 6);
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
    ASSERT_GE(pages.size(), 3);
    for (qsizetype i = 0; i < pages.size(); ++i) {
        const QStringList lines = pages[i].trimmed().split(QLatin1Char('\n'));
        EXPECT_EQ(lines.last().trimmed(), QString::number(i + 1));
    }
}

TEST_F(PdfSheets, DocumentTitledAfterItsPane) {
    const std::vector<Card> run = test::RunCardsOf(EquationKind::Reduced, RootKind::Integer, 2);
    for (const auto& [kind, title] : {std::pair{PaneKind::Cards, "Карточки"}, std::pair{PaneKind::Answers, "Ответы"}}) {
        const QString info = Tool(QStringLiteral("pdfinfo"),
                                  {QString::fromStdString(save(run, kind, "titled.pdf").string())});
        EXPECT_TRUE(info.contains(QStringLiteral("Title:           ") + QString::fromUtf8(title))) << info.toStdString();
    }
}

}  // namespace
}  // namespace quad
