// Sheets of cards or answers as a PDF document with its fonts embedded, saved safely.
#pragma once

#include <QGuiApplication>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "export/rtf_engine.h"
#include "export/word_export.h"
#include "typeset/sheets.h"

namespace quad {

// The PDF of a pane's lines: A4 portrait, margins of 15 mm, Liberation Serif embedded.
// progress receives the work done so far and the whole work, in steps of its own. Returns
// false and the reason in error when the document could not be painted.
bool RenderSheetsPdf(const std::vector<std::string>& paneLines, SheetKind kind, const std::string& title,
                     std::string& pdf, std::string& error,
                     const std::function<void(size_t, size_t)>& progress = {});

// Renders to memory, then writes the file through the safe writer: a reader sees the old
// file or the whole new one.
bool SaveSheetsPdf(const std::string& path, const std::vector<std::string>& paneLines, SheetKind kind,
                   const std::string& title, std::string& error,
                   const std::function<void(size_t, size_t)>& progress = {});

// The save button's writer of PDF sheets: the cards in frames, the answers in blocks. With
// held, a document whose target can take it is handed there, to go in place with its partner.
SheetsWriter PdfSheetsWriter(HeldDocuments* held = nullptr);

// Fonts and painting need a GUI application object: a program without a window gets one
// that draws offscreen, to keep while it paints (null where one exists already).
std::unique_ptr<QGuiApplication> PaintingApplication();

}  // namespace quad
