// The save dialog SaveDialog1: one dialog of the window, kept between uses so that it stays in
// the folder last chosen.
#pragma once

#include <QString>
#include <QStringList>

class QFileDialog;
class QWidget;

namespace quad {

// A filter in the "description|pattern|description|pattern" form as Qt name filters;
// "*.*" (every file, where names must have an extension) becomes "*".
QStringList QtNameFilters(const QString& filter);

// The window's save dialog, made on first use as its child "SaveDialog1", so that its folder
// stays from one save to the next.
QFileDialog& SaveDialog(QWidget& window);

// Sets the dialog up for one document: its title and proposed name. The filters (RTF, PDF,
// every file), the default suffix of the chosen filter, the question before overwriting and
// the size grip are set once when the dialog is made.
// After a file named name was chosen: the kind of document its extension names stays chosen in
// dialog, for the next document and the next save.
void KeepKindOfDocument(QFileDialog& dialog, const QString& name);

void PrepareSaveDialog(QFileDialog& dialog, const QString& title, const QString& proposedName);

}  // namespace quad
