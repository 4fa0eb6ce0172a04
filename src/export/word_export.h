// The save button's work: both panes into two documents through the word processor's model.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "export/word_model.h"
#include "gen/card_run.h"
#include "gen/kinds.h"
#include "gen/notation.h"

namespace quad {

// The option controls as they stand when saving is asked for.
struct ExportChoices {
    // The selected kind and roots buttons; none when no button of the group is selected.
    std::optional<EquationKind> equationKind;
    std::optional<RootKind> rootKind;
    // "варьировать записи" as ticked now, which may differ from the run's setting.
    bool vary = false;
    int64_t first = 1;
    int64_t last = 1;
};

// The choices of the run the cards were made with: the documents are named after them.
ExportChoices ChoicesOf(const RunOptions& run);

// "Зелк_" kind piece, roots piece, "_v" when varied, "_" first "-" last.
std::string FileStem(const ExportChoices& choices);
std::string ProposedCardsName(const std::string& stem);
std::string ProposedAnswersName(const std::string& stem);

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

// Writes one document of a pane's lines in a format of its own (the typeset PDF sheets):
// answers tells the answers pane from the cards pane. Shows its progress through ui, counted
// in lines as the conversion does; throws DocumentSaveError when the file cannot be written.
using SheetsWriter = std::function<void(bool answers, const std::vector<std::string>& lines,
                                        const std::string& fileName, ExportUi& ui)>;

// Whether a chosen file name asks for the PDF sheets (its extension is .pdf in any case).
bool IsPdfName(const std::string& fileName);

// Saves the cards and the answers as two documents, each through its own application object
// made by factory; a file chosen with the extension .pdf is written by pdf instead, when given.
// Cancelling a dialog skips that document. The first failure stops everything and is reported
// once: the application could not be created, a file could not be written (its name and the
// system's reason), or the engine failed otherwise. Returns true when nothing failed.
// commitSaved, when given, runs once both documents are done (or the second was cancelled) and
// before "Готово!": it puts held documents in place and throws DocumentSaveError when it cannot.
bool ExportCardsAndAnswers(const std::vector<std::string>& cardLines,
                           const std::vector<std::string>& answerLines, const ExportChoices& choices,
                           const WordFactory& factory, ExportUi& ui, const SheetsWriter& pdf = {},
                           const std::function<void()>& commitSaved = {});

// The same for the cards of a run, read in their lines as the panes show them.
bool ExportCardsAndAnswers(const std::vector<Card>& cards, const ExportChoices& choices,
                           const WordFactory& factory, ExportUi& ui, const SheetsWriter& pdf = {},
                           const std::function<void()>& commitSaved = {});

// The lines of a pane's text ("\n" ends a line; a last line without it counts too).
std::vector<std::string> PaneLines(const std::string& text);

}  // namespace quad
