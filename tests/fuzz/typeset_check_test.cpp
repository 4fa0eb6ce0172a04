// The typesetter check passes the real layout of real lines and catches boxes that are not
// finite, too large for their line, or that let a glyph or stroke out.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <string>

#include "checks.h"
#include "typeset/line_box.h"

namespace {

using quad::GlyphRun;
using quad::LineBox;
using quad::Rule;

// The box sizes and the spoiled values are in the same unit as this em: the sound box is 5 em wide
// and 1.6 em tall.
constexpr double kEm = 100;

// A line of ten characters, one run of glyphs and a fraction bar, all inside the box.
LineBox SoundBox() {
    LineBox box;
    box.width = 500;
    box.ascent = 120;
    box.descent = 40;
    // Static because the run keeps only a pointer to it, which must stay valid after the box is
    // returned.
    static const quad::ShapedText x{.text = QStringLiteral("x")};
    GlyphRun run;
    run.shaped = &x;
    // The baseline is y = 0 and y grows downwards, so the run spans -100 to 30, inside ascent 120
    // and descent 40.
    run.rect = QRectF(10, -100, 50, 130);
    box.runs.push_back(run);
    Rule bar;
    bar.points = QPolygonF({QPointF(0, -30), QPointF(200, -30)});
    bar.width = 4;
    box.rules.push_back(bar);
    return box;
}

// One change to an otherwise sound box, so a fault found can only come from that change.
struct Case {
    const char* name;
    std::function<void(LineBox&)> spoil;
    bool faulty;
};

class TypesetCheck : public testing::TestWithParam<Case> {};

TEST_P(TypesetCheck, FindsExactlyTheFaultyBoxes) {
    LineBox box = SoundBox();
    GetParam().spoil(box);
    const auto verdict = quad::fuzz::CheckLineBox("line", box, 10, kEm);
    EXPECT_EQ(verdict.has_value(), GetParam().faulty) << verdict.value_or("no fault found");
}

// Ordered comparisons with NaN are false, so a plain "too large" test would let it through.
const double kNaN = std::numeric_limits<double>::quiet_NaN();

// The spoiled values are set against the 500 by 160 box. Moving the run to 480 keeps its width of
// 50, so it ends at 530, past the width. The stroke's end at y = 60 lies below the descent of 40.
// The combining mark has zero width but stays inside the box, so an empty run alone must not count
// as a fault.
INSTANTIATE_TEST_SUITE_P(
    Boxes, TypesetCheck,
    testing::Values(
        Case{.name = "Sound", .spoil = [](LineBox&) {}, .faulty = false},
        Case{.name = "EmptyRunOfACombiningMark",
             .spoil = [](LineBox& b) { b.runs[0].rect = QRectF(400, -100, 0, 130); },
             .faulty = false},
        Case{.name = "WidthNotANumber", .spoil = [](LineBox& b) { b.width = kNaN; }, .faulty = true},
        Case{.name = "NegativeDescent", .spoil = [](LineBox& b) { b.descent = -1; }, .faulty = true},
        Case{.name = "TallerThanAnyLine", .spoil = [](LineBox& b) { b.ascent = 7 * kEm; }, .faulty = true},
        Case{.name = "WiderThanItsCharacters",
             .spoil = [](LineBox& b) { b.width = 100 * kEm; },
             .faulty = true},
        Case{.name = "GlyphsPastTheEnd",
             .spoil = [](LineBox& b) { b.runs[0].rect.moveLeft(480); },
             .faulty = true},
        Case{.name = "GlyphsAtNoPoint",
             .spoil = [](LineBox& b) { b.runs[0].rect.setTop(kNaN); },
             .faulty = true},
        Case{.name = "StrokeBelowTheBox",
             .spoil = [](LineBox& b) { b.rules[0].points[1] = QPointF(200, 60); },
             .faulty = true},
        Case{.name = "StrokeOfNoWidth", .spoil = [](LineBox& b) { b.rules[0].width = 0; }, .faulty = true}),
    [](const auto& p) { return std::string(p.param.name); });

}  // namespace
