// Sheets of cards or answers as a PDF document with its fonts embedded, saved safely.
#include "typeset/pdf_sheets.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cstdio>

#include "export/atomic_file.h"

namespace quad {

namespace {

// The documents' titles, as a PDF reader shows them.
constexpr const char* kCardsTitle = "Карточки";
constexpr const char* kAnswersTitle = "Ответы";

}  // namespace

bool RenderSheetsPdf(const std::vector<std::string>& paneLines, SheetKind kind, const std::string& title,
                     std::string& pdf, std::string& error,
                     const std::function<void(size_t, size_t)>& progress) {
    const std::unique_ptr<QGuiApplication> application = PaintingApplication();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        writer.setResolution(1200);
        writer.setTitle(QString::fromStdString(title));
        writer.setCreator(QStringLiteral("quadcards"));
        QPainter painter;
        if (!painter.begin(&writer)) {
            error = "не удалось начать документ PDF";
            return false;
        }
        const Typesetter typesetter(SheetFont(), &writer);
        // Laying out and painting each take about half the time: the blocks, then the pages.
        const std::vector<SheetBlock> blocks = SheetBlocks(paneLines);
        const SheetLayout layout = LayoutSheets(
            blocks, kind, typesetter, QRectF(0, 0, writer.width(), writer.height()), [&](size_t done) {
                if (progress) {
                    progress(done, 2 * blocks.size());
                }
            });
        const size_t pages = layout.pages.size();
        const bool painted = PaintSheets(painter, writer, layout, kind, [&](size_t done) {
            if (progress) {
                progress(blocks.size() + blocks.size() * done / std::max<size_t>(pages, 1),
                         2 * blocks.size());
            }
        });
        if (!painter.end() || !painted) {
            error = "не удалось построить документ PDF";
            return false;
        }
    }
    pdf.assign(bytes.constData(), static_cast<size_t>(bytes.size()));
    return true;
}

bool SaveSheetsPdf(const std::string& path, const std::vector<std::string>& paneLines, SheetKind kind,
                   const std::string& title, std::string& error,
                   const std::function<void(size_t, size_t)>& progress) {
    std::string pdf;
    return RenderSheetsPdf(paneLines, kind, title, pdf, error, progress) &&
           WriteFileAtomically(path, pdf, error);
}

SheetsWriter PdfSheetsWriter(HeldDocuments* held) {
    return [held](bool answers, const std::vector<std::string>& lines, const std::string& fileName,
                  ExportUi& ui) {
        const auto count = static_cast<int64_t>(lines.size());
        if (held != nullptr) {
            // A file that cannot be written is known now, before the next document is begun.
            FileError targetError;
            if (!CheckTarget(fileName, targetError)) {
                throw DocumentSaveError(fileName, targetError.reason);
            }
        }
        std::string error;
        std::string pdf;
        const bool rendered = RenderSheetsPdf(
            lines, answers ? SheetKind::Answers : SheetKind::Cards, answers ? kAnswersTitle : kCardsTitle, pdf,
            error, [&](size_t done, size_t whole) {
                ui.setProgress(whole == 0 ? count
                                          : count * static_cast<int64_t>(done) / static_cast<int64_t>(whole));
            });
        if (!rendered) {
            throw DocumentSaveError(fileName, error);
        }
        if (held != nullptr) {
            held->hold(fileName, std::move(pdf));
        } else if (!WriteFileAtomically(fileName, pdf, error)) {
            throw DocumentSaveError(fileName, error);
        }
        ui.setProgress(count);
    };
}

std::unique_ptr<QGuiApplication> PaintingApplication() {
    if (QCoreApplication::instance() != nullptr) {
        return nullptr;
    }
    // The arguments must outlive the application object, which takes the ones it reads out
    // of them: they are set afresh for every new one.
    static char name[] = "quadcards";
    static char option[] = "-platform";
    static char platform[] = "offscreen";
    static int argc = 0;
    static char* argv[4] = {};
    argc = 3;
    argv[0] = name;
    argv[1] = option;
    argv[2] = platform;
    argv[3] = nullptr;
    // The program reports its own failures; the platform's notes (a missing runtime folder
    // and the like) would only be noise on its error output.
    qInstallMessageHandler([](QtMsgType type, const QMessageLogContext&, const QString& message) {
        if (type == QtCriticalMsg || type == QtFatalMsg) {
            fprintf(stderr, "%s\n", qPrintable(message));
        }
    });
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace quad
