// The run on screen: the window's sink for a card run, and the character formats of the panes.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTextCharFormat>
#include <span>
#include <vector>

#include "gen/card_run.h"
#include "solve/solution_text.h"

class QProgressBar;
class QTextDocument;
class QPlainTextEdit;

namespace quad {

// Points of the panes' font, and of a raised "2": (size * 2) div 3.
inline constexpr int kPanePointSize = 12;
inline constexpr int kRaisedPointSize = kPanePointSize * 2 / 3;
// How far a raised "2" stands above the baseline, in points (70 twips).
inline constexpr double kRaisePoints = 3.5;

// Times New Roman 12 pt, the panes' font.
QFont PaneFont();
// The text of a run: the panes' font in bold italic.
QTextCharFormat RunTextFormat();
// What a "^" becomes: the smaller size and the raised baseline, nothing else.
QTextCharFormat RaisedTwoFormat();

// Shows the progress bar for as long as it lives: the bar is seen only while work goes on.
class GaugeShown {
public:
    explicit GaugeShown(QProgressBar& gauge);
    ~GaugeShown();
    GaugeShown(const GaugeShown&) = delete;
    GaugeShown& operator=(const GaugeShown&) = delete;

private:
    QProgressBar& m_gauge;
};

// Writes a run's text into the panes' documents as the cards come, a few cards at a time, with
// the raised 2s at the places the run reported, formatted as the pane shows them (see
// raised_twos.h). Known places keep a run linear in its length, where searching the pane for
// every "^" would be quadratic. The documents are new and shown by no view until the run ends:
// a view lays out anew every block of its document at each change.
class PaneRunSink final : public RunSink {
public:
    PaneRunSink(QProgressBar& gauge, QTextDocument& cards, QTextDocument& answers);

    void setProgressMaximum(int64_t maximum) override;
    void setProgress(int64_t value) override;
    void startRun(const RunOptions& options) override;
    void appendCard(const Card& card) override;
    void takeCard(Card&& card) override;

    // Gives the documents the rest of the run's text, once the run has ended. A view that shows
    // the cards' document raises its 2s; RaiseAllTwos raises them all.
    void finish();
    // The run's cards as values, for saving and printing what the panes show.
    std::vector<Card> takeCards() { return std::move(m_kept); }

private:
    // Both panes' lines of a card: headers wrap as words, lines of mathematics only between
    // terms.
    void appendLines(const Card& card);
    // Moves the text written so far into the documents.
    void writeOut();

    // How often the bar moves: twenty times a second looks smooth, and each picture of it costs
    // the window a repaint of a couple of milliseconds, all of it on the run's way.
    static constexpr qint64 kShownEveryMilliseconds = 50;
    // Cards written into the documents at once: each change of a document costs it a pass over
    // its cursors and its layout a notice, about as much as a card's text.
    static constexpr int kCardsAtOnce = 128;

    QProgressBar& m_gauge;
    QTextDocument& m_cardsDocument;
    QTextDocument& m_answersDocument;
    QTextCharFormat m_format;
    int64_t m_progressMaximum = 0;
    // Since the bar was last given a value; invalid before the first.
    QElapsedTimer m_lastShown;
    // The panes' text not yet in their documents, and how much the documents hold before it.
    QString m_cards;
    QString m_answers;
    int m_cardsWritten = 0;
    int m_cardsWaiting = 0;
    // Positions in the cards' document (UTF-16 units) of each "2" that stands for a "^"; those
    // from m_raisedWaiting on are still positions in m_cards.
    std::vector<int> m_raised;
    size_t m_raisedWaiting = 0;
    // A line of the notation on its way into a pane, kept from line to line.
    std::string m_line;
    std::vector<Card> m_kept;
};

// The worked solutions in a pane, each "^" as a raised 2 as the cards pane has them.
void FillSolutionsPane(QTextDocument& document, std::span<const solve::CardSolutions> solutions);

// A new empty document for a pane, laid out lazily, in the panes' font, without undo history.
QTextDocument* NewPaneDocument(QObject* parent);

// Shows document in pane instead of the one it showed, which is deleted if the pane owned it.
void InstallDocument(QPlainTextEdit& pane, QTextDocument* document);

// Gives a pane its text in one piece, in the given format, replacing what it held.
void SetPaneText(QTextDocument& document, const QString& text, const QTextCharFormat& format);

}  // namespace quad
