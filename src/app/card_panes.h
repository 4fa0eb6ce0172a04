// The run on screen: the window's sink for a card run, and the character formats of the panes.
#pragma once

#include <QElapsedTimer>
#include <QString>
#include <QTextCharFormat>
#include <vector>

#include "gen/card_run.h"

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

// Collects a run's text and, when it ends, gives each pane its whole text in one piece with
// the raised 2s at the places the run reported, formatted as the pane shows them (see
// raised_twos.h). Known places keep a run linear in its length, where searching the pane for
// every "^" would be quadratic.
class PaneRunSink final : public RunSink {
public:
    explicit PaneRunSink(QProgressBar& gauge) : m_gauge(gauge) {}

    void setProgressMaximum(int64_t maximum) override;
    void setProgress(int64_t value) override;
    void startRun(const RunOptions& options) override;
    void appendCard(const Card& card) override;
    void takeCard(Card&& card) override;

    // Replaces the text of both documents with the run's text, in one change each. A view that
    // shows the cards' document raises its 2s; RaiseAllTwos raises them all.
    void fill(QTextDocument& cards, QTextDocument& answers) const;
    // The run's cards as values, for saving and printing what the panes show.
    std::vector<Card> takeCards() { return std::move(m_kept); }

private:
    // Headers wrap as words, lines of mathematics only between terms.
    void appendCardLine(const std::string& line, std::vector<size_t> carets, bool mathematics);
    void appendAnswerLine(const std::string& line, bool mathematics);
    // Both panes' lines of a card.
    void appendLines(const Card& card);

    // A picture of a screen that shows sixty a second.
    static constexpr qint64 kFrameMilliseconds = 16;

    QProgressBar& m_gauge;
    int64_t m_progressMaximum = 0;
    // Since the bar was last given a value; invalid before the first.
    QElapsedTimer m_lastShown;
    QString m_cards;
    QString m_answers;
    // Positions in m_cards (UTF-16 units) of each "2" that stands for a "^".
    std::vector<int> m_raised;
    // A line glued to wrap only between its terms, kept from line to line.
    std::string m_glued;
    std::vector<Card> m_kept;
};

// The worked solutions' lines in a pane, each "^" as a raised 2 as the cards pane has them.
void FillSolutionsPane(QTextDocument& document, const std::vector<std::string>& lines);

// A new empty document for a pane, laid out lazily, in the panes' font, without undo history.
QTextDocument* NewPaneDocument(QObject* parent);

// Shows document in pane instead of the one it showed, which is deleted if the pane owned it.
void InstallDocument(QPlainTextEdit& pane, QTextDocument* document);

// Gives a pane its text in one piece, in the given format, replacing what it held.
void SetPaneText(QTextDocument& document, const QString& text, const QTextCharFormat& format);

}  // namespace quad
