// Any bytes as a card line and as a card's answers line, laid out by the typesetter of the printed
// sheets: every box must be finite, hold its glyphs and strokes, and stay within a size that
// a line of its length can need. Hangs are the fuzzer's timeout to find.
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QImage>
#include <cmath>
#include <memory>
#include <string>
#include <string_view>

#include "checks.h"
#include "notation/notation_read.h"
#include "text/utf8_text.h"
#include "typeset/line_box.h"
#include "typeset/pdf_sheets.h"
#include "typeset/sheets.h"

// Fontconfig keeps the fallback fonts it looked up for odd characters until the process ends,
// by design; only its own allocations are excused.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace quad::fuzz {

namespace {

// The sheets are printed at 1200 dots per inch: the layout's sizes follow the device.
constexpr int kDotsPerMetre = 47244;

struct Layout {
    std::unique_ptr<QGuiApplication> application = PaintingApplication();
    QImage device = [] {
        QImage image(1, 1, QImage::Format_ARGB32);
        image.setDotsPerMeterX(kDotsPerMetre);
        image.setDotsPerMeterY(kDotsPerMetre);
        return image;
    }();
    Typesetter typesetter{SheetFont(), &device};
    // A character's cell, generous enough for the widest glyph a fallback font may bring.
    qreal em = QFontMetricsF(SheetFont(), &device).height();
};

bool Finite(qreal v) { return std::isfinite(v); }

bool Within(const QRectF& bounds, const QPointF& p) {
    return p.x() >= bounds.left() && p.x() <= bounds.right() && p.y() >= bounds.top() &&
           p.y() <= bounds.bottom();
}

std::string Shown(const QRectF& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

}  // namespace

Verdict CheckLineBox(const char* what, const LineBox& box, size_t characters, double em) {
    const std::string name(what);
    if (!Finite(box.width) || !Finite(box.ascent) || !Finite(box.descent)) {
        return name + ": a size is not finite";
    }
    if (box.width < 0 || box.ascent < 0 || box.descent < 0) {
        return name + ": a size is negative";
    }
    // No line builds up more than a fraction over a fraction's height.
    if (box.height() > 6 * em) {
        return name + ": " + std::to_string(box.height() / em) + " characters high";
    }
    if (box.width > 8 * em * static_cast<qreal>(characters + 1)) {
        return name + ": " + std::to_string(box.width / em) + " characters wide for " +
               std::to_string(characters);
    }
    // Everything drawn lies within the box, up to a rounding.
    const qreal slack = em / 8;
    const QRectF bounds(-slack, -box.ascent - slack, box.width + 2 * slack, box.height() + 2 * slack);
    for (const GlyphRun& run : box.runs) {
        const QRectF placed = run.rect;
        if (!Finite(placed.x()) || !Finite(placed.y()) || !Finite(placed.width()) ||
            !Finite(placed.height())) {
            return name + ": a glyph run is placed at no finite point";
        }
        // By its corners: an empty run (a lone combining mark) is still placed somewhere.
        if (!Within(bounds, placed.topLeft()) || !Within(bounds, placed.bottomRight())) {
            return name + ": the glyphs \"" + run.text().toStdString() + "\" stand outside the line's box (" +
                   Shown(placed) + " in " + Shown(bounds) + ")";
        }
    }
    for (const Rule& rule : box.rules) {
        if (!Finite(rule.width) || rule.width <= 0 || rule.width > em) {
            return name + ": a stroke of width " + std::to_string(rule.width);
        }
        for (const QPointF& point : rule.points) {
            if (!Finite(point.x()) || !Finite(point.y()) || !Within(bounds, point)) {
                return name + ": a stroke reaches outside the line's box";
            }
        }
    }
    return std::nullopt;
}

Verdict CheckTypeset(std::string_view input) {
    static Layout* const layout = new Layout;
    // Lines come from the panes one at a time: the first as a card line and a header, the
    // second (or the first again) as a card's answers.
    const size_t cut = input.find('\n');
    const std::string_view card = input.substr(0, cut);
    std::string_view answers = card;
    if (cut != std::string_view::npos) {
        answers = input.substr(cut + 1);
        answers = answers.substr(0, answers.find('\n'));
    }
    const size_t cardCharacters = DecodeUtf8(card).size();
    if (Verdict v =
            CheckLineBox("card line", layout->typesetter.cardLine(ReadCardNotation(card).pieces), cardCharacters, layout->em)) {
        return v;
    }
    if (Verdict v = CheckLineBox("text", layout->typesetter.text(card, true), cardCharacters, layout->em)) {
        return v;
    }
    return CheckLineBox("answers", layout->typesetter.answers(ReadAnswerNotation(answers)), DecodeUtf8(answers).size(),
                        layout->em);
}

}  // namespace quad::fuzz
