// Linked into a program that has the typesetter (the tests of the tool): its PDFs are made in
// process, where no module lies beside the program.
#include "cli/pdf_module.h"
#include "typeset/pdf_sheets.h"

namespace {

std::unique_ptr<quad::DocumentFormat> InProcessPdfFormat(const quad::SheetSetup& setup) {
    return std::make_unique<quad::PdfFormat>(setup);
}

// Before main: an object file linked whole, so that every program that links it makes its PDFs
// in process.
[[maybe_unused]] const bool g_inProcess = [] {
    quad::UsePdfFormatMaker(InProcessPdfFormat);
    return true;
}();

}  // namespace
