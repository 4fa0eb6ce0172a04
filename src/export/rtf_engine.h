// Our document engine behind the word processor's model: documents saved as RTF.
#pragma once

#include <memory>

#include "export/word_model.h"

namespace quad {

// An application object whose documents are RtfDocuments; SaveAs writes the file atomically
// and throws DocumentSaveError naming the file and the system's reason.
std::unique_ptr<WordApplication> MakeRtfWordApplication();

// Makes MakeRtfWordApplication for the ProgID "Word.Application" and refuses any other.
WordFactory RtfWordFactory();

}  // namespace quad
