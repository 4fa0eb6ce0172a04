// The PDF typesetter as the command line reaches it: a module of its own, loaded only when a
// PDF is asked for, so that a run of texts never loads Qt.
#pragma once

#include <memory>

#include "model/document_format.h"
#include "model/sheet_setup.h"

namespace quad {

// What makes the PDF format of a run: the module's entry, or the typesetter linked in.
using PdfFormatMaker = std::unique_ptr<DocumentFormat> (*)(const SheetSetup& setup);

// What the module exports under kPdfModuleEntry: a new format for the caller to own (a plain
// pointer, as a C name returns).
using PdfModuleEntry = DocumentFormat* (*)(const SheetSetup& setup);
inline constexpr const char* kPdfModuleEntry = "quadcards_pdf_format";

// The PDF format of a run. The module is loaded on the first call, from a fixed place beside
// the program itself (the package's folder of libraries, else the program's own folder as in the
// build tree); throws DocumentError when it cannot be loaded.
std::unique_ptr<DocumentFormat> MakePdfFormat(const SheetSetup& setup);

// A program that links the typesetter itself makes its PDFs with maker instead of the module.
void UsePdfFormatMaker(PdfFormatMaker maker);

}  // namespace quad
