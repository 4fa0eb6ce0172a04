// Our document engine behind the word processor's model, and the RTF documents of cards.
#pragma once

#include <memory>
#include <string>

#include "model/document_format.h"
#include "export/word_model.h"

namespace quad {

// An application object whose documents are RtfDocuments; SaveAs hands the document's bytes
// to saved under the name it was given.
std::unique_ptr<WordApplication> MakeRtfWordApplication(SavedDocument saved);

// Makes MakeRtfWordApplication for the ProgID "Word.Application" and refuses any other.
WordFactory RtfWordFactory();

// The cards or the answers as the RTF document that the save makes of them, through the same
// calls of the word processor's model.
class RtfFormat final : public DocumentFormat {
public:
    std::string render(std::span<const Card> cards, PaneKind pane,
                       const DocumentProgress& progress = {}) const override;
};

}  // namespace quad
