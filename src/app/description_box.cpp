// The description of the program in a window of its own, which a run never replaces (F1).
#include "app/description_box.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QStringList>
#include <QVBoxLayout>

#include "app/card_panes.h"
#include "app/texts.h"
#include "app/window_style.h"

namespace quad {

// The separator stands only between lines, so the text does not end in an extra empty paragraph.
QString DescriptionBox::Text() {
    QStringList lines;
    for (const char* line : texts::kDescription) {
        lines << QString::fromUtf8(line);
    }
    return lines.join(QLatin1Char('\n'));
}

// Takes its text once, here; showing the box again does not read it anew. The size is only a
// starting one, and the layout stretches the text with the window.
DescriptionBox::DescriptionBox(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("DescriptionBox"));
    setWindowTitle(QString::fromUtf8(texts::kDescriptionTitle));
    setModal(false);
    resize(720, 420);
    auto* layout = new QVBoxLayout(this);
    auto* text = new QPlainTextEdit(this);
    text->setObjectName(QStringLiteral("DescriptionText"));
    text->setReadOnly(true);
    text->setFont(PaneFont());
    text->setPlainText(Text());
    CentreLines(*text->document());
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // The Close button has the reject role, so its click arrives as rejected; no accepted signal
    // needs a connection.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);
}

}  // namespace quad
