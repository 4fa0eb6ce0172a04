// The raised 2s of a pane's document, formatted a block at a time as the pane shows or copies them.
#include "app/raised_twos.h"

#include <QObject>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextDocument>
#include <algorithm>

namespace quad {

namespace {

// The 2s of a document still to be raised, kept with the document as its child.
class WaitingTwos final : public QObject {
public:
    WaitingTwos(QTextDocument& document, std::vector<int> positions, const QTextCharFormat& format)
        : QObject(&document),
          m_positions(std::move(positions)),
          m_format(format),
          m_raised(static_cast<size_t>(document.blockCount()), false) {
        // Any other change leaves the positions meaning nothing. (Qt tells the details of a
        // change only to a document with a layout.)
        connect(&document, &QTextDocument::contentsChanged, this, [this] {
            if (!m_raising && !m_stale) {
                m_stale = true;
                deleteLater();
            }
        });
    }

    bool stale() const { return m_stale; }

    bool raise(QTextDocument& document, int from, int to) {
        if (from >= to) {
            return false;
        }
        QTextCursor cursor(&document);
        bool raised = false;
        m_raising = true;
        for (QTextBlock block = document.findBlock(from); block.isValid() && block.position() < to;
             block = block.next()) {
            const auto number = static_cast<size_t>(block.blockNumber());
            if (number >= m_raised.size() || m_raised[number]) {
                continue;
            }
            m_raised[number] = true;
            const auto first = std::lower_bound(m_positions.begin(), m_positions.end(), block.position());
            const auto last = std::lower_bound(first, m_positions.end(), block.position() + block.length());
            for (auto it = first; it != last; ++it) {
                if (!raised) {
                    // One change for the layout to take in, however many 2s.
                    cursor.beginEditBlock();
                    raised = true;
                }
                cursor.setPosition(*it);
                cursor.setPosition(*it + 1, QTextCursor::KeepAnchor);
                cursor.setCharFormat(m_format);
            }
        }
        if (raised) {
            cursor.endEditBlock();
        }
        m_raising = false;
        return raised;
    }

private:
    std::vector<int> m_positions;
    QTextCharFormat m_format;
    // By block number: the block's 2s are raised.
    std::vector<bool> m_raised;
    bool m_raising = false;
    bool m_stale = false;
};

WaitingTwos* Waiting(const QTextDocument& document) {
    for (QObject* child : document.children()) {
        if (auto* waiting = dynamic_cast<WaitingTwos*>(child); waiting != nullptr && !waiting->stale()) {
            return waiting;
        }
    }
    return nullptr;
}

}  // namespace

void SetTextRaisingLater(QTextDocument& document, const QString& text, const QTextCharFormat& format,
                         std::vector<int> positions, const QTextCharFormat& raisedFormat) {
    delete Waiting(document);
    document.setUndoRedoEnabled(false);
    document.setPlainText(text);
    QTextCursor cursor(&document);
    cursor.select(QTextCursor::Document);
    cursor.setCharFormat(format);
    RaiseLater(document, std::move(positions), raisedFormat);
}

void RaiseLater(QTextDocument& document, std::vector<int> positions, const QTextCharFormat& raisedFormat) {
    delete Waiting(document);
    if (!positions.empty()) {
        new WaitingTwos(document, std::move(positions), raisedFormat);
    }
}

bool RaiseTwos(QTextDocument& document, int from, int to) {
    WaitingTwos* waiting = Waiting(document);
    return waiting != nullptr && waiting->raise(document, from, to);
}

void RaiseAllTwos(QTextDocument& document) { RaiseTwos(document, 0, document.characterCount()); }

}  // namespace quad
