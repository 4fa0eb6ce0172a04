// Sheets of cards or answers as a PDF document with its fonts embedded.
#include "typeset/pdf_sheets.h"

#include <QBuffer>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <algorithm>
#include <cstdio>

#include "export/export_texts.h"
#include "export/word_export.h"
#include "typeset/sheets.h"

namespace quad {

std::string PdfFormat::render(std::span<const Card> cards, PaneKind pane, const DocumentProgress& progress) const {
    const std::unique_ptr<QGuiApplication> application = PaintingApplication();
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    {
        QPdfWriter writer(&buffer);
        writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait,
                                         QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter));
        writer.setResolution(1200);
        writer.setTitle(QString::fromUtf8(DocumentName(pane)));
        writer.setCreator(QStringLiteral("quadcards"));
        QPainter painter;
        if (!painter.begin(&writer)) {
            throw DocumentError("не удалось начать документ PDF");
        }
        // Laying out and painting each take about half the time: the blocks, then the pages.
        const auto whole = static_cast<int64_t>(2 * cards.size());
        const Typesetter typesetter(SheetFont(), &writer);
        const SheetLayout layout = LayoutSheets(
            cards, pane, typesetter, QRectF(0, 0, writer.width(), writer.height()), [&](size_t done) {
                if (progress) {
                    progress(static_cast<int64_t>(done), whole);
                }
            });
        const size_t pages = layout.pages.size();
        const bool painted = PaintSheets(painter, writer, layout, pane, [&](size_t done) {
            if (progress) {
                progress(static_cast<int64_t>(cards.size() + cards.size() * done / std::max<size_t>(pages, 1)),
                         whole);
            }
        });
        if (!painter.end() || !painted) {
            throw DocumentError("не удалось построить документ PDF");
        }
    }
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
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
