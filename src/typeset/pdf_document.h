// The laid-out sheets written as a PDF document by our own writer: the page contents straight
// from the layout, the faces embedded as subsets.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "typeset/line_box.h"
#include "typeset/sheets.h"

class QPagedPaintDevice;

namespace quad {

struct SheetMetadata;

// The document of layout, laid out by typesetter on device (whose page and resolution it
// takes), drawn as PaintSheets draws it on a painter. progress receives the number of pages
// written. nullopt when a face that draws the sheets is no TrueType face: such a document is
// left to Qt's writer.
std::optional<std::string> WriteSheetsPdf(const SheetLayout& layout, const SheetMetadata& metadata,
                                          const Typesetter& typesetter, const QPagedPaintDevice& device,
                                          const std::function<void(size_t)>& progress = {});

}  // namespace quad
