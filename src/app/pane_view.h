// A read-only pane of cards or answers: laid out lazily, moved through by keys, copied as text.
#pragma once

#include <QPlainTextEdit>
#include <QString>

class QTextCursor;

namespace quad {

// The plain-text layout lays out only the lines that are shown, so a run of thousands of cards
// shows, scrolls and resizes at once, while the character formats (bold italic, the raised
// 2s) stay; the raised 2s of a run are formatted as their lines come into view. The pane stays
// read-only but keeps a cursor the keys move (Ctrl+Home/End, Page Up/Down, arrows), and what is
// copied from it reads the way it is shown.
class PaneView final : public QPlainTextEdit {
    Q_OBJECT

public:
    explicit PaneView(QWidget* parent = nullptr);

protected:
    // What is copied has its raised 2s raised first.
    QMimeData* createMimeDataFromSelection() const override;
    // Raises the 2s of the blocks about to be shown.
    void paintEvent(QPaintEvent* event) override;
    // Ctrl+End shows the last line whole, whatever the pane's height: the cursor alone is
    // made visible at the bottom edge, which can leave the last line cut.
    void keyPressEvent(QKeyEvent* event) override;
};

// The selected text as plain text, each raised "2" as "²" (U+00B2) and each line break as "\n".
QString CopiedText(const QTextCursor& selection);

// A pane's text as the notation writes it: without the characters that only steer where the
// shown lines wrap (no-break spaces are blanks again).
QString NotationText(QString shown);

}  // namespace quad
