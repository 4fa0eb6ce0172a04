// A TrueType face cut down to the glyphs a document shows, for embedding in a PDF.
#include "typeset/font_subset.h"

#include <algorithm>
#include <array>
#include <map>

namespace quad {

namespace {

// Reads the tables of a TrueType face and builds a smaller font program with only the outlines
// asked for. FactsOf gathers the measures and SubsetProgram the program; each fetches the tables
// itself, so neither needs the other to have run. Multi-byte fields are big-endian and go through
// U16, I16 and U32, where a read outside the table gives zero. SubsetProgram takes the outline
// offsets from loca, widens the set by the parts of composites, copies the outlines into new
// tables and writes the directory in front of them.
uint16_t U16(const QByteArray& t, qsizetype at) {
    if (at < 0 || at + 2 > t.size()) {
        return 0;
    }
    return static_cast<uint16_t>((static_cast<uint8_t>(t[at]) << 8) | static_cast<uint8_t>(t[at + 1]));
}
int16_t I16(const QByteArray& t, qsizetype at) { return static_cast<int16_t>(U16(t, at)); }
uint32_t U32(const QByteArray& t, qsizetype at) {
    return (static_cast<uint32_t>(U16(t, at)) << 16) | U16(t, at + 2);
}

void PutU16(QByteArray& t, qsizetype at, uint16_t v) {
    t[at] = static_cast<char>(v >> 8);
    t[at + 1] = static_cast<char>(v & 0xff);
}
void AppendU16(QByteArray& t, uint32_t v) {
    t.append(static_cast<char>((v >> 8) & 0xff));
    t.append(static_cast<char>(v & 0xff));
}
void AppendU32(QByteArray& t, uint32_t v) {
    AppendU16(t, v >> 16);
    AppendU16(t, v & 0xffff);
}

// Adds the table up as big-endian 32-bit words, wrapping on overflow, a short last word filled
// with zeros: 01 02 03 04 05 gives 01020304 + 05000000 = 06020304.
uint32_t Checksum(const QByteArray& t) {
    uint32_t sum = 0;
    for (qsizetype i = 0; i < t.size(); i += 4) {
        uint32_t word = 0;
        for (qsizetype k = 0; k < 4; ++k) {
            word = (word << 8) | (i + k < t.size() ? static_cast<uint8_t>(t[i + k]) : 0u);
        }
        sum += word;
    }
    return sum;
}

// The PostScript name of the face from its naming table, as a PDF names the font.
QByteArray PostScriptName(const QRawFont& face) {
    const QByteArray name = face.fontTable("name");
    const uint16_t count = U16(name, 2);
    const uint16_t strings = U16(name, 4);
    for (uint16_t i = 0; i < count; ++i) {
        const qsizetype record = 6 + 12 * static_cast<qsizetype>(i);
        if (U16(name, record + 6) != 6) {
            continue;
        }
        const uint16_t platform = U16(name, record);
        const qsizetype length = U16(name, record + 8);
        const qsizetype at = strings + U16(name, record + 10);
        // name[at + k] below has no bounds check as U16 has, so a record reaching past the table
        // is passed over.
        if (at + length > name.size()) {
            continue;
        }
        QByteArray text;
        // These platforms store two-byte characters; the others are read byte by byte. Blanks and
        // whatever is not printable ASCII are dropped, and a name left empty lets the search go
        // on.
        if (platform == 3 || platform == 0) {
            for (qsizetype k = 0; k + 1 < length; k += 2) {
                const uint16_t c = U16(name, at + k);
                if (c > 32 && c < 127) {
                    text.append(static_cast<char>(c));
                }
            }
        } else {
            for (qsizetype k = 0; k < length; ++k) {
                if (name[at + k] > 32 && name[at + k] < 127) {
                    text.append(name[at + k]);
                }
            }
        }
        if (!text.isEmpty()) {
            return text;
        }
    }
    QString fallback = face.familyName() + QLatin1Char('-') + face.styleName();
    fallback.remove(QLatin1Char(' '));
    return fallback.toLatin1();
}

// Where each glyph's outline lies in glyf: numGlyphs + 1 offsets.
std::vector<uint32_t> GlyphOffsets(const QByteArray& head, const QByteArray& loca, uint16_t glyphCount) {
    const bool longOffsets = I16(head, 50) == 1;
    std::vector<uint32_t> offsets(static_cast<size_t>(glyphCount) + 1);
    for (size_t g = 0; g < offsets.size(); ++g) {
        const auto i = static_cast<qsizetype>(g);
        // The short form stores half the offset: 150 means byte 300. Glyph g runs from offsets[g]
        // to offsets[g + 1], hence the extra entry; equal values mean an empty outline.
        offsets[g] = longOffsets ? U32(loca, 4 * i) : 2u * U16(loca, 2 * i);
    }
    return offsets;
}

}  // namespace

std::optional<FaceFacts> FactsOf(const QRawFont& face) {
    const QByteArray head = face.fontTable("head");
    const QByteArray hhea = face.fontTable("hhea");
    const QByteArray hmtx = face.fontTable("hmtx");
    const QByteArray maxp = face.fontTable("maxp");
    if (head.size() < 54 || hhea.size() < 36 || maxp.size() < 6 || face.fontTable("glyf").isEmpty() ||
        face.fontTable("loca").isEmpty()) {
        return std::nullopt;
    }
    FaceFacts facts;
    facts.postScriptName = PostScriptName(face);
    facts.unitsPerEm = std::max<int>(U16(head, 18), 16);
    const double scale = 1000.0 / facts.unitsPerEm;
    facts.bbox[0] = I16(head, 36) * scale;
    facts.bbox[1] = I16(head, 38) * scale;
    facts.bbox[2] = I16(head, 40) * scale;
    facts.bbox[3] = I16(head, 42) * scale;
    facts.ascent = I16(hhea, 4) * scale;
    facts.descent = I16(hhea, 6) * scale;
    const QByteArray os2 = face.fontTable("OS/2");
    // The capital height at byte 88 exists from version 2 of the table on; without it the ascent
    // stands in.
    facts.capHeight = os2.size() >= 90 && U16(os2, 0) >= 2 ? I16(os2, 88) * scale : facts.ascent;
    const QByteArray post = face.fontTable("post");
    // A signed 16.16 fixed-point number: 0xFFF40000 is -12 degrees.
    facts.italicAngle = post.size() >= 8 ? static_cast<int32_t>(U32(post, 4)) / 65536.0 : 0;
    const uint16_t glyphCount = U16(maxp, 4);
    // At least 1, so that metrics - 1 cannot wrap below zero. Glyphs past the last full record
    // share its advance: with 3 records, glyph 10 reads the one at byte 8.
    const uint16_t metrics = std::max<uint16_t>(U16(hhea, 34), 1);
    facts.advances.resize(glyphCount);
    for (uint16_t g = 0; g < glyphCount; ++g) {
        facts.advances[g] = U16(hmtx, 4 * static_cast<qsizetype>(std::min<uint16_t>(g, metrics - 1)));
    }
    return facts;
}

std::optional<QByteArray> SubsetProgram(const QRawFont& face, std::set<uint32_t> glyphs) {
    QByteArray head = face.fontTable("head");
    const QByteArray loca = face.fontTable("loca");
    const QByteArray glyf = face.fontTable("glyf");
    const QByteArray maxp = face.fontTable("maxp");
    if (head.size() < 54 || maxp.size() < 6 || glyf.isEmpty() || loca.isEmpty()) {
        return std::nullopt;
    }
    const uint16_t glyphCount = U16(maxp, 4);
    const std::vector<uint32_t> offsets = GlyphOffsets(head, loca, glyphCount);
    if (std::any_of(offsets.begin(), offsets.end(),
                    [&](uint32_t offset) { return offset > static_cast<uint32_t>(glyf.size()); })) {
        return std::nullopt;
    }
    // The notdef glyph always, and the parts of every composite glyph kept.
    glyphs.insert(0);
    std::vector<uint32_t> pending(glyphs.begin(), glyphs.end());
    while (!pending.empty()) {
        const uint32_t g = pending.back();
        pending.pop_back();
        // Only composites go on: a contour count of zero or more marks a simple glyph. Numbers
        // beyond the face and empty outlines are passed over.
        if (g >= glyphCount || offsets[g + 1] <= offsets[g] || I16(glyf, offsets[g]) >= 0) {
            continue;
        }
        constexpr uint16_t kWords = 0x1, kScale = 0x8, kMore = 0x20, kXYScale = 0x40, kTwoByTwo = 0x80;
        qsizetype at = offsets[g] + 10;
        for (uint16_t flags = kMore; (flags & kMore) != 0 && at + 4 <= static_cast<qsizetype>(offsets[g + 1]);) {
            flags = U16(glyf, at);
            const uint16_t part = U16(glyf, at + 2);
            // A part is its flags and glyph number, then offsets and an optional scale whose sizes
            // the flags tell: 0x29 (words, scale, more) takes 4 + 4 + 2 = 10 bytes.
            at += 4 + ((flags & kWords) != 0 ? 4 : 2);
            at += (flags & kScale) != 0 ? 2 : (flags & kXYScale) != 0 ? 4 : (flags & kTwoByTwo) != 0 ? 8 : 0;
            // Only a part not yet in the set is queued, so that composites naming each other
            // cannot loop forever, while parts of parts are still reached.
            if (glyphs.insert(part).second) {
                pending.push_back(part);
            }
        }
    }
    QByteArray newGlyf;
    QByteArray newLoca;
    for (uint32_t g = 0; g < glyphCount; ++g) {
        // A glyph left out gets an entry too, with the same offset as the next one, so it is empty
        // and the numbers still match hmtx and the composites' references.
        AppendU32(newLoca, static_cast<uint32_t>(newGlyf.size()));
        if (glyphs.count(g) != 0 && offsets[g + 1] > offsets[g]) {
            newGlyf.append(glyf.constData() + offsets[g], offsets[g + 1] - offsets[g]);
            while (newGlyf.size() % 4 != 0) {
                newGlyf.append('\0');
            }
        }
    }
    AppendU32(newLoca, static_cast<uint32_t>(newGlyf.size()));
    // Long offsets, and the whole's checksum left to readers that want it.
    PutU16(head, 8, 0);
    PutU16(head, 10, 0);
    PutU16(head, 50, 1);

    // The map keeps the tags in ascending order, as the table directory must list them, and both
    // loops below follow it, so the offsets match the data.
    std::map<QByteArray, QByteArray> tables = {{"head", head},      {"loca", newLoca},
                                               {"glyf", newGlyf},   {"maxp", maxp},
                                               {"hhea", face.fontTable("hhea")}, {"hmtx", face.fontTable("hmtx")}};
    // The hinting programs, where the face has them.
    for (const char* tag : {"cvt ", "fpgm", "prep"}) {
        QByteArray table = face.fontTable(tag);
        if (!table.isEmpty()) {
            tables.emplace(tag, std::move(table));
        }
    }
    QByteArray out;
    const auto count = static_cast<uint16_t>(tables.size());
    uint16_t power = 1;
    uint16_t log2 = 0;
    // The header wants the largest power of two within the count: 9 tables give power 8 and log2
    // 3, written as 128, 3 and 16.
    while (power * 2 <= count) {
        power = static_cast<uint16_t>(power * 2);
        ++log2;
    }
    AppendU32(out, 0x00010000);
    AppendU16(out, count);
    AppendU16(out, power * 16u);
    AppendU16(out, log2);
    AppendU16(out, count * 16u - power * 16u);
    // The tables start after the 12-byte header and 16 bytes for each entry: with 9 tables, at
    // 156.
    auto offset = static_cast<uint32_t>(12 + 16 * tables.size());
    for (const auto& [tag, table] : tables) {
        out.append(tag);
        AppendU32(out, Checksum(table));
        AppendU32(out, offset);
        AppendU32(out, static_cast<uint32_t>(table.size()));
        // A table of 10 bytes takes 12, matching the padding the last loop writes; the directory
        // holds the unpadded length.
        offset += static_cast<uint32_t>((table.size() + 3) / 4 * 4);
    }
    for (const auto& [tag, table] : tables) {
        out.append(table);
        while (out.size() % 4 != 0) {
            out.append('\0');
        }
    }
    return out;
}

}  // namespace quad
