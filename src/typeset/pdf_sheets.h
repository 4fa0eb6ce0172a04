// Sheets of cards or answers as a PDF document with its fonts embedded.
#pragma once

#include <QGuiApplication>
#include <memory>
#include <span>
#include <string>

#include "model/document_format.h"
#include "notation/notation.h"
#include "model/run_facts.h"

namespace quad {

// The PDF of a pane of cards: A4 portrait, margins of 15 mm, Liberation Serif embedded. Its
// title names the pane, the cards and the run's title; its metadata say what the footers say
// (the series, the options, the cards). progress receives the work done so far and the whole
// work, in steps of its own. Throws DocumentError when the document could not be painted.
class PdfFormat final : public DocumentFormat {
public:
    explicit PdfFormat(SheetSetup setup = {}) : m_setup(std::move(setup)) {}
    std::string render(std::span<const Card> cards, PaneKind pane,
                       const DocumentProgress& progress = {}) const override;

private:
    SheetSetup m_setup;
};

// The XMP packet of metadata, as QPdfWriter embeds it.
std::string XmpPacket(const SheetMetadata& metadata);

// Fonts and painting need a GUI application object: a program without a window gets one
// that draws offscreen, to keep while it paints (null where one exists already).
std::unique_ptr<QGuiApplication> PaintingApplication();

}  // namespace quad
