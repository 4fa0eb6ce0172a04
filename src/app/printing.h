// Printing a pane as plain text: one print job, line after line, wrapped and paged.
#pragma once

#include <QFont>
#include <QString>
#include <QStringList>
#include <vector>

class QPrinter;
class QTextDocument;

namespace quad {

// The lines of a pane as the run wrote them, without the empty one that follows the last line
// break. A raised "2" reads as an ordinary "2".
QStringList PaneLines(const QTextDocument& pane);

// Prints lines in font as one job, from the top left of the printable area, one text line
// per line, a line wider than the page wrapped at the page width, a new page when the page
// is full. On failure aborts the job (removing a half-written output file), puts what
// failed into error and returns false.
bool PrintLines(QPrinter& printer, const QStringList& lines, const QFont& font, QString& error);

// Where the answers go when the cards were printed to a file: beside it, named after it.
QString AnswersFileName(const QString& cardsFile);

// One print job: what it is called in messages ("карточек", "ответов") and its lines.
struct PrintJob {
    QString name;
    QStringList lines;
};

// Prints the jobs one after the other. When the printer writes to a file, each job is printed
// to a temporary file first (the second named as AnswersFileName says), and the files are put
// in place together through the file writer once every job is done, the first job's last; a
// failure leaves every earlier file as it was. On failure puts one line into error.
bool PrintJobs(QPrinter& printer, const std::vector<PrintJob>& jobs, const QFont& font, QString& error);

}  // namespace quad
