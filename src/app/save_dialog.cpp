// The save dialog SaveDialog1: one dialog of the window, kept between uses so that it stays in
// the folder last chosen.
#include "app/save_dialog.h"

#include <QFileDialog>
#include <QScreen>

#include "export/export_texts.h"

namespace quad {

namespace {

constexpr int kSaveDialogWidth = 960;
constexpr int kSaveDialogHeight = 600;

}  // namespace

QStringList QtNameFilters(const QString& filter) {
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QString pattern = parts[i + 1];
        if (pattern == QLatin1String("*.*")) {
            pattern = QStringLiteral("*");
        }
        filters << parts[i] + QStringLiteral(" (") + pattern.replace(QLatin1Char(';'), QLatin1Char(' ')) +
                       QLatin1Char(')');
    }
    return filters;
}

QFileDialog& SaveDialog(QWidget& window) {
    auto* dialog = window.findChild<QFileDialog*>(QStringLiteral("SaveDialog1"), Qt::FindDirectChildrenOnly);
    if (dialog == nullptr) {
        dialog = new QFileDialog(&window);
        dialog->setObjectName(QStringLiteral("SaveDialog1"));
        dialog->setAcceptMode(QFileDialog::AcceptSave);
        dialog->setFileMode(QFileDialog::AnyFile);
        dialog->setNameFilters(QtNameFilters(QString::fromUtf8(export_texts::kDialogFilter)));
        dialog->setDefaultSuffix(QString::fromUtf8(export_texts::kDefaultSuffix));
        dialog->setOption(QFileDialog::DontConfirmOverwrite, false);
        dialog->setSizeGripEnabled(true);
        // Wide enough for the proposed names whole, where the screen has room.
        QSize size(kSaveDialogWidth, kSaveDialogHeight);
        if (const QScreen* screen = window.screen()) {
            size = size.boundedTo(screen->availableGeometry().size());
        }
        dialog->resize(size);
        // A name typed without an extension gets the one of the chosen kind of document.
        QObject::connect(dialog, &QFileDialog::filterSelected, dialog, [dialog](const QString& filter) {
            const char* suffix = export_texts::kDefaultSuffix;
            for (const char* other : {export_texts::kPdfSuffix, export_texts::kDocxSuffix}) {
                if (filter.contains(QStringLiteral("*.") + QString::fromUtf8(other) + QLatin1Char(')'))) {
                    suffix = other;
                }
            }
            dialog->setDefaultSuffix(QString::fromUtf8(suffix));
        });
    }
    return *dialog;
}

void KeepKindOfDocument(QFileDialog& dialog, const QString& name) {
    for (const char* suffix : {export_texts::kPdfSuffix, export_texts::kDocxSuffix, export_texts::kDefaultSuffix}) {
        const QString extension = QStringLiteral(".") + QString::fromUtf8(suffix);
        if (!name.endsWith(extension, Qt::CaseInsensitive)) {
            continue;
        }
        for (const QString& filter : dialog.nameFilters()) {
            if (filter.contains(QStringLiteral("*") + extension + QLatin1Char(')'))) {
                dialog.selectNameFilter(filter);
                break;
            }
        }
        dialog.setDefaultSuffix(QString::fromUtf8(suffix));
        return;
    }
}

void PrepareSaveDialog(QFileDialog& dialog, const QString& title, const QString& proposedName) {
    dialog.setWindowTitle(title);
    // The kind of document chosen for the cards stays chosen for the answers.
    dialog.selectFile(proposedName);
}

}  // namespace quad
