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

void PaneRunSink::setProgressMaximum(int64_t maximum) {
    m_gauge.setMaximum(static_cast<int>(maximum));
    m_progressMaximum = maximum;
    m_lastShown.invalidate();
}

void PaneRunSink::setProgress(int64_t value) {
    // The run reports every line, tens of thousands of times in a long run, and every value
    // costs the bar its text and its geometry, and a repaint whenever its shown step changes:
    // more pictures than a screen shows. The bar gets a value at most once a frame, and
    // always the first and the last.
    if (value != m_progressMaximum && m_lastShown.isValid() && m_lastShown.elapsed() < kFrameMilliseconds) {
        return;
    }
    m_lastShown.start();
    m_gauge.setValue(static_cast<int>(value));
}

void PaneRunSink::startRun(const RunOptions& options) {
    // The texts are reserved in UTF-16 units from the notation's bytes: a line's UTF-16 is no
    // longer than its UTF-8, and the joiners the panes add fit in the room to spare.
    m_cards.reserve(m_cards.size() + static_cast<qsizetype>(CardsTextReserve(options)));
    m_answers.reserve(m_answers.size() + static_cast<qsizetype>(AnswersTextReserve(options)));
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

void PaneRunSink::appendLines(const Card& card) {
    const auto lines = CardPaneLines(card);
    // The header shows the stamp as given, wrapped as words: only equations have squares.
    appendCardLine(lines.front(), {}, false);
    for (size_t k = 1; k < lines.size(); ++k) {
        appendCardLine(lines[k], CaretOffsets(lines[k]), true);
    }
    const auto answers = AnswerPaneLines(card);
    for (size_t k = 0; k < answers.size(); ++k) {
        appendAnswerLine(answers[k], k > 0);
    }
}

namespace {

bool IsContinuation(unsigned char c) { return (c & 0xC0) == 0x80; }

// Appends UTF-8 to a pane's text in place: a run converts every line, and a temporary string
// for each piece cost more than the conversion. The characters of two and three bytes that the
// lines hold (signs, joiners, Cyrillic) are decoded here; anything else goes through Qt's
// decoder, replacement characters and all, up to the next ASCII character, which no sequence
// of UTF-8 contains.
void AppendUtf8(QString& text, std::string_view utf8) {
    const qsizetype start = text.size();
    // No character takes more UTF-16 units than UTF-8 bytes.
    text.resize(start + static_cast<qsizetype>(utf8.size()));
    QChar* out = text.data() + start;
    size_t at = 0;
    while (at < utf8.size()) {
        const auto c = static_cast<unsigned char>(utf8[at]);
        if (c < 0x80) {
            *out++ = QChar(static_cast<char16_t>(c));
            ++at;
            continue;
        }
        const size_t left = utf8.size() - at;
        if (c >= 0xC2 && c <= 0xDF && left >= 2 && IsContinuation(static_cast<unsigned char>(utf8[at + 1]))) {
            *out++ = QChar(static_cast<char16_t>(((c & 0x1F) << 6) | (utf8[at + 1] & 0x3F)));
            at += 2;
            continue;
        }
        if (c >= 0xE0 && c <= 0xEF && left >= 3) {
            const auto second = static_cast<unsigned char>(utf8[at + 1]);
            const auto third = static_cast<unsigned char>(utf8[at + 2]);
            // Neither a longer form of a shorter character nor a surrogate.
            const bool valid = IsContinuation(second) && IsContinuation(third) &&
                               (c != 0xE0 || second >= 0xA0) && (c != 0xED || second < 0xA0);
            if (valid) {
                *out++ = QChar(
                    static_cast<char16_t>(((c & 0x0F) << 12) | ((second & 0x3F) << 6) | (third & 0x3F)));
                at += 3;
                continue;
            }
        }
        size_t end = at + 1;
        while (end < utf8.size() && static_cast<unsigned char>(utf8[end]) >= 0x80) {
            ++end;
        }
        const QString decoded = QString::fromUtf8(utf8.data() + at, static_cast<qsizetype>(end - at));
        // Qt's decoder gives no more units than bytes either.
        std::copy(decoded.begin(), decoded.end(), out);
        out += decoded.size();
        at = end;
    }
    text.resize(out - text.constData());
}

// Appends a line to a pane's text, each "^" at carets as a "2" whose position goes to raised.
// A line of mathematics wraps only between its terms; glued is where it is glued.
void AppendRaisedLine(QString& text, std::vector<int>& raised, std::string& glued, std::string_view given,
                      std::vector<size_t> carets, bool mathematics) {
    glued.clear();
    if (mathematics) {
        AppendGluedLine(glued, given, carets);
    }
    const std::string_view line = mathematics ? std::string_view(glued) : given;
    size_t from = 0;
    for (const size_t caret : carets) {
        AppendUtf8(text, line.substr(from, caret - from));
        raised.push_back(static_cast<int>(text.size()));
        text += QLatin1Char('2');
        from = caret + 1;
    }
    AppendUtf8(text, line.substr(from));
    text += LineEnd(given);
}

// Gives a pane its text with the "2"s at positions raised as the pane shows them.
void SetPaneTextRaised(QTextDocument& document, const QString& text, std::vector<int> positions) {
    // The whole format of a raised 2, so that each one is set rather than merged.
    QTextCharFormat raised = RunTextFormat();
    raised.merge(RaisedTwoFormat());
    SetTextRaisingLater(document, text, RunTextFormat(), std::move(positions), raised);
}

}  // namespace

void PaneRunSink::appendCardLine(const std::string& line, std::vector<size_t> carets, bool mathematics) {
    AppendRaisedLine(m_cards, m_raised, m_glued, line, std::move(carets), mathematics);
}

void FillSolutionsPane(QTextDocument& document, const std::vector<std::string>& lines) {
    QString text;
    std::vector<int> raised;
    std::string glued;
    for (const std::string& line : lines) {
        // A header shows its stamp as given.
        const bool header = line.find(kVariantWord) != std::string::npos;
        AppendRaisedLine(text, raised, glued, line, header ? std::vector<size_t>{} : CaretOffsets(line),
                         !header);
    }
    SetPaneTextRaised(document, text, std::move(raised));
}

void PaneRunSink::appendAnswerLine(const std::string& line, bool mathematics) {
    std::vector<size_t> none;
    m_glued.clear();
    if (mathematics) {
        AppendGluedLine(m_glued, line, none);
    }
    AppendUtf8(m_answers, mathematics ? std::string_view(m_glued) : std::string_view(line));
    m_answers += LineEnd(line);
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

void PaneRunSink::fill(QTextDocument& cards, QTextDocument& answers) const {
    SetPaneTextRaised(cards, m_cards, m_raised);
    SetPaneText(answers, m_answers, RunTextFormat());
}

}  // namespace quad
