// A TrueType face cut down to the glyphs a document shows, for embedding in a PDF.
#pragma once

#include <QByteArray>
#include <QRawFont>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

namespace quad {

// What a PDF says of an embedded face besides its program, in thousandths of its size.
struct FaceFacts {
    QByteArray postScriptName;
    int unitsPerEm = 1000;
    // Each glyph's advance, by glyph number, in the face's own units.
    std::vector<uint16_t> advances;
    double bbox[4] = {0, 0, 0, 0};
    double ascent = 0;
    double descent = 0;
    double capHeight = 0;
    double italicAngle = 0;
};

// The facts of a face with TrueType outlines; nullopt for any other (which a PDF of ours cannot
// embed).
std::optional<FaceFacts> FactsOf(const QRawFont& face);
// The face's program with every glyph but glyphs (and the glyphs they are built of) left empty,
// the glyph numbers unchanged, so that a document shows them by their own numbers; nullopt when
// the face has no TrueType outlines or its tables do not hold together.
std::optional<QByteArray> SubsetProgram(const QRawFont& face, std::set<uint32_t> glyphs);

}  // namespace quad
