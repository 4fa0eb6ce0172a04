// The PDF typesetter's module: its one entry makes the typesetter's format for a run.
#include <type_traits>

#include "cli/pdf_module.h"
#include "typeset/pdf_sheets.h"

extern "C" __attribute__((visibility("default"))) quad::DocumentFormat* quadcards_pdf_format(
    const quad::SheetSetup& setup) {
    return new quad::PdfFormat(setup);
}

// The entry has the type the command line calls it by.
static_assert(std::is_same_v<decltype(&quadcards_pdf_format), quad::PdfModuleEntry>);
