// The save button's work: the cards and their answers as two documents, through the word
// processor's model or another document format, handed to the run's file batch.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "model/document_format.h"
#include "model/document_names.h"
#include "export/word_model.h"
#include "notation/notation.h"
#include "notation/notation_read.h"
#include "io/file_batch.h"

namespace quad {

// Where a pane's document stands in the order in which a run's files go in place.
DocumentRole DocumentRoleOf(PaneKind pane);

// What the export needs from the window: the save dialog, the status text, the progress bar
// and the error message box.
class ExportUi {
public:
    virtual ~ExportUi() = default;
    // Shows the save dialog with this title and proposed name; false when the user cancels.
    virtual bool chooseFile(const std::string& title, const std::string& proposedName,
                            std::string& chosen) = 0;
    virtual void setStatus(const std::string& text) = 0;
    virtual void setProgress(int64_t value) = 0;
    virtual void setProgressMaximum(int64_t maximum) = 0;
    virtual void showError(const std::string& message) = 0;
};

// Whether a chosen file name ends with "." and suffix, in any case: .pdf asks for the PDF sheets.
bool HasExtension(const std::string& fileName, const std::string& suffix);

// The documents that a chosen file's extension asks for instead of the word processor's: the
// PDF sheets (.pdf) and the Word document (.docx), each where given.
struct OtherFormats {
    const DocumentFormat* pdf = nullptr;
    const DocumentFormat* docx = nullptr;

    // The format a file name asks for, or null for the word processor's.
    const DocumentFormat* of(const std::string& fileName) const;
};

// The lines of the cards' or the answers' document, as the panes show them: for the cards, each
// card's header, its eight numbered equations and an empty line; for the answers, each card's
// header, its answer line and an empty line. The solutions go as values (solve::SolveCards).
std::vector<ReadCardLine> PaneDocumentLines(std::span<const Card> cards, PaneKind pane);

// Saves the cards and the answers as two documents, each through its own application object
// made by factory; a file chosen with the extension .pdf or .docx is made by that format of
// others instead, when given.
// Cancelling a dialog skips that document. Every document goes to batch, which puts them in
// place together once both are done and before "Готово!". The first failure stops everything
// and is reported once: the application could not be created, a file could not be written
// (its name and the system's reason), or the engine failed otherwise. True when nothing failed.
bool ExportCardsAndAnswers(std::span<const Card> cards, const RunOptions& run, const WordFactory& factory,
                           ExportUi& ui, FileBatch& batch, const OtherFormats& others = {});

// The same with a third document after the answers, the worked solutions, skippable like the
// other two; "Готово!" once the answers are saved.
bool ExportDocuments(std::span<const Card> cards, const RunOptions& run, const WordFactory& factory, ExportUi& ui,
                     FileBatch& batch, const OtherFormats& others = {});

// The same over the two panes' lines, without other formats: the word processor's calls for a
// document are those of its lines.
bool ExportPaneLines(const std::vector<ReadCardLine>& cardLines, const std::vector<ReadCardLine>& answerLines,
                     const RunOptions& run, const WordFactory& factory, ExportUi& ui, FileBatch& batch);

}  // namespace quad
