// Printing a pane as typeset sheets: one print job per pane.
#pragma once

#include <QString>
#include <span>
#include <vector>

#include "model/document_format.h"
#include "notation/notation.h"
#include "model/sheet_setup.h"

class QPrinter;

namespace quad {

// Prints a pane of cards as one job of typeset sheets, at the printer's resolution and on its
// page size with margins of at least 15 mm: the cards in frames to cut apart, or the answers
// in whole blocks. On failure aborts the job (removing a half-written output file), puts what
// failed into error and returns false.
bool PrintSheets(QPrinter& printer, std::span<const Card> cards, PaneKind kind, const SheetSetup& setup,
                 QString& error);

// Paints the sheets of the cards and then those of the answers, from a new page, as one job:
// what the print preview shows and prints.
void PreviewSheets(QPrinter& printer, std::span<const Card> cards, const SheetSetup& setup);

// Where the answers go when the cards were printed to a file: beside it, named after it (a
// name that ends in the cards' suffix gets the answers' instead).
QString AnswersFileName(const QString& cardsFile);
// The same with any suffix ("-решения" for the solutions).
QString SiblingFileName(const QString& cardsFile, const char* suffix);

// One print job: what it is called in messages ("карточек", "ответов") and its pane.
struct PrintJob {
    QString name;
    PaneKind kind = PaneKind::Cards;
};

// The files the jobs go to when the printer writes to target: the first job's to target, the
// others' beside it, named after it.
std::vector<QString> PrintedFileNames(const QString& target, const std::vector<PrintJob>& jobs);

// Prints the jobs of the cards one after the other. When the printer writes to a file, each job is printed
// to a temporary file first (the others named with "-ответы" or "-решения"), and the files are put
// in place together through the file writer once every job is done, the first job's last; a
// failure leaves every earlier file as it was. On failure puts one line into error.
bool PrintJobs(QPrinter& printer, std::span<const Card> cards, const std::vector<PrintJob>& jobs,
               const SheetSetup& setup, QString& error);

}  // namespace quad
