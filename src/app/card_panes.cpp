// The run on screen: the window's sink for a card run, and the character formats of the panes.
#include "app/card_panes.h"

#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPlainTextDocumentLayout>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScreen>
#include <QTextCursor>
#include <QTextDocument>

#include "app/pane_breaks.h"
#include "app/raised_twos.h"

namespace quad {

QFont PaneFont() {
    QFont font;
    font.setFamilies({QStringLiteral("Times New Roman")});
    font.setPointSize(kPanePointSize);
    return font;
}

QTextCharFormat RunTextFormat() {
    QTextCharFormat format;
    format.setFont(PaneFont(), QTextCharFormat::FontPropertiesAll);
    format.setFontWeight(QFont::Bold);
    format.setFontItalic(true);
    return format;
}

QTextCharFormat RaisedTwoFormat() {
    QFont small = PaneFont();
    small.setPointSize(kRaisedPointSize);
    small.setBold(true);
    small.setItalic(true);
    // Qt gives the offset in per cent of the text's own height.
    double heightPoints = QFontMetricsF(small).height();
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        heightPoints = heightPoints * 72.0 / screen->logicalDotsPerInchY();
    }
    QTextCharFormat format;
    format.setFontPointSize(kRaisedPointSize);
    format.setBaselineOffset(kRaisePoints / heightPoints * 100.0);
    return format;
}

namespace {

// A card is one paragraph of a pane, its lines kept apart by line separators, and the empty
// line after it ends the paragraph. A tenth of the paragraphs makes the document several times
// faster to fill, while its plain text (the export and printing read it) stays the same: both
// separators read as a line break.
QChar LineEnd(std::string_view line) { return line.empty() ? QChar(u'\n') : QChar(QChar::LineSeparator); }

}  // namespace

GaugeShown::GaugeShown(QProgressBar& gauge) : m_gauge(gauge) { m_gauge.show(); }

GaugeShown::~GaugeShown() { m_gauge.hide(); }

PaneRunSink::PaneRunSink(QProgressBar& gauge, QTextDocument& cards, QTextDocument& answers)
    : m_gauge(gauge), m_cardsDocument(cards), m_answersDocument(answers), m_format(RunTextFormat()) {
    m_cardsDocument.setUndoRedoEnabled(false);
    m_answersDocument.setUndoRedoEnabled(false);
}

void PaneRunSink::setProgressMaximum(int64_t maximum) {
    m_gauge.setMaximum(static_cast<int>(maximum));
    m_progressMaximum = maximum;
    m_lastShown.invalidate();
}

void PaneRunSink::setProgress(int64_t value) {
    // The run reports every line, tens of thousands of times in a long run, and every value
    // costs the bar its text and its geometry, and a repaint whenever its shown step changes.
    // The bar gets a value now and then, and always the first and the last.
    if (value != m_progressMaximum && m_lastShown.isValid() &&
        m_lastShown.elapsed() < kShownEveryMilliseconds) {
        return;
    }
    m_lastShown.start();
    m_gauge.setValue(static_cast<int>(value));
}

void PaneRunSink::startRun(const RunOptions& options) {
    m_kept.reserve(m_kept.size() + static_cast<size_t>(CardCount(options)));
    // Every equation has its square at least once.
    m_raised.reserve(m_raised.size() + static_cast<size_t>(CardCount(options)) * kCardLines);
}

void PaneRunSink::appendCard(const Card& card) {
    m_kept.push_back(card);
    appendLines(card);
}

void PaneRunSink::takeCard(Card&& card) {
    appendLines(card);
    m_kept.push_back(std::move(card));
}

namespace {

// Appends text at the end of document in format, as one change.
void AppendToDocument(QTextDocument& document, const QString& text, const QTextCharFormat& format) {
    if (text.isEmpty()) {
        return;
    }
    QTextCursor cursor(&document);
    cursor.movePosition(QTextCursor::End);
    cursor.insertText(text, format);
}

}  // namespace

void PaneRunSink::writeOut() {
    for (size_t k = m_raisedWaiting; k < m_raised.size(); ++k) {
        m_raised[k] += m_cardsWritten;
    }
    m_raisedWaiting = m_raised.size();
    m_cardsWritten += static_cast<int>(m_cards.size());
    AppendToDocument(m_cardsDocument, m_cards, m_format);
    AppendToDocument(m_answersDocument, m_answers, m_format);
    m_cards.clear();
    m_answers.clear();
    m_cardsWaiting = 0;
}

void PaneRunSink::appendLines(const Card& card) {
    // The header shows the stamp as given, wrapped as words: only equations have squares.
    m_line.clear();
    AppendCardHeader(m_line, card.number, card.stamp);
    AppendUtf8(m_cards, m_line);
    m_cards += QChar(QChar::LineSeparator);
    for (int32_t k = 1; k <= kCardLines; ++k) {
        m_line.clear();
        AppendCardLine(m_line, k, card.equations[static_cast<size_t>(k - 1)], k == kCardLines);
        AppendGluedLine(m_cards, m_line, &m_raised);
        m_cards += QChar(QChar::LineSeparator);
    }
    m_cards += QLatin1Char('\n');

    m_line.clear();
    AppendAnswerHeader(m_line, card.number, card.stamp);
    AppendUtf8(m_answers, m_line);
    m_answers += QChar(QChar::LineSeparator);
    m_line.clear();
    AppendAnswerLine(m_line, card);
    AppendGluedLine(m_answers, m_line, nullptr);
    m_answers += QChar(QChar::LineSeparator);
    m_answers += QLatin1Char('\n');
    if (++m_cardsWaiting == kCardsAtOnce) {
        writeOut();
    }
}

namespace {

// Gives a pane its text with the "2"s at positions raised as the pane shows them.
void SetPaneTextRaised(QTextDocument& document, const QString& text, std::vector<int> positions) {
    // The whole format of a raised 2, so that each one is set rather than merged.
    QTextCharFormat raised = RunTextFormat();
    raised.merge(RaisedTwoFormat());
    SetTextRaisingLater(document, text, RunTextFormat(), std::move(positions), raised);
}

}  // namespace

void FillSolutionsPane(QTextDocument& document, std::span<const solve::CardSolutions> solutions) {
    QString text;
    std::vector<int> raised;
    for (const solve::SolutionLine& line : solve::SolutionDocumentLines(solutions)) {
        // A header shows its stamp as given.
        const std::string notation = NotationOf(line.line);
        if (line.header) {
            AppendUtf8(text, notation);
        } else {
            AppendGluedLine(text, notation, &raised);
        }
        text += LineEnd(notation);
    }
    SetPaneTextRaised(document, text, std::move(raised));
}

QTextDocument* NewPaneDocument(QObject* parent) {
    auto* document = new QTextDocument(parent);
    // Before anything asks for a layout: the pane shows only documents with the lazy one.
    document->setDocumentLayout(new QPlainTextDocumentLayout(document));
    document->setUndoRedoEnabled(false);
    document->setDefaultFont(PaneFont());
    return document;
}

void InstallDocument(QPlainTextEdit& pane, QTextDocument* document) {
    QTextDocument* old = pane.document();
    if (old == document) {
        return;
    }
    // The pane deletes a document of its own making itself; ours it leaves to us.
    const bool ours = old->parent() == &pane;
    pane.setDocument(document);
    if (ours) {
        delete old;
    }
}

void SetPaneText(QTextDocument& document, const QString& text, const QTextCharFormat& format) {
    document.setUndoRedoEnabled(false);
    document.setPlainText(text);
    QTextCursor cursor(&document);
    cursor.select(QTextCursor::Document);
    cursor.setCharFormat(format);
}

void PaneRunSink::finish() {
    writeOut();
    // The whole format of a raised 2, so that each one is set rather than merged.
    QTextCharFormat raised = m_format;
    raised.merge(RaisedTwoFormat());
    RaiseLater(m_cardsDocument, std::move(m_raised), raised);
}

}  // namespace quad
