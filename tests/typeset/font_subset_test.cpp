// Faces cut down for embedding: the glyphs kept draw as in the whole face, the others are gone.
#include "typeset/font_subset.h"

#include <gtest/gtest.h>

#include <QPainterPath>
#include <QRawFont>

#include "typeset/sheets.h"

namespace quad {
namespace {

// Cuts the sheets' font down to chosen glyphs, loads the resulting font program again as a
// QRawFont, and compares its outlines with those of the whole face. SheetFace supplies that face,
// upright or italic, and GlyphOf turns a letter into the glyph number by which both faces are
// asked. The last test compares facts read from the face with Qt's own metrics.
QRawFont SheetFace(bool italic = false) {
    QFont font = SheetFont();
    font.setItalic(italic);
    return QRawFont::fromFont(font);
}

// Gives 0, the number fonts keep for a missing glyph, unless the character maps to exactly one
// glyph.
quint32 GlyphOf(const QRawFont& face, const QString& character) {
    const QList<quint32> glyphs = face.glyphIndexesForString(character);
    return glyphs.size() == 1 ? glyphs[0] : 0;
}

TEST(FontSubset, KeptGlyphsDrawAsInTheWholeFaceAndTheOthersAreEmpty) {
    const QRawFont face = SheetFace(true);
    ASSERT_TRUE(face.isValid());
    const quint32 x = GlyphOf(face, QStringLiteral("x"));
    const quint32 y = GlyphOf(face, QStringLiteral("y"));
    ASSERT_NE(x, 0U);
    ASSERT_NE(y, 0U);
    const std::optional<QByteArray> program = SubsetProgram(face, {x});
    ASSERT_TRUE(program.has_value());
    const QRawFont subset(*program, face.pixelSize());
    ASSERT_TRUE(subset.isValid());
    EXPECT_EQ(subset.pathForGlyph(x), face.pathForGlyph(x));
    // Shows that y has an outline to lose; without this, an empty path in the subset would prove
    // nothing.
    EXPECT_FALSE(face.pathForGlyph(y).isEmpty());
    EXPECT_TRUE(subset.pathForGlyph(y).isEmpty());
    // The glyph numbers stay those of the whole face, so the advances do too.
    EXPECT_EQ(subset.advancesForGlyphIndexes(QList<quint32>{x}), face.advancesForGlyphIndexes(QList<quint32>{x}));
    // The whole subset, all its tables included, is smaller than the outline table of the full
    // face alone.
    EXPECT_LT(program->size(), face.fontTable("glyf").size());
}

TEST(FontSubset, GlyphsBuiltOfOthersKeepTheirParts) {
    // Letters with marks are built of the letter's and the mark's glyphs in these faces.
    const QRawFont face = SheetFace();
    for (const QString& letter : {QStringLiteral("й"), QStringLiteral("ё"), QStringLiteral("Ё"), QStringLiteral("é")}) {
        const quint32 glyph = GlyphOf(face, letter);
        ASSERT_NE(glyph, 0U) << letter.toStdString();
        const std::optional<QByteArray> program = SubsetProgram(face, {glyph});
        ASSERT_TRUE(program.has_value());
        const QRawFont subset(*program, face.pixelSize());
        EXPECT_EQ(subset.pathForGlyph(glyph), face.pathForGlyph(glyph)) << letter.toStdString();
        // Two empty paths would also compare equal above.
        EXPECT_FALSE(subset.pathForGlyph(glyph).isEmpty()) << letter.toStdString();
    }
}

TEST(FontSubset, FactsOfTheSheetsFace) {
    const QRawFont face = SheetFace(true);
    const std::optional<FaceFacts> facts = FactsOf(face);
    ASSERT_TRUE(facts.has_value());
    EXPECT_EQ(facts->postScriptName, QByteArray("LiberationSerif-Italic"));
    EXPECT_LT(facts->italicAngle, 0);
    EXPECT_GT(facts->ascent, 0);
    EXPECT_LT(facts->descent, 0);
    const quint32 x = GlyphOf(face, QStringLiteral("x"));
    ASSERT_LT(x, facts->advances.size());
    const qreal advance = face.advancesForGlyphIndexes(QList<quint32>{x}, QRawFont::UseDesignMetrics)[0].x();
    // Advances are in font units: 1000 units of 2000 per em at 16 pixels make 8 pixels. The
    // tolerance is a hundredth of the pixel size.
    EXPECT_NEAR(facts->advances[x] * face.pixelSize() / facts->unitsPerEm, advance, 0.01 * face.pixelSize());
}

}  // namespace
}  // namespace quad
