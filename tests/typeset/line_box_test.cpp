// Every form of the notation laid out as it is set on paper, checked on the layout itself.
#include "typeset/line_box.h"

#include <gtest/gtest.h>

#include "notation/formula_pieces.h"

#include <QRawFont>
#include <algorithm>
#include <deque>

#include "pdf_device.h"
#include "run_cards.h"
#include "typeset/sheets.h"

namespace quad {
namespace {

// Typesets lines of the notation with a Typesetter on a PDF device and checks the geometry of the
// LineBox it returns, without comparing images. A box holds glyph runs and rules, such as fraction
// bars, vincula and radical signs, each with a role by which the tests pick it out; y grows
// downwards and the baseline is at 0. One group of tests runs over a table of forms, a second over
// the spacing of minus signs through GlyphsOf, and others cover single points of style. The last
// test compares each run with the same text shaped whole.
struct FormCase {
    const char* name;
    std::string line;
    bool answers = false;
    int superscripts = 0;
    int fractions = 0;
    int roots = 0;
};

size_t Count(const LineBox& box, RuleRole role) {
    return static_cast<size_t>(
        std::count_if(box.rules.begin(), box.rules.end(), [&](const Rule& r) { return r.role == role; }));
}

// Rounding of device units: a thousandth of the font's height.
qreal Slack(const LineBox& box) { return box.height() / 1000; }

// Each test of this fixture runs once for every form in the table below, so a new row is checked
// for counts, leftover marks, positions and bounds at once.
class NotationForms : public testing::TestWithParam<FormCase> {
protected:
    // Held by the fixture because the Typesetter takes a pointer to its writer; each test gets a
    // fresh device.
    test::PdfDevice device;
    LineBox layout() {
        const Typesetter ts(SheetFont(), &device.writer());
        return GetParam().answers ? ts.answers(ReadAnswerNotation(GetParam().line)) : ts.cardLine(ReadCardNotation(GetParam().line).pieces);
    }
};

TEST_P(NotationForms, BuiltUpWhereTheNotationSaysSo) {
    const LineBox box = layout();
    const auto superscripts = std::count_if(
        box.runs.begin(), box.runs.end(), [](const GlyphRun& r) { return r.role == GlyphRole::Superscript; });
    // A count of 0 is checked too, so a form without roots or fractions must not grow any.
    EXPECT_EQ(superscripts, GetParam().superscripts);
    EXPECT_EQ(Count(box, RuleRole::FractionBar), static_cast<size_t>(GetParam().fractions));
    EXPECT_EQ(Count(box, RuleRole::Vinculum), static_cast<size_t>(GetParam().roots));
    EXPECT_EQ(Count(box, RuleRole::RadicalSign), static_cast<size_t>(GetParam().roots));
}

TEST_P(NotationForms, NoMarkOfTheLineNotationIsLeft) {
    for (const GlyphRun& run : layout().runs) {
        // The hyphen belongs here because a minus is set as U+2212, and the slash because a
        // fraction is stacked over a bar.
        for (const char* mark : {"KK(", "^", "/", "-"}) {
            EXPECT_FALSE(run.text().contains(QString::fromUtf8(mark))) << run.text().toStdString();
        }
    }
}

TEST_P(NotationForms, SuperscriptsStandAboveTheBaseline) {
    const LineBox box = layout();
    for (const GlyphRun& run : box.runs) {
        if (run.role == GlyphRole::Superscript) {
            // Upwards is negative, so the superscript's baseline must be raised by more than a
            // quarter of the line's ascent.
            EXPECT_LT(run.baseline.y(), -box.ascent / 4) << run.text().toStdString();
            EXPECT_LT(run.rect.height(), box.runs.front().rect.height());
        }
    }
}

TEST_P(NotationForms, NumeratorAboveItsBarDenominatorBelow) {
    const LineBox box = layout();
    const qreal slack = Slack(box);
    for (const GlyphRun& run : box.runs) {
        if (run.role != GlyphRole::Numerator && run.role != GlyphRole::Denominator) {
            continue;
        }
        // The check uses no link from a run to its bar, so a bar is looked for by position: one
        // that spans the run and lies on the right side of it is enough.
        const bool over = std::any_of(box.rules.begin(), box.rules.end(), [&](const Rule& bar) {
            if (bar.role != RuleRole::FractionBar) {
                return false;
            }
            const QPointF a = bar.points.first();
            const QPointF b = bar.points.last();
            const bool spans = a.x() - slack <= run.rect.left() && run.rect.right() <= b.x() + slack;
            // The bar's points mark its middle line, so half its width is allowed for on either
            // side. A bar at y = -30 with a width of 2 needs the numerator to end at -31 or
            // further up and the denominator to start at -29 or further down.
            return spans && (run.role == GlyphRole::Numerator ? run.rect.bottom() <= a.y() - bar.width / 2
                                                              : run.rect.top() >= a.y() + bar.width / 2);
        });
        EXPECT_TRUE(over) << run.text().toStdString();
    }
}

TEST_P(NotationForms, RadicandUnderItsVinculum) {
    const LineBox box = layout();
    const qreal slack = Slack(box);
    for (const GlyphRun& run : box.runs) {
        if (run.role != GlyphRole::Radicand) {
            continue;
        }
        const bool covered = std::any_of(box.rules.begin(), box.rules.end(), [&](const Rule& v) {
            const QPointF a = v.points.first();
            const QPointF b = v.points.last();
            return v.role == RuleRole::Vinculum && a.x() - slack <= run.rect.left() &&
                   run.rect.right() <= b.x() + slack && run.rect.top() >= a.y() + v.width / 2;
        });
        EXPECT_TRUE(covered) << run.text().toStdString();
    }
    // Every radical's stroke rises to where its vinculum starts.
    for (size_t i = 0; i + 1 < box.rules.size(); ++i) {
        if (box.rules[i].role == RuleRole::RadicalSign) {
            // Each radical sign has to stand directly before its vinculum in the list, which the
            // next comparison relies on; the assertion stops the test when that order is broken.
            ASSERT_EQ(box.rules[i + 1].role, RuleRole::Vinculum);
            EXPECT_EQ(box.rules[i].points.last(), box.rules[i + 1].points.first());
        }
    }
}

TEST_P(NotationForms, PartsFollowEachOtherWithinTheLine) {
    const LineBox box = layout();
    const qreal slack = Slack(box);
    for (const GlyphRun& run : box.runs) {
        EXPECT_GE(run.rect.left(), -slack);
        EXPECT_LE(run.rect.right(), box.width + slack);
        // Ascent and descent have to cover fractions and raised squares as well as plain text, or
        // lines spaced by them could overlap.
        EXPECT_GE(run.rect.top(), -box.ascent - slack);
        EXPECT_LE(run.rect.bottom(), box.descent + slack);
    }
}

// Counts left out are 0. Traced for MixedNumbers: 1 1/2, 2 1/3 and 1/4 give three fractions and x^
// gives one superscript; in RootOverDenominator each of the two answers has its own root and its
// own bar. The square may be written x^ or, as in ShownSquare, x2.
INSTANTIATE_TEST_SUITE_P(
    Forms, NotationForms,
    testing::Values(
        FormCase{.name = "Square", .line = "1) 3x^ - 5x = 0;", .superscripts = 1},
        FormCase{.name = "ShownSquare", .line = "1) 3x2 - 5x = 0;", .superscripts = 1},
        FormCase{.name = "FractionOfSquare", .line = "2) 2/3x^ - 5 = 0;", .superscripts = 1, .fractions = 1},
        FormCase{.name = "MixedNumbers",
                 .line = "3) - 1 1/2x^ + 2 1/3x - 1/4 = 0;",
                 .superscripts = 1,
                 .fractions = 3},
        FormCase{.name = "DecimalComma", .line = "5) 0,25x^ - 4x = 0.", .superscripts = 1},
        FormCase{.name = "SquareOnTheRight", .line = "7) - 9 = - 4/9x^;", .superscripts = 1, .fractions = 1},
        FormCase{.name = "Whole", .line = "1) ±7; 2) -7; 40.", .answers = true},
        FormCase{.name = "NoRoots", .line = "7) корней нет.", .answers = true},
        FormCase{.name = "Fractions", .line = "5) -1/6; 2 1/3; 3) ±2/3.", .answers = true, .fractions = 3},
        FormCase{.name = "Root", .line = "2) ±KK(13);", .answers = true, .roots = 1},
        FormCase{.name = "MultipleOfRoot", .line = "5) 2 KK(3); -2 KK(3).", .answers = true, .roots = 2},
        FormCase{.name = "RootOverDenominator",
                 .line = "3) ±2 KK(3)/3; ±KK(14)/3.",
                 .answers = true,
                 .fractions = 2,
                 .roots = 2},
        FormCase{.name = "RootInNumerator",
                 .line = "6) (3 ± 2 KK(5))/2;",
                 .answers = true,
                 .fractions = 1,
                 .roots = 1},
        FormCase{
            .name = "WholeAndRoot", .line = "6) 3 ± KK(5); -0,2 ± 2 KK(2).", .answers = true, .roots = 2},
        FormCase{.name = "FractionAndRootOverDenominator",
                 .line = "1) -1/2 ± KK(5)/2.",
                 .answers = true,
                 .fractions = 2,
                 .roots = 1},
        FormCase{.name = "MixedNumberAndRoot",
                 .line = "6) 5 2/3 ± 2 KK(5);",
                 .answers = true,
                 .fractions = 1,
                 .roots = 1}),
    [](const auto& p) { return std::string(p.param.name); });

TEST(Typesetter, MinusIsARealMinus) {
    test::PdfDevice device;
    const Typesetter ts(SheetFont(), &device.writer());
    QString all;
    for (const GlyphRun& run : ts.cardLine(ReadCardNotation("1) - 4x^ - 1/2x = 0;").pieces).runs) {
        all += run.text();
    }
    for (const GlyphRun& run : ts.answers(ReadAnswerNotation("1) -2; -1/6.")).runs) {
        all += run.text();
    }
    // Two minuses come from the card line and two from the answers, in each case one before a
    // whole number and one before a fraction. All four are typed as hyphens.
    EXPECT_EQ(all.count(QChar(u'\u2212')), 4) << all.toStdString();
}

TEST(Typesetter, HeaderIsBoldTextAsItStands) {
    test::PdfDevice device;
    const Typesetter ts(SheetFont(), &device.writer());
    // The header contains marks that a card line would build up, so reading it as notation would
    // show as extra runs, rules or changed text.
    const std::string header = "Вариант 3. (x^ - 1/2 KK(3))";
    const LineBox box = ts.text(header, true);
    ASSERT_EQ(box.runs.size(), 1u);
    EXPECT_EQ(box.runs[0].role, GlyphRole::Header);
    EXPECT_EQ(box.runs[0].text().toStdString(), header);
    EXPECT_TRUE(box.runs[0].font().bold());
    EXPECT_TRUE(box.rules.empty());
}

}  // namespace
}  // namespace quad

namespace quad {
namespace {

// Every glyph of a line in order, where it starts and where its advance ends, and whether it is
// a minus or "±" sign.
struct PlacedGlyph {
    qreal left = 0;
    qreal right = 0;
    bool minus = false;
};

// Flattens the runs into one list ordered from left to right, so that the neighbours of a sign can
// be found even when they belong to other runs.
std::vector<PlacedGlyph> GlyphsOf(const LineBox& box) {
    std::vector<PlacedGlyph> glyphs;
    for (const GlyphRun& run : box.runs) {
        for (const ShapedText::Glyphs& g : run.shaped->glyphs) {
            const QRawFont& font = *g.face;
            // Signs are recognised by glyph number, which has a meaning only within one face, so
            // the numbers are looked up again for each face.
            const QList<quint32> minus = font.glyphIndexesForString(QString(QChar(u'\u2212')));
            const QList<quint32> plusMinus = font.glyphIndexesForString(QString(QChar(u'\u00b1')));
            const QList<quint32>& indexes = g.indexes;
            const QList<QPointF> advances = font.advancesForGlyphIndexes(indexes);
            const QList<quint32> space = font.glyphIndexesForString(QStringLiteral(" "));
            for (qsizetype i = 0; i < indexes.size(); ++i) {
                // A blank is room between glyphs, not a glyph.
                if (!space.isEmpty() && indexes[i] == space[0]) {
                    continue;
                }
                const qreal left = run.baseline.x() + g.positions[i].x();
                const bool sign = (!minus.isEmpty() && indexes[i] == minus[0]) ||
                                  (!plusMinus.isEmpty() && indexes[i] == plusMinus[0]);
                glyphs.push_back({left, left + advances[i].x(), sign});
            }
        }
    }
    // A numerator and its denominator share the same stretch of the line, so the order of the runs
    // need not be the order of left edges.
    std::sort(glyphs.begin(), glyphs.end(), [](const auto& a, const auto& b) { return a.left < b.left; });
    return glyphs;
}

struct MinusCase {
    const char* name;
    std::string line;
    bool answers = false;
    // For each minus or "±" in order: whether it is a sign (tight) rather than an operator.
    std::vector<bool> unary;
};

class MinusSpacing : public testing::TestWithParam<MinusCase> {};

TEST_P(MinusSpacing, SignTightAgainstItsNumberOperatorBetweenBlanks) {
    test::PdfDevice device;
    const Typesetter ts(SheetFont(), &device.writer());
    const LineBox box = GetParam().answers ? ts.answers(ReadAnswerNotation(GetParam().line)) : ts.cardLine(ReadCardNotation(GetParam().line).pieces);
    const std::vector<PlacedGlyph> glyphs = GlyphsOf(box);
    // Font size in device units: 12 points at 1200 dots per inch are 200 units. The limits below
    // are shares of it, so they do not depend on the resolution.
    const qreal em = ts.font().pointSizeF() * device.writer().resolution() / 72.0;
    std::vector<bool> unary;
    for (size_t i = 0; i + 1 < glyphs.size(); ++i) {
        if (!glyphs[i].minus) {
            continue;
        }
        // Radical signs are rules and not glyphs, so after the ± of -4 ± KK(22) the gap runs on to
        // the first digit under the root.
        const qreal after = glyphs[i + 1].left - glyphs[i].right;
        // A gap under a tenth of the font size marks a sign. One between 0.1 and 0.15 counts as an
        // operator and then fails below, so half-tight spacing does not pass.
        const bool sign = after < 0.1 * em;
        unary.push_back(sign);
        if (!sign) {
            // An operator stands between blanks as wide on both sides.
            ASSERT_GT(i, 0u);
            const qreal before = glyphs[i].left - glyphs[i - 1].right;
            EXPECT_GT(before, 0.15 * em);
            EXPECT_GT(after, 0.15 * em);
        }
    }
    EXPECT_EQ(unary, GetParam().unary);
}

// In 29x - 2x^ = - 69 the first minus subtracts and the second belongs to 69, hence false and then
// true. A minus that opens a line or follows the equals sign is set tight although the card
// notation puts a blank after it.
INSTANTIATE_TEST_SUITE_P(
    Lines, MinusSpacing,
    testing::Values(
        MinusCase{
            .name = "LeadingSignThenOperator", .line = "1) - 0,5 + 2x^ - 1 = 0;", .unary = {true, false}},
        MinusCase{.name = "SignAfterEquals", .line = "2) 29x - 2x^ = - 69;", .unary = {false, true}},
        MinusCase{
            .name = "SignBeforeAFraction", .line = "3) 0 = - 15/19x + 1 - 8/19x^;", .unary = {true, false}},
        MinusCase{.name = "SignOfAMixedNumber", .line = "4) - 2 4/7 = - 1/14x^;", .unary = {true, true}},
        MinusCase{.name = "AnswerRoots", .line = "-47; -3", .answers = true, .unary = {true, true}},
        MinusCase{
            .name = "AnswerCentreOfARoot", .line = "-4 ± KK(22)", .answers = true, .unary = {true, false}},
        MinusCase{.name = "AnswerSignsOfFractions",
                  .line = "-1/6; ±2 1/3",
                  .answers = true,
                  .unary = {true, true}}),
    [](const auto& test) { return std::string(test.param.name); });

TEST(Typesetter, VariableItalicDigitsAndSignsUpright) {
    test::PdfDevice device;
    const Typesetter ts(SheetFont(), &device.writer());
    const LineBox box = ts.cardLine(ReadCardNotation("5) 1 2/3x^ - 3x = 0;").pieces);
    int variables = 0;
    for (const GlyphRun& run : box.runs) {
        // Holds in both directions: each x is italic, and no run of digits, signs or other text
        // is.
        EXPECT_EQ(run.font().italic(), run.text() == QStringLiteral("x")) << run.text().toStdString();
        variables += run.role == GlyphRole::Variable ? 1 : 0;
    }
    EXPECT_EQ(variables, 2);
}

TEST(Typesetter, FractionNumeralsAtLeastFourFifthsOfTheText) {
    test::PdfDevice device;
    const Typesetter ts(SheetFont(), &device.writer());
    for (const LineBox& box : {ts.cardLine(ReadCardNotation("1) 2/17x^ = 4/17x;").pieces), ts.answers(ReadAnswerNotation("(3 ± 2 KK(5))/2; -1/6"))}) {
        for (const GlyphRun& run : box.runs) {
            if (run.role == GlyphRole::Numerator || run.role == GlyphRole::Denominator) {
                EXPECT_GE(run.font().pointSizeF(), 0.8 * ts.font().pointSizeF() - 1e-9)
                    << run.text().toStdString();
            }
        }
    }
}

// Texts are put together from the shapes of their words, digits and signs: every text of a
// run's cards, answers, headers and footers must come out as the whole text shaped at once would.
TEST(Typesetter, TextsPutTogetherAsShapedWhole) {
    test::PdfDevice device;
    const Typesetter ts(SheetFont(), &device.writer());
    std::vector<LineBox> boxes;
    for (const Card& card : test::RunCardsOf(EquationKind::AllKinds, RootKind::Real, 150)) {
        for (const std::vector<NotationPiece>& line : SheetBlockOf(card, PaneKind::Cards).lines) {
            boxes.push_back(ts.cardLine(line));
        }
        for (const Formula& answer : card.answers) {
            boxes.push_back(ts.answers(AnswerPieces(answer)));
        }
        boxes.push_back(ts.text(std::to_string(card.number) + ".", true));
        boxes.push_back(ts.text(SheetBlockOf(card, PaneKind::Answers).header, true));
        boxes.push_back(ts.text("стр. " + std::to_string(card.number) + " из 150", false, 0.75));
    }
    // Hand-written texts add harder shaping: kerning pairs such as AV and Te, letter groups such
    // as ffl that may form ligatures, and symbols that may need another face.
    for (const char* text : {"(3 ± 5) = 10,25; 11", "±7; −1,5", "1) 2) 3) 4) 5) 6) 7) 8)", "1110 = 1; 7,7",
                             "корней нет", "8А класс. Самостоятельная работа", "Ответ: x = 1; Ax (AV) Te",
                             "Проверено ✓ ∛27 = 3 ★", "fi ffl 1st, WAVE 11 Yo"}) {
        boxes.push_back(ts.text(text, false));
        boxes.push_back(ts.text(text, false, 0.75));
    }
    // Declared outside the loop and kept as a deque, whose elements stay in place as more are
    // added at the end, since glyph groups refer to their faces by pointer.
    std::deque<QRawFont> faces;
    size_t texts = 0;
    for (const LineBox& box : boxes) {
        for (const GlyphRun& run : box.runs) {
            const ShapedText& kept = *run.shaped;
            const ShapedText whole = ShapeWhole(kept.font, kept.text, &device.writer(), faces);
            const std::string text = kept.text.toStdString();
            EXPECT_DOUBLE_EQ(kept.width, whole.width) << text;
            // Stops here on a mismatch, because the loop below indexes both lists by the same
            // number.
            ASSERT_EQ(kept.glyphs.size(), whole.glyphs.size()) << text;
            for (size_t g = 0; g < whole.glyphs.size(); ++g) {
                EXPECT_TRUE(*kept.glyphs[g].face == *whole.glyphs[g].face) << text;
                EXPECT_EQ(kept.glyphs[g].indexes, whole.glyphs[g].indexes) << text;
                EXPECT_EQ(kept.glyphs[g].positions, whole.glyphs[g].positions) << text;
            }
            ++texts;
        }
    }
    // Guards against passing on an empty or nearly empty set of texts.
    EXPECT_GT(texts, 1000U);
}

}  // namespace
}  // namespace quad
