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

#include "model/document_names.h"
#include "text/markup_text.h"
#include "typeset/pdf_document.h"
#include "model/sheet_texts.h"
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
        const SheetMetadata metadata = MetadataOf(cards, pane, m_setup);
        writer.setTitle(QString::fromStdString(metadata.title));
        writer.setCreator(QString::fromUtf8(sheet_texts::kCreator));
        // Qt writes no subject or keywords into the document's information: they go into its XMP.
        writer.setDocumentXmpMetadata(QByteArray::fromStdString(XmpPacket(metadata)));
        // Laying out and writing the pages each take about half the time: the blocks, then the pages.
        const auto whole = static_cast<int64_t>(2 * cards.size());
        const Typesetter typesetter(SheetFont(), &writer);
        const SheetLayout layout =
            LayoutSheets(cards, pane, typesetter, QRectF(0, 0, writer.width(), writer.height()), m_setup,
                         [&](size_t done) {
                             if (progress) {
                                 progress(static_cast<int64_t>(done), whole);
                             }
                         });
        const size_t pages = layout.pages.size();
        const auto pageProgress = [&](size_t done) {
            if (progress) {
                progress(static_cast<int64_t>(cards.size() + cards.size() * done / std::max<size_t>(pages, 1)),
                         whole);
            }
        };
        if (std::optional<std::string> written = WriteSheetsPdf(layout, metadata, typesetter, writer, pageProgress)) {
            return std::move(*written);
        }
        // A face of ours cannot embed (one without TrueType outlines): Qt's writer paints it.
        QPainter painter;
        if (!painter.begin(&writer)) {
            throw DocumentError("не удалось начать документ PDF");
        }
        const bool painted = PaintSheets(painter, writer, layout, typesetter, pageProgress);
        if (!painter.end() || !painted) {
            throw DocumentError("не удалось построить документ PDF");
        }
    }
    return std::string(bytes.constData(), static_cast<size_t>(bytes.size()));
}

std::string XmpPacket(const SheetMetadata& metadata) {
    return "<?xpacket begin='\xef\xbb\xbf' id='W5M0MpCehiHzreSzNTczkc9d'?>\n"
           "<x:xmpmeta xmlns:x='adobe:ns:meta/'>\n"
           "<rdf:RDF xmlns:rdf='http://www.w3.org/1999/02/22-rdf-syntax-ns#'>\n"
           "<rdf:Description rdf:about='' xmlns:dc='http://purl.org/dc/elements/1.1/' "
           "xmlns:pdf='http://ns.adobe.com/pdf/1.3/' xmlns:xmp='http://ns.adobe.com/xap/1.0/'>\n"
           "<dc:title><rdf:Alt><rdf:li xml:lang='x-default'>" +
           EscapedHtml(metadata.title) +
           "</rdf:li></rdf:Alt></dc:title>\n"
           "<dc:description><rdf:Alt><rdf:li xml:lang='x-default'>" +
           EscapedHtml(metadata.subject) +
           "</rdf:li></rdf:Alt></dc:description>\n"
           "<pdf:Keywords>" +
           EscapedHtml(metadata.keywords) +
           "</pdf:Keywords>\n"
           "<xmp:CreatorTool>" +
           std::string(sheet_texts::kCreator) +
           "</xmp:CreatorTool>\n"
           "</rdf:Description>\n</rdf:RDF>\n</x:xmpmeta>\n<?xpacket end='w'?>";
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
