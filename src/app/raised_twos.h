// The raised 2s of a pane's document, formatted a block at a time as the pane shows or copies them.
#pragma once

#include <QString>
#include <QTextCharFormat>
#include <vector>

class QTextDocument;

namespace quad {

// Gives document its text in format, each character at positions (UTF-16 units, ascending) to be
// raised in raisedFormat. The text goes in whole and the raised 2s wait: formatting one costs
// Qt's document a split of its text at both its ends, most of the window's run for thousands of
// cards, while a pane shows a few of them at a time. RaiseTwos formats the ones that are needed.
// The wait ends when the document's text changes by any other hand.
void SetTextRaisingLater(QTextDocument& document, const QString& text, const QTextCharFormat& format,
                         std::vector<int> positions, const QTextCharFormat& raisedFormat);

// The same for a document that holds its text already: the characters at positions wait.
void RaiseLater(QTextDocument& document, std::vector<int> positions, const QTextCharFormat& raisedFormat);

// Raises the waiting 2s of the blocks of document from the one that holds position from to the
// one that holds position to - 1. Says whether it raised any: the lines of those blocks are
// then narrower, and more of them may fit into a view.
bool RaiseTwos(QTextDocument& document, int from, int to);

// Raises every waiting 2 of document.
void RaiseAllTwos(QTextDocument& document);

}  // namespace quad
