// The save dialog SaveDialog1: one dialog of the window, kept between uses like the original's.
#include "app/save_dialog.h"

#include <QFileDialog>

#include "export/export_texts.h"

namespace quad {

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
    }
    return *dialog;
}

void PrepareSaveDialog(QFileDialog& dialog, const QString& title, const QString& proposedName) {
    dialog.setWindowTitle(title);
    dialog.selectNameFilter(dialog.nameFilters().value(0));
    dialog.selectFile(proposedName);
}

}  // namespace quad
