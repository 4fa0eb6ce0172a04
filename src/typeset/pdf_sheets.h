// Sheets of cards or answers as a PDF document with its fonts embedded.
#pragma once

#include <QGuiApplication>
#include <memory>
#include <span>
#include <string>

#include "export/document_format.h"
#include "gen/notation.h"

namespace quad {

// The PDF of a pane of cards: A4 portrait, margins of 15 mm, Liberation Serif embedded, the
// pane's name as the document's title. progress receives the work done so far and the whole
// work, in steps of its own. Throws DocumentError when the document could not be painted.
class PdfFormat final : public DocumentFormat {
public:
    std::string render(std::span<const Card> cards, PaneKind pane,
                       const DocumentProgress& progress = {}) const override;
};

// Fonts and painting need a GUI application object: a program without a window gets one
// that draws offscreen, to keep while it paints (null where one exists already).
std::unique_ptr<QGuiApplication> PaintingApplication();

}  // namespace quad
