// The help in a window of its own, which a run never replaces (F1).
#include "app/help_box.h"

#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QStringList>
#include <QVBoxLayout>

#include "app/card_panes.h"
#include "app/texts.h"
#include "app/window_style.h"

namespace quad {

namespace {

// Taking the array by reference lets N be deduced, so the loop knows its length without an end
// marker; a plain pointer would not compile. Lines "a" and "b" with the separator "\n\n" give
// "a\n\nb", with nothing after the last.
template <size_t N>
QString Paragraphs(const char* const (&lines)[N], const char* separator) {
    QStringList paragraphs;
    for (const char* line : lines) {
        paragraphs << QString::fromUtf8(line);
    }
    return paragraphs.join(QString::fromUtf8(separator));
}

}  // namespace

// Two line breaks put an empty line between paragraphs, where the description below has its lines
// directly under each other.
QString HelpBox::Text() { return Paragraphs(texts::kHelp, "\n\n"); }

QString HelpBox::DescriptionText() { return Paragraphs(texts::kDescription, "\n"); }

HelpBox::HelpBox(QWidget* owner) : QDialog(owner) {
    setObjectName(QStringLiteral("HelpBox"));
    setWindowTitle(QString::fromUtf8(texts::kHelpTitle));
    setModal(false);
    resize(760, 560);
    auto* layout = new QVBoxLayout(this);
    auto* text = new QPlainTextEdit(this);
    text->setObjectName(QStringLiteral("HelpText"));
    text->setReadOnly(true);
    text->setFont(PaneFont());
    text->setPlainText(Text());
    layout->addWidget(text);
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Close, this);
    // Close carries the reject role, hence rejected; the dialog is hidden, not deleted, and its
    // owner can show it again.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::close);
    layout->addWidget(buttons);
}

}  // namespace quad
