// The small pictures of the save and print buttons, drawn rather than shipped as files.
#include "app/glyphs.h"

#include <QPainter>
#include <QPixmap>

#include "app/window_style.h"

namespace quad {

namespace {

constexpr int kSize = 16;

QPixmap Blank() {
    QPixmap pixmap(kSize, kSize);
    pixmap.fill(Qt::transparent);
    return pixmap;
}

}  // namespace

QIcon SaveGlyph() {
    QPixmap pixmap = Blank();
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.setBrush(kNavy);
    painter.drawRect(1, 1, 13, 13);  // the diskette
    painter.setBrush(Qt::white);
    painter.drawRect(4, 1, 7, 5);                         // its label
    painter.fillRect(8, 2, 2, 3, Qt::black);              // the shutter slot
    painter.fillRect(4, 9, 7, 5, QColor(192, 192, 192));  // the metal shutter
    painter.end();
    return QIcon(pixmap);
}

QIcon PrintGlyph() {
    QPixmap pixmap = Blank();
    QPainter painter(&pixmap);
    painter.setPen(Qt::black);
    painter.setBrush(Qt::white);
    painter.drawRect(4, 1, 7, 5);  // paper going in
    painter.setBrush(QColor(192, 192, 192));
    painter.drawRect(1, 6, 13, 6);  // the printer body
    painter.setBrush(Qt::white);
    painter.drawRect(4, 10, 7, 5);         // the printed sheet
    painter.fillRect(11, 8, 2, 1, kNavy);  // the lamp
    painter.end();
    return QIcon(pixmap);
}

}  // namespace quad
