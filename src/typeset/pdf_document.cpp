// The laid-out sheets written as a PDF document by our own writer: the page contents straight
// from the layout, the faces embedded as subsets. Qt's writer shows every glyph with an
// operator of its own and compresses all that; here a face's glyphs of a block go out as one
// text object with widths the viewer knows, which is several times less to make and to pack.
#include "typeset/pdf_document.h"

#include <libdeflate.h>

#include <QByteArray>
#include <QDateTime>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPagedPaintDevice>
#include <QPen>
#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <deque>
#include <map>
#include <set>

#include "typeset/font_subset.h"
#include "typeset/pdf_sheets.h"
#include "model/sheet_texts.h"

namespace quad {

namespace {

// A number as a PDF writes it, and a blank: in device units one decimal is plenty (a tenth of a
// unit is far below what paper shows), no trailing zeros.
void Num(std::string& out, double v, int decimals = 1) {
    char buf[32];
    if (decimals == 1) {
        // The common case, in integers: several times quicker than a general conversion.
        long long tenths = std::llround(v * 10);
        if (tenths < 0) {
            out += '-';
            tenths = -tenths;
        }
        const auto [whole, ignored] = std::to_chars(buf, buf + sizeof buf, tenths / 10);
        out.append(buf, whole);
        if (tenths % 10 != 0) {
            out += '.';
            out += static_cast<char>('0' + tenths % 10);
        }
        out += ' ';
        return;
    }
    const auto [end, ec] = std::to_chars(buf, buf + sizeof buf, v, std::chars_format::fixed, decimals);
    char* last = end;
    if (ec == std::errc()) {
        while (last > buf && last[-1] == '0') {
            --last;
        }
        if (last > buf && last[-1] == '.') {
            --last;
        }
        // Never a negative zero.
        if (last - buf == 2 && buf[0] == '-' && buf[1] == '0') {
            out += "0 ";
            return;
        }
    }
    out.append(buf, last);
    out.push_back(' ');
}

void Hex4(std::string& out, uint32_t v) {
    static constexpr char kDigits[] = "0123456789ABCDEF";
    out.push_back(kDigits[(v >> 12) & 15]);
    out.push_back(kDigits[(v >> 8) & 15]);
    out.push_back(kDigits[(v >> 4) & 15]);
    out.push_back(kDigits[v & 15]);
}

// A text string of the document's information: UTF-16 with its byte order mark, in hex.
std::string TextString(const std::string& utf8) {
    std::string out = "<FEFF";
    for (const QChar c : QString::fromStdString(utf8)) {
        Hex4(out, c.unicode());
    }
    return out + ">";
}

// A name, every character outside the plain ones written as #xx.
std::string Name(const QByteArray& name) {
    std::string out = "/";
    for (const char c : name) {
        const auto u = static_cast<unsigned char>(c);
        if (u > 32 && u < 127 && std::string_view("()<>[]{}/%#").find(c) == std::string_view::npos) {
            out.push_back(c);
        } else {
            static constexpr char kDigits[] = "0123456789ABCDEF";
            out += '#';
            out.push_back(kDigits[u >> 4]);
            out.push_back(kDigits[u & 15]);
        }
    }
    return out;
}

// Packs streams in the zlib format that FlateDecode reads, at a level of libdeflate's: at its
// fastest about twice as quick as zlib's fastest, and smaller. Made once for many streams.
class Packer {
public:
    explicit Packer(int level) : m_compressor(libdeflate_alloc_compressor(level)) {
        if (m_compressor == nullptr) {
            throw std::bad_alloc();
        }
    }
    ~Packer() { libdeflate_free_compressor(m_compressor); }
    Packer(const Packer&) = delete;
    Packer& operator=(const Packer&) = delete;

    // data packed; valid until the next call.
    std::string_view pack(std::string_view data) {
        m_out.resize(libdeflate_zlib_compress_bound(m_compressor, data.size()));
        // The bound always leaves room enough.
        const size_t size =
            libdeflate_zlib_compress(m_compressor, data.data(), data.size(), m_out.data(), m_out.size());
        return std::string_view(m_out.data(), size);
    }

private:
    libdeflate_compressor* m_compressor;
    std::string m_out;
};

// A stream object of data, packed by packer where one is given.
std::string Stream(const std::string& entries, std::string_view data, Packer* packer) {
    std::string out = "<< " + entries;
    if (packer == nullptr) {
        out += " /Length " + std::to_string(data.size()) + " >>\nstream\n";
        out += data;
    } else {
        const std::string_view packed = packer->pack(data);
        out += " /Filter /FlateDecode /Length " + std::to_string(packed.size()) + " >>\nstream\n";
        out += packed;
    }
    out += "\nendstream";
    return out;
}

// A face embedded once for all the sizes it is used at.
struct Font {
    QRawFont face;
    FaceFacts facts;
    std::set<uint32_t> glyphs;
    std::map<uint32_t, char32_t> text;
    // The glyphs and the characters met so far, by number: a great many texts show the same few.
    std::vector<bool> shown;
    std::vector<bool> seen;
    // The face's program cut down to the glyphs.
    QByteArray program;
    // Each glyph's width in thousandths of the size, as the document gives it.
    int width(uint32_t glyph) const {
        const uint16_t advance = glyph < facts.advances.size() ? facts.advances[glyph] : 0;
        return static_cast<int>(std::lround(advance * 1000.0 / facts.unitsPerEm));
    }
};

class Writer {
public:
    // The glyphs of one face, as a text object's operators: where its last line of glyphs
    // started, whether that is still open and where its pen stands.
    struct Batch {
        const QRawFont* face;
        const Font* font;
        qreal size;
        // The operators that open its text object and select its font at its size.
        std::string select;
        // How far each glyph moves the pen, by glyph number: looked up for every glyph shown.
        std::vector<double> advances;
        std::string ops;
        QPointF line;
        bool open = false;
        qreal pen = 0;
    };

    // Finds every face and glyph of the texts and cuts the faces down to them; false when a face
    // cannot be embedded.
    bool collect(const std::deque<ShapedText>& texts) {
        for (const ShapedText& shaped : texts) {
            const std::u32string chars = shaped.text.toStdU32String();
            for (const ShapedText::Glyphs& glyphs : shaped.glyphs) {
                const int index = indexOf(glyphs.face);
                if (index < 0) {
                    return false;
                }
                Font& font = *m_fonts[static_cast<size_t>(index)];
                for (const quint32 g : glyphs.indexes) {
                    if (g >= font.shown.size()) {
                        font.shown.resize(g + 1);
                    }
                    if (!font.shown[g]) {
                        font.shown[g] = true;
                        font.glyphs.insert(g);
                    }
                }
                // What each glyph reads as: the character the face maps to it.
                for (const char32_t c : chars) {
                    if (c >= font.seen.size()) {
                        font.seen.resize(c + 1);
                    }
                    if (!font.seen[c]) {
                        font.seen[c] = true;
                        const QList<quint32> mapped = glyphs.face->glyphIndexesForString(QString::fromUcs4(&c, 1));
                        if (mapped.size() == 1 && mapped[0] != 0) {
                            font.text.emplace(mapped[0], c);
                        }
                    }
                }
            }
        }
        for (const std::unique_ptr<Font>& font : m_fonts) {
            std::optional<QByteArray> program = SubsetProgram(font->face, font->glyphs);
            if (!program) {
                return false;
            }
            font->program = std::move(*program);
        }
        return true;
    }

    // The glyphs of lines, each at its origin moved by offset: each face's in one text object,
    // then the strokes.
    void lines(std::string& out, const PlacedLines& lines, QPointF offset) {
        // The batches are kept from call to call, emptied, with the room their texts took.
        for (Batch& batch : m_batches) {
            batch.ops.clear();
            batch.open = false;
        }
        Batch* last = nullptr;
        for (const auto& [box, origin] : lines) {
            for (const GlyphRun& run : box.runs) {
                const QPointF at = offset + origin + run.baseline;
                for (const ShapedText::Glyphs& glyphs : run.shaped->glyphs) {
                    if (last == nullptr || last->face != glyphs.face) {
                        last = &batchOf(glyphs.face);
                    }
                    show(*last, glyphs, at);
                }
            }
        }
        for (Batch& batch : m_batches) {
            if (batch.ops.empty()) {
                continue;
            }
            out += batch.select;
            out += batch.ops;
            out += batch.open ? ")] TJ\nET\n" : "ET\n";
        }
        bool stroking = false;
        qreal width = -1;
        for (const auto& [box, origin] : lines) {
            for (const Rule& rule : box.rules) {
                if (!stroking) {
                    out += "q 0 J 0 j\n";
                    stroking = true;
                }
                if (rule.width != width) {
                    width = rule.width;
                    Num(out, width);
                    out += "w\n";
                }
                for (qsizetype i = 0; i < rule.points.size(); ++i) {
                    const QPointF p = rule.points[i] + offset + origin;
                    Num(out, p.x());
                    Num(out, p.y());
                    out += i == 0 ? "m " : "l ";
                }
                out += "S\n";
            }
        }
        if (stroking) {
            out += "Q\n";
        }
    }

    // The fonts' objects from number first on, and the resources that name them.
    std::vector<std::string> fontObjects(int first, std::string& resources) const {
        std::vector<std::string> objects;
        // The faces are few and read once: packed well.
        Packer packer(6);
        resources = "<< /Font <<";
        for (size_t k = 0; k < m_fonts.size(); ++k) {
            const Font& font = *m_fonts[k];
            const int type0 = first + static_cast<int>(5 * k);
            const std::string ref = [](int n) { return std::to_string(n) + " 0 R"; }(type0);
            resources += " /F" + std::to_string(k) + " " + ref;
            const std::string name = Name(font.facts.postScriptName);
            const auto r = [](int n) { return std::to_string(n) + " 0 R"; };
            objects.push_back("<< /Type /Font /Subtype /Type0 /BaseFont " + name +
                              " /Encoding /Identity-H /DescendantFonts [" + r(type0 + 1) + "] /ToUnicode " +
                              r(type0 + 4) + " >>");
            std::string widths = "[";
            for (const uint32_t g : font.glyphs) {
                widths += std::to_string(g) + " [" + std::to_string(font.width(g)) + "] ";
            }
            widths += "]";
            objects.push_back("<< /Type /Font /Subtype /CIDFontType2 /BaseFont " + name +
                              " /CIDSystemInfo << /Registry (Adobe) /Ordering (Identity) /Supplement 0 >>"
                              " /FontDescriptor " +
                              r(type0 + 2) + " /CIDToGIDMap /Identity /DW 1000 /W " + widths + " >>");
            std::string descriptor = "<< /Type /FontDescriptor /FontName " + name + " /Flags 4 /FontBBox [";
            for (const double v : font.facts.bbox) {
                Num(descriptor, v);
            }
            descriptor += "] /ItalicAngle ";
            Num(descriptor, font.facts.italicAngle, 2);
            descriptor += "/Ascent ";
            Num(descriptor, font.facts.ascent);
            descriptor += "/Descent ";
            Num(descriptor, font.facts.descent);
            descriptor += "/CapHeight ";
            Num(descriptor, font.facts.capHeight);
            descriptor += "/StemV 80 /FontFile2 " + r(type0 + 3) + " >>";
            objects.push_back(std::move(descriptor));
            const QByteArray& raw = font.program;
            objects.push_back(Stream("/Length1 " + std::to_string(raw.size()),
                                     std::string_view(raw.constData(), static_cast<size_t>(raw.size())),
                                     &packer));
            objects.push_back(Stream("", toUnicode(font), &packer));
        }
        resources += " >> >>";
        return objects;
    }

private:
    Batch& batchOf(const QRawFont* face) {
        for (Batch& batch : m_batches) {
            if (batch.face == face) {
                return batch;
            }
        }
        const int index = indexOf(face);
        Batch batch{.face = face,
                    .font = m_fonts[static_cast<size_t>(index)].get(),
                    .size = face->pixelSize(),
                    .select = "BT /F"};
        batch.advances.resize(batch.font->facts.advances.size());
        for (size_t g = 0; g < batch.advances.size(); ++g) {
            batch.advances[g] = batch.font->width(static_cast<uint32_t>(g)) * batch.size / 1000.0;
        }
        batch.select += std::to_string(index) + " ";
        Num(batch.select, batch.size);
        batch.select += "Tf\n";
        return m_batches.emplace_back(std::move(batch));
    }
    int indexOf(const QRawFont* face) {
        for (const auto& [known, index] : m_faces) {
            if (known == face) {
                return index;
            }
        }
        const QString key = face->familyName() + QLatin1Char('|') + face->styleName() + QLatin1Char('|') +
                            QString::number(face->weight()) + QLatin1Char('|') +
                            QString::number(static_cast<int>(face->style()));
        const auto same = std::find(m_keys.begin(), m_keys.end(), key);
        int index = static_cast<int>(same - m_keys.begin());
        if (same == m_keys.end()) {
            std::optional<FaceFacts> facts = FactsOf(*face);
            if (!facts) {
                return -1;
            }
            m_fonts.push_back(std::make_unique<Font>(Font{*face, std::move(*facts), {}, {}, {}, {}, {}}));
            m_keys.push_back(key);
        }
        m_faces.emplace_back(face, index);
        return index;
    }

    // The glyphs at their positions from at, in the text object of their face: the glyphs of one
    // baseline in one string, set by the widths of the font and moved wherever the shaped
    // position differs; a new baseline placed from the last one's start. Two bytes a glyph.
    static void show(Batch& batch, const ShapedText::Glyphs& glyphs, QPointF at) {
        std::string& ops = batch.ops;
        const qreal size = batch.size;
        for (qsizetype i = 0; i < glyphs.indexes.size(); ++i) {
            const QPointF p = at + glyphs.positions[i];
            if (batch.open && std::abs(p.y() - batch.line.y()) > 0.01) {
                ops += ")] TJ\n";
                batch.open = false;
            }
            if (!batch.open) {
                if (batch.ops.empty()) {
                    ops += "1 0 0 -1 ";
                    Num(ops, p.x());
                    Num(ops, p.y());
                    ops += "Tm [(";
                } else {
                    // Text space runs upwards: a step down the page is a negative one.
                    Num(ops, p.x() - batch.line.x());
                    Num(ops, batch.line.y() - p.y());
                    ops += "Td [(";
                }
                batch.open = true;
                batch.line = p;
                batch.pen = p.x();
            } else {
                const double shift = std::round((batch.pen - p.x()) * 1000.0 / size);
                if (shift != 0) {
                    ops += ") ";
                    Num(ops, shift);
                    ops += "(";
                    batch.pen -= shift * size / 1000.0;
                }
            }
            const uint32_t glyph = glyphs.indexes[i];
            Glyph(ops, glyph);
            batch.pen += glyph < batch.advances.size() ? batch.advances[glyph] : 0.0;
        }
    }

    // A glyph number in a string of bytes, escaped where a string would read it otherwise.
    static void Glyph(std::string& ops, uint32_t glyph) {
        for (const auto byte : {static_cast<char>((glyph >> 8) & 0xff), static_cast<char>(glyph & 0xff)}) {
            if (byte == '(' || byte == ')' || byte == '\\') {
                ops += '\\';
                ops += byte;
            } else if (byte == '\r') {
                ops += "\\r";
            } else {
                ops += byte;
            }
        }
    }

    static std::string toUnicode(const Font& font) {
        std::string out =
            "/CIDInit /ProcSet findresource begin\n12 dict begin\nbegincmap\n"
            "/CIDSystemInfo << /Registry (Adobe) /Ordering (UCS) /Supplement 0 >> def\n"
            "/CMapName /Adobe-Identity-UCS def\n/CMapType 2 def\n"
            "1 begincodespacerange\n<0000> <FFFF>\nendcodespacerange\n";
        std::vector<std::pair<uint32_t, char32_t>> entries(font.text.begin(), font.text.end());
        for (size_t from = 0; from < entries.size(); from += 100) {
            const size_t to = std::min(entries.size(), from + 100);
            out += std::to_string(to - from) + " beginbfchar\n";
            for (size_t i = from; i < to; ++i) {
                out += "<";
                Hex4(out, entries[i].first);
                out += "> <";
                const char32_t c = entries[i].second;
                if (c > 0xffff) {
                    Hex4(out, 0xd800 + ((c - 0x10000) >> 10));
                    Hex4(out, 0xdc00 + ((c - 0x10000) & 0x3ff));
                } else {
                    Hex4(out, c);
                }
                out += ">\n";
            }
            out += "endbfchar\n";
        }
        out += "endcmap\nCMapName currentdict /CMap defineresource pop\nend\nend\n";
        return out;
    }

    std::vector<std::unique_ptr<Font>> m_fonts;
    std::vector<QString> m_keys;
    std::vector<std::pair<const QRawFont*, int>> m_faces;
    std::deque<Batch> m_batches;
};

void Rect(std::string& out, const QRectF& r, const char* op) {
    Num(out, r.x());
    Num(out, r.y());
    Num(out, r.width());
    Num(out, r.height());
    out += op;
}

// A pen's state for strokes as Qt's writer sets it: colour, width, caps, joins and dashes.
void Stroke(std::string& out, const QPen& pen) {
    Num(out, pen.color().redF(), 3);
    Num(out, pen.color().greenF(), 3);
    Num(out, pen.color().blueF(), 3);
    out += "RG ";
    Num(out, pen.widthF());
    out += "w 2 J 2 j [";
    if (pen.style() != Qt::SolidLine) {
        for (const qreal d : pen.dashPattern()) {
            Num(out, d * pen.widthF());
        }
    }
    out += "] 0 d\n";
}

}  // namespace

std::optional<std::string> WriteSheetsPdf(const SheetLayout& layout, const SheetMetadata& metadata,
                                          const Typesetter& typesetter, const QPagedPaintDevice& device,
                                          const std::function<void(size_t)>& progress) {
    Writer writer;
    const SheetFooter footer(layout, typesetter);
    std::vector<LineBox> numbers;
    numbers.reserve(layout.pages.size());
    for (size_t page = 0; page < layout.pages.size(); ++page) {
        numbers.push_back(footer.number(page));
    }
    // Every text the sheets show went through the typesetter: its store holds them all.
    if (!writer.collect(typesetter.shapedTexts())) {
        return std::nullopt;
    }

    // Objects 1..4: the catalog, the page tree, the information and the metadata; 5: the
    // resources; then each page's contents and page, then the fonts.
    std::string out = "%PDF-1.4\n%\xe2\xe3\xcf\xd3\n";
    std::vector<size_t> offsets(6, 0);
    const auto object = [&](int number, std::initializer_list<std::string_view> body) {
        if (offsets.size() <= static_cast<size_t>(number)) {
            offsets.resize(static_cast<size_t>(number) + 1, 0);
        }
        offsets[static_cast<size_t>(number)] = out.size();
        out += std::to_string(number) + " 0 obj\n";
        for (const std::string_view part : body) {
            out += part;
        }
        out += "\nendobj\n";
    };
    const QPageLayout pageLayout = device.pageLayout();
    const QRectF full = pageLayout.fullRectPoints();
    const QRect paint = pageLayout.paintRectPixels(device.logicalDpiX());
    const double scale = 72.0 / device.logicalDpiX();
    std::string base;
    Num(base, scale, 6);
    base += "0 0 ";
    Num(base, -scale, 6);
    Num(base, paint.left() * scale, 4);
    Num(base, full.height() - paint.top() * scale, 4);
    base += "cm\n";
    std::string mediaBox = "[0 0 ";
    Num(mediaBox, full.width());
    Num(mediaBox, full.height());
    mediaBox += "]";

    const SheetPens pens(device);
    std::string kids;
    int number = 6;
    size_t pages = 0;
    // Page contents are many and alike: packed quickly.
    Packer packer(1);
    const auto page = [&](const std::string& content) {
        const std::string_view packed = packer.pack(content);
        if (pages == 0) {
            // The pages pack to about the same size: room for them all at once, rather than the
            // document copied again and again as it grows.
            out.reserve(out.size() +
                        (packed.size() + 256) * std::max<size_t>(layout.pages.size(), 1) * 3 / 2);
        }
        object(number, {"<< /Filter /FlateDecode /Length " + std::to_string(packed.size()) + " >>\nstream\n",
                        packed, "\nendstream"});
        object(number + 1, {"<< /Type /Page /Parent 2 0 R /MediaBox " + mediaBox +
                            " /Resources 5 0 R /Contents " + std::to_string(number) + " 0 R >>"});
        kids += std::to_string(number + 1) + " 0 R ";
        number += 2;
        ++pages;
    };
    std::string content;
    for (size_t p = 0; p < layout.pages.size(); ++p) {
        content = base;
        writer.lines(content, layout.heading, QPointF());
        for (const PlacedBlock& block : layout.pages[p].blocks) {
            if (layout.framed) {
                content += "q ";
                Stroke(content, pens.cut);
                Rect(content, block.frame, "re S Q\n");
            } else if (!block.cells.empty()) {
                content += "q ";
                Stroke(content, pens.cell);
                for (const QRectF& cell : block.cells) {
                    Rect(content, cell.translated(block.frame.topLeft()), "re S\n");
                }
                content += "Q\n";
            }
            const bool overflows = SheetOverflows(block);
            if (overflows) {
                content += "q ";
                Rect(content, block.frame, "re W n\n");
            }
            writer.lines(content, block.lines, block.frame.topLeft());
            if (overflows) {
                content += "Q\n";
            }
        }
        const QRectF factsClip = footer.factsRect(numbers[p].width);
        content += "q ";
        Rect(content, factsClip, "re W n\n");
        writer.lines(content, {{footer.facts, QPointF(factsClip.left(), footer.baseline)}}, QPointF());
        content += "Q\n";
        writer.lines(content, {{numbers[p], QPointF(layout.body.right() - numbers[p].width, footer.baseline)}},
                     QPointF());
        page(content);
        if (progress) {
            progress(p + 1);
        }
    }
    // A document has a page at least, as Qt's writer makes it: a blank one when there is nothing.
    if (layout.pages.empty()) {
        page(base);
    }
    std::string resources;
    for (std::string& font : writer.fontObjects(number, resources)) {
        object(number++, {font});
    }
    object(5, {resources});
    object(1, {"<< /Type /Catalog /Pages 2 0 R /Metadata 4 0 R >>"});
    object(2, {"<< /Type /Pages /Kids [", kids, "] /Count " + std::to_string(pages) + " >>"});
    const std::string creator = TextString(sheet_texts::kCreator);
    object(3, {"<< /Title " + TextString(metadata.title) + " /Creator " + creator + " /Producer " + creator +
               " /CreationDate (D:" +
               QDateTime::currentDateTimeUtc().toString(QStringLiteral("yyyyMMddHHmmss")).toStdString() +
               "Z) >>"});
    object(4, {Stream("/Type /Metadata /Subtype /XML", XmpPacket(metadata), nullptr)});

    const size_t xref = out.size();
    out += "xref\n0 " + std::to_string(offsets.size()) + "\n0000000000 65535 f \n";
    char entry[24];
    for (size_t i = 1; i < offsets.size(); ++i) {
        std::snprintf(entry, sizeof entry, "%010zu 00000 n \n", offsets[i]);
        out += entry;
    }
    out += "trailer\n<< /Size " + std::to_string(offsets.size()) + " /Root 1 0 R /Info 3 0 R >>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
    return out;
}

}  // namespace quad
