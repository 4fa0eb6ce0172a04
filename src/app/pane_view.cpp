// A read-only pane of cards or answers: laid out lazily, moved through by keys, copied as text.
#include "app/pane_view.h"

#include <QKeyEvent>
#include <QMimeData>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextFragment>
#include <algorithm>

#include "app/raised_twos.h"

namespace quad {

// Keeps raised 2s as character formats that are applied late: painting and copying each call
// RaiseTwos on the range they need before using it. A copy then passes through CopiedText, which
// reads those formats block by block, and NotationText, which takes out the characters that only
// steer wrapping.
PaneView::PaneView(QWidget* parent) : QPlainTextEdit(parent) {
    setReadOnly(true);
    setUndoRedoEnabled(false);
    // Read-only panes otherwise ignore the keys that move through a text.
    setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setLineWrapMode(QPlainTextEdit::WidgetWidth);
}

QMimeData* PaneView::createMimeDataFromSelection() const {
    const QTextCursor selection = textCursor();
    // The selection may reach blocks that were never painted; without this call CopiedText would
    // find no raised baseline there and copy a plain "2".
    RaiseTwos(*document(), selection.selectionStart(), selection.selectionEnd());
    auto* mime = new QMimeData;
    mime->setText(CopiedText(textCursor()));
    return mime;
}

void PaneView::paintEvent(QPaintEvent* event) {
    // Raised 2s make their lines narrower, so that more blocks may come into view: until the
    // blocks in view have nothing left to raise.
    for (bool raised = true; raised;) {
        QTextBlock block = firstVisibleBlock();
        if (!block.isValid()) {
            break;
        }
        const int from = block.position();
        int to = from;
        qreal top = blockBoundingGeometry(block).translated(contentOffset()).top();
        // The offset puts top in viewport coordinates, so the walk ends at the first block that
        // starts below the viewport.
        while (block.isValid() && top <= viewport()->height()) {
            top += blockBoundingRect(block).height();
            to = block.position() + block.length();
            block = block.next();
        }
        // The loop ends only once RaiseTwos returns false, so it must do so for a range already
        // raised.
        raised = RaiseTwos(*document(), from, to);
    }
    QPlainTextEdit::paintEvent(event);
}

void PaneView::keyPressEvent(QKeyEvent* event) {
    QPlainTextEdit::keyPressEvent(event);
    if (event->key() == Qt::Key_End && (event->modifiers() & Qt::ControlModifier)) {
        // Set after the base class has handled the key, so that this scroll position is the one
        // that stays.
        verticalScrollBar()->setValue(verticalScrollBar()->maximum());
    }
}

QString CopiedText(const QTextCursor& selection) {
    const int begin = selection.selectionStart();
    const int end = selection.selectionEnd();
    const QTextDocument* document = selection.document();
    QString text;
    if (document == nullptr || begin >= end) {
        return text;
    }
    for (QTextBlock block = document->findBlock(begin); block.isValid() && block.position() < end;
         block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            // Clips the fragment to the selection: a fragment at 10 of length 5 and a selection
            // from 12 to 14 give mid(2, 2).
            const int from = std::max(fragment.position(), begin);
            const int to = std::min(fragment.position() + fragment.length(), end);
            if (from >= to) {
                continue;
            }
            QString piece = fragment.text().mid(from - fragment.position(), to - from);
            // A fragment has a single format, so all its 2s are raised or none is.
            if (fragment.charFormat().baselineOffset() > 0) {
                piece.replace(QLatin1Char('2'), QChar(0x00B2));
            }
            // The lines of a card are kept apart by line separators.
            piece.replace(QChar(QChar::LineSeparator), QLatin1Char('\n'));
            text += NotationText(std::move(piece));
        }
        // A block's length counts its separator: five characters at position 0 give length 6 and
        // lineBreak 5, so a selection ending at 5 copies no newline and one ending at 6 does.
        const int lineBreak = block.position() + block.length() - 1;
        if (lineBreak >= begin && lineBreak < end && block.next().isValid()) {
            text += QLatin1Char('\n');
        }
    }
    return text;
}

// Undoes the spacing of AppendGluedLine: "2", a no-break space, "1/", a joiner and "6" come back
// as "2 1/6". The plain blank before a zero-width space stays.
QString NotationText(QString shown) {
    shown.remove(QChar(0x2060));
    shown.remove(QChar(0x200B));
    shown.replace(QChar(QChar::Nbsp), QLatin1Char(' '));
    return shown;
}

}  // namespace quad
