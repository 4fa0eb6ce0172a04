// Printing a pane as typeset sheets: one print job per pane.
#include "app/printing.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QPrinter>
#include <algorithm>
#include <exception>
#include <string>
#include <utility>

#include "app/texts.h"
#include "export/word_export.h"
#include "io/file_batch.h"
#include "typeset/pdf_sheets.h"
#include "typeset/sheets.h"

namespace quad {

namespace {

// Ends a job that failed half-way so that nothing passes for a whole printout.
void AbortJob(QPrinter& printer, QPainter& painter) {
    // Abort comes before the painter ends, because ending a painter is what normally completes a
    // job.
    printer.abort();
    // PrintSheets also comes here after its own call to end(), when the painter may already be
    // inactive.
    if (painter.isActive()) {
        painter.end();
    }
    // An empty output name means the job goes to a real printer and there is no file to remove.
    // The removal waits until the painter has let go of the device.
    if (!printer.outputFileName().isEmpty()) {
        QFile::remove(printer.outputFileName());
    }
}

// Margins of 15 mm where the printer allows them, its own wider ones where it does not.
void SetSheetMargins(QPrinter& printer) {
    QPageLayout page = printer.pageLayout();
    // Changing the unit converts the layout's minimum margins too, so they can be compared with
    // kMargin in millimetres.
    page.setUnits(QPageLayout::Millimeter);
    const QMarginsF least = page.minimumMargins();
    constexpr qreal kMargin = 15;
    // Each side is decided by itself: a least margin of 4 mm gives 15, one of 18 mm stays 18.
    printer.setPageMargins(QMarginsF(std::max(kMargin, least.left()), std::max(kMargin, least.top()),
                                     std::max(kMargin, least.right()), std::max(kMargin, least.bottom())),
                           QPageLayout::Millimeter);
}

// Lays the pane's sheets out on the printer's page and paints them, after a new page when
// asked; false when the printer refused a page.
bool PaintPane(QPainter& painter, QPrinter& printer, std::span<const Card> cards, PaneKind kind,
               const SheetSetup& setup, bool newPage) {
    const Typesetter typesetter(SheetFont(), &printer);
    // The rectangle starts at 0, 0 because the painter's origin is the corner inside the margins,
    // and width() and height() measure that same area in device pixels. The margins must therefore
    // be set before this runs.
    const SheetLayout layout =
        LayoutSheets(cards, kind, typesetter, QRectF(0, 0, printer.width(), printer.height()), setup);
    // The layout is made first so that an empty pane adds no blank sheet to the job.
    if (newPage && !layout.pages.empty() && !printer.newPage()) {
        return false;
    }
    return PaintSheets(painter, printer, layout, typesetter);
}

}  // namespace

bool PrintSheets(QPrinter& printer, std::span<const Card> cards, PaneKind kind, const SheetSetup& setup,
                 QString& error) {
    SetSheetMargins(printer);
    QPainter painter;
    // Nothing has been started when this fails, so there is no job to abort.
    if (!painter.begin(&printer)) {
        error = QString::fromUtf8(texts::kPrintBeginFailed);
        if (!printer.outputFileName().isEmpty()) {
            error += QStringLiteral(" (") + printer.outputFileName() + QLatin1Char(')');
        }
        return false;
    }
    // No new page is asked for: begin() has already opened the first one.
    if (!PaintPane(painter, printer, cards, kind, setup, false)) {
        error = QString::fromUtf8(texts::kPrintPageFailed);
        AbortJob(printer, painter);
        return false;
    }
    // The painter is ended here rather than by its destructor, since some failures show only when
    // the job is finished and the result has to be checked.
    if (!painter.end() || printer.printerState() == QPrinter::Error) {
        error = QString::fromUtf8(texts::kPrintEndFailed);
        AbortJob(printer, painter);
        return false;
    }
    return true;
}

void PreviewSheets(QPrinter& printer, std::span<const Card> cards, const SheetSetup& setup) {
    SetSheetMargins(printer);
    QPainter painter(&printer);
    // Both panes share one painter, which makes them one job. The answers are skipped when the
    // cards could not be painted, and no error is passed on.
    if (painter.isActive() && PaintPane(painter, printer, cards, PaneKind::Cards, setup, false)) {
        PaintPane(painter, printer, cards, PaneKind::Answers, setup, true);
    }
}

QString AnswersFileName(const QString& cardsFile) {
    return SiblingFileName(cardsFile, texts::kPrintAnswersSuffix);
}

QString SiblingFileName(const QString& cardsFile, const char* added) {
    const QFileInfo info(cardsFile);
    const QString suffix = info.suffix();
    // Only the last extension is split off: "a.b.pdf" gives the base "a.b" and the suffix "pdf".
    QString base = info.completeBaseName();
    // A name the window proposed ("..._карточки") gets the other document's own ending
    // ("..._ответы"); any other name gets added to it.
    const QString cardsSuffix = QString::fromUtf8(document_texts::kCardsSuffix);
    QString tail = QString::fromUtf8(added);
    // A name made of nothing but the cards' ending is not cut, as no base would be left. When the
    // ending is replaced, the leading "-" of the added text becomes "_".
    if (base.endsWith(cardsSuffix) && base.size() > cardsSuffix.size() && tail.startsWith(QLatin1Char('-'))) {
        base = base.left(base.size() - cardsSuffix.size()) + QLatin1Char('_') + tail.mid(1);
    } else {
        base += tail;
    }
    // A name without an extension gets no trailing dot.
    const QString name = suffix.isEmpty() ? base : base + QLatin1Char('.') + suffix;
    return info.dir().filePath(name);
}

std::vector<QString> PrintedFileNames(const QString& target, const std::vector<PrintJob>& jobs) {
    std::vector<QString> names;
    for (size_t i = 0; i < jobs.size(); ++i) {
        // The names run parallel to the jobs, which PrintJobs relies on when it pairs names[i]
        // with jobs[i]. The first job takes target unchanged, whatever its kind.
        names.push_back(i == 0 ? target
                               : SiblingFileName(target, jobs[i].kind == PaneKind::Solutions
                                                             ? texts::kPrintSolutionsSuffix
                                                             : texts::kPrintAnswersSuffix));
    }
    return names;
}

bool PrintJobs(QPrinter& printer, std::span<const Card> cards, const std::vector<PrintJob>& jobs,
               const SheetSetup& setup, QString& error) {
    const auto fail = [&error](const PrintJob& job, const QString& reason) {
        // Both values go into one arg() call, so a "%1" inside a name or reason is not taken for a
        // placeholder.
        error = QString::fromUtf8(texts::kPrintFailed).arg(job.name, reason);
        return false;
    };
    const QString target = printer.outputFileName();
    // On a real printer each job is sent by itself, so those before a failing one have already
    // gone out.
    if (target.isEmpty()) {
        for (const PrintJob& job : jobs) {
            QString reason;
            if (!PrintSheets(printer, cards, job.kind, setup, reason)) {
                return fail(job, reason);
            }
        }
        return true;
    }
    const std::vector<QString> names = PrintedFileNames(target, jobs);
    // Every target is checked before the first document is rendered, so a bad later name stops the
    // run early.
    for (size_t i = 0; i < jobs.size(); ++i) {
        FileError check;
        if (!CheckTarget(names[i].toStdString(), check)) {
            return fail(jobs[i], QString::fromStdString(OneLine(check.path) + ": " + check.reason));
        }
    }
    // A print to a file writes the very sheets a save as PDF writes, with their title, subject
    // and producer, rather than the printer's copy of them.
    const PdfFormat pdf(setup);
    FileBatch batch;
    for (size_t i = 0; i < jobs.size(); ++i) {
        std::string bytes;
        try {
            // Rendering reports failure by throwing; it is turned into the error text here. The
            // return leaves before commit, as a failed add does below.
            bytes = pdf.render(cards, jobs[i].kind);
        } catch (const std::exception& e) {
            return fail(jobs[i], QString::fromStdString(e.what()));
        }
        FileError failure;
        if (!batch.add(DocumentRoleOf(jobs[i].kind), names[i].toStdString(), std::move(bytes), failure)) {
            return fail(jobs[i], QString::fromStdString(OneLine(failure.path) + ": " + failure.reason));
        }
    }
    FileError failure;
    if (!batch.commit(failure)) {
        const bool first = failure.path == names.front().toStdString();
        return fail(first ? jobs.front() : jobs.back(),
                    QString::fromStdString(OneLine(failure.path) + ": " + failure.reason));
    }
    return true;
}

}  // namespace quad
