// The look shared by the window's pieces: sizes, the form's fonts, the navy of the titles.
#pragma once

#include <QColor>
#include <QFont>
#include <QString>

class QWidget;

namespace quad {

inline constexpr int kMinWidth = 620;
inline constexpr int kMinHeight = 625;
inline const QColor kNavy{0, 0, 128};

// The form's font, MS Sans Serif 8 pt, never bold.
QFont FormFont();
// The form's font in bold, for titles.
QFont TitleFont();
// Sets the colour of a widget's text.
void Paint(QWidget* widget, const QColor& color);
// A text of the system, from UTF-8.
inline QString Text(const char* text) { return QString::fromUtf8(text); }

}  // namespace quad
