// The About box Form2: the program's title, version and credit, closed by its button.
#include "app/about_box.h"

#include <QFrame>
#include <QPushButton>
#include <QTextBlockFormat>
#include <QTextCursor>
#include <QTextEdit>
#include <QVBoxLayout>

#include "app/texts.h"
#include "app/window_style.h"

namespace quad {

namespace {}  // namespace

// Three of the nine entries are empty: the first, fifth and seventh. Joined with line breaks they
// become blank lines, which space the text without any layout code.
QStringList AboutBox::Lines() {
    return {QString(),
            QString::fromUtf8(texts::kTitleLine1),
            QString::fromUtf8(texts::kTitleLine2),
            QString::fromUtf8(texts::kVersion),
            QString(),
            QString::fromUtf8(texts::kPurpose),
            QString(),
            QString::fromUtf8(texts::kCreditLine),
            QString::fromUtf8(texts::kContactLine)};
}

AboutBox::AboutBox(QWidget* owner) : QDialog(owner, Qt::Dialog | Qt::FramelessWindowHint) {
    setObjectName(QStringLiteral("Form2"));
    setModal(false);
    setFixedSize(341, 216);

    auto* panel = new QFrame(this);
    panel->setObjectName(QStringLiteral("Panel1"));
    panel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    panel->setLineWidth(5);
    // The dialog itself has no layout, so the panel's size must be kept equal to the fixed size
    // above by hand.
    panel->setGeometry(0, 0, 341, 216);

    QFont font;
    font.setFamilies({QStringLiteral("Times New Roman")});
    font.setPointSize(12);
    font.setBold(true);

    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(5, 5, 5, 5);
    auto* memo = new QTextEdit(panel);
    memo->setObjectName(QStringLiteral("Memo1"));
    memo->setReadOnly(true);
    memo->setFrameStyle(QFrame::NoFrame);
    memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    memo->setFont(font);
    QPalette palette = memo->palette();
    // The memo takes the button colour as its background, so that it blends into the panel instead
    // of looking like an input field.
    palette.setColor(QPalette::Base, palette.color(QPalette::Button));
    palette.setColor(QPalette::Text, kNavy);
    memo->setPalette(palette);
    memo->setPlainText(Lines().join(QLatin1Char('\n')));
    // Must follow setPlainText, which replaces the paragraphs and would leave nothing centred.
    CentreLines(*memo->document());
    layout->addWidget(memo);

    auto* close = new QPushButton(QString::fromUtf8(texts::kAboutClose), panel);
    close->setObjectName(QStringLiteral("Button1"));
    QFont buttonFont = close->font();
    buttonFont.setBold(true);
    close->setFont(buttonFont);
    QPalette buttonPalette = close->palette();
    buttonPalette.setColor(QPalette::ButtonText, kNavy);
    close->setPalette(buttonPalette);
    close->setGeometry(294, 170, 23, 22);
    // The button is in no layout and lies over the memo, which fills the panel; it has to stay on
    // top to be seen and clicked.
    close->raise();
    // Closing only hides the box, since delete-on-close is not set, so the same object can be
    // shown again.
    connect(close, &QPushButton::clicked, this, &QDialog::close);
}

// For this 341 by 216 box rect().center() is (170, 107), so an owner centred at (500, 400) puts
// the corner at (330, 293). Without an owner the box is not moved. A box already open is centred
// again and raised.
void AboutBox::showCentred() {
    if (const QWidget* owner = parentWidget()) {
        const QRect frame = owner->frameGeometry();
        move(frame.center() - rect().center());
    }
    show();
    raise();
}

}  // namespace quad
