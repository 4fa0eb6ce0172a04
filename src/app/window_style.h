// The look shared by the window's pieces: sizes, the form's fonts, the navy of the titles.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QKeySequence;
class QTextDocument;
class QWidget;

namespace quad {

inline constexpr int kMinWidth = 620;
inline constexpr int kMinHeight = 625;
// The largest size of a first start, on a screen with room for it.
inline constexpr int kFirstWidth = 1200;
inline constexpr int kFirstHeight = 900;
inline const QColor kNavy{0, 0, 128};
// A field whose text a run cannot take, and the message that says why.
inline const QColor kWrongField{255, 214, 214};
inline const QColor kWrongText{176, 0, 0};

// The form's font, MS Sans Serif 8 pt, never bold.
QFont FormFont();
// The form's font in bold, for titles.
QFont TitleFont();
// A button's hint followed by its keys in brackets, as the desktop writes them.
QString HintWithKeys(const char* hint, const QKeySequence& keys);
// Centres every paragraph of a document, as the description and the About box stand.
void CentreLines(QTextDocument& document);
// Sets the colour of a widget's text.
void Paint(QWidget* widget, const QColor& color);
// A text of the system, from UTF-8.
inline QString Text(const char* text) { return QString::fromUtf8(text); }

}  // namespace quad
