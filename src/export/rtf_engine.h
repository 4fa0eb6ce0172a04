// Our document engine behind the word processor's model: documents saved as RTF.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "export/atomic_file.h"
#include "export/word_model.h"

namespace quad {

// Documents saved but not yet in place: SaveAs hands them here when the documents of one save
// are to appear together.
class HeldDocuments {
public:
    void hold(const std::string& path, std::string bytes);
    // The order they go in place: the last saved first, so that the first saved (the cards)
    // appears last and new cards never stand without their answers.
    std::vector<FileContent> inPlaceOrder() const;
    // Puts them in place together and forgets them; throws DocumentSaveError naming the file
    // that failed, in which case none of them changed, except as FileWriter says.
    void commit();

private:
    std::vector<FileContent> m_held;
};

// An application object whose documents are RtfDocuments; SaveAs writes the file through the
// file writer (or hands it to held) and throws DocumentSaveError naming the file and the reason.
std::unique_ptr<WordApplication> MakeRtfWordApplication(HeldDocuments* held = nullptr);

// Makes MakeRtfWordApplication for the ProgID "Word.Application" and refuses any other.
WordFactory RtfWordFactory();
// The same, with documents held in held instead of written at once.
WordFactory RtfWordFactory(HeldDocuments& held);

}  // namespace quad
