// The save button's work: both panes into two documents through the word processor's model.
#include "export/word_export.h"

#include <algorithm>
#include <memory>

#include "export/export_texts.h"
#include "export/notation_converter.h"
#include "export/word_typing.h"
#include "notation/formula_pieces.h"
#include "solve/solution_text.h"

namespace quad {

namespace {

// The application could not be created at all.
struct NoApplication {};

// A document whose target cannot take it stops the save at once, naming the file.
void AddToBatch(FileBatch& batch, DocumentRole role, const std::string& fileName, std::string bytes) {
    FileError error;
    if (!batch.add(role, fileName, std::move(bytes), error)) {
        throw DocumentSaveError(fileName, error.reason);
    }
}

std::unique_ptr<WordApplication> StartWord(const WordFactory& factory, FileBatch& batch, DocumentRole role) {
    std::unique_ptr<WordApplication> word;
    try {
        const SavedDocument saved = [&batch, role](const std::string& fileName, std::string bytes) {
            AddToBatch(batch, role, fileName, std::move(bytes));
        };
        word = factory ? factory(kWordProgId, saved) : nullptr;
    } catch (const std::exception&) {
        throw NoApplication{};
    }
    if (!word) {
        throw NoApplication{};
    }
    word->Documents().Add();
    return word;
}

void SaveAndQuit(WordApplication& word, const std::string& fileName) {
    word.ActiveDocument().SaveAs(fileName);
    word.ActiveDocument().Close();
    word.Quit();
}

// Where the documents come from: the panes' lines and the cards' solutions for the word
// processor, and the cards themselves for another format. The solutions are offered only when
// they are given.
struct Panes {
    std::span<const Card> cards;
    const std::vector<ReadCardLine>& cardLines;
    const std::vector<ReadCardLine>& answerLines;
    const DocumentFormat* pdf = nullptr;
    const std::vector<solve::CardSolutions>* solutions = nullptr;

    // How many lines a pane's document has: its progress is counted in them.
    int64_t lineCount(PaneKind pane) const {
        switch (pane) {
        case PaneKind::Cards: return static_cast<int64_t>(cardLines.size());
        case PaneKind::Answers: return static_cast<int64_t>(answerLines.size());
        case PaneKind::Solutions: break;
        }
        return static_cast<int64_t>(solve::SolutionLineCount(*solutions));
    }
};

const char* StatusOf(PaneKind pane) {
    static constexpr const char* kStatuses[] = {export_texts::kCardsStatus, export_texts::kAnswersStatus,
                                                export_texts::kSolutionsStatus};
    return kStatuses[static_cast<size_t>(pane)];
}

const char* DialogTitleOf(PaneKind pane) {
    static constexpr const char* kTitles[] = {export_texts::kCardsTitle, export_texts::kAnswersTitle,
                                              export_texts::kSolutionsTitle};
    return kTitles[static_cast<size_t>(pane)];
}

// The document of a pane in the other format, with the progress counted in the pane's lines
// as the word processor's is.
void RenderOther(const Panes& panes, PaneKind pane, const std::string& fileName, ExportUi& ui,
                 FileBatch& batch) {
    const int64_t lines = panes.lineCount(pane);
    ui.setStatus(StatusOf(pane));
    ui.setProgress(0);
    ui.setProgressMaximum(lines);
    std::string bytes;
    try {
        bytes = panes.pdf->render(panes.cards, pane, [&](int64_t done, int64_t whole) {
            ui.setProgress(whole == 0 ? lines : lines * done / whole);
        });
    } catch (const DocumentError& e) {
        throw DocumentSaveError(fileName, e.what());
    }
    AddToBatch(batch, DocumentRoleOf(pane), fileName, std::move(bytes));
    ui.setProgress(lines);
}

void TypeDocument(WordApplication& word, PaneKind pane, const Panes& panes, ExportUi& ui) {
    switch (pane) {
    case PaneKind::Cards: TypeCardsDocument(word, panes.cardLines, ui); return;
    case PaneKind::Answers: TypeAnswersDocument(word, panes.answerLines, ui); return;
    case PaneKind::Solutions: TypeSolutionsDocument(word, *panes.solutions, ui); return;
    }
}

bool Export(const Panes& panes, const RunOptions& run, const WordFactory& factory, ExportUi& ui,
            FileBatch& batch) {
    const std::string stem = FileStem(run);
    std::vector<PaneKind> order = {PaneKind::Cards, PaneKind::Answers};
    if (panes.solutions != nullptr) {
        order.push_back(PaneKind::Solutions);
    }
    // Every instance lives until the export returns, saved or not.
    std::vector<std::unique_ptr<WordApplication>> words;
    try {
        bool answersChosen = false;
        for (const PaneKind pane : order) {
            words.push_back(StartWord(factory, batch, DocumentRoleOf(pane)));
            WordApplication& word = *words.back();
            std::string fileName;
            // A cancelled dialog skips its document only.
            if (!ui.chooseFile(DialogTitleOf(pane), ProposedName(stem, pane), fileName)) {
                continue;
            }
            answersChosen = answersChosen || pane == PaneKind::Answers;
            if (panes.pdf != nullptr && IsPdfName(fileName)) {
                RenderOther(panes, pane, fileName, ui, batch);
            } else {
                TypeDocument(word, pane, panes, ui);
                SaveAndQuit(word, fileName);
            }
        }
        FileError error;
        if (!batch.commit(error)) {
            throw DocumentSaveError(error.path, error.reason);
        }
        if (answersChosen) {
            ui.setStatus(export_texts::kDone);
        }
        return true;
    } catch (const NoApplication&) {
        ui.showError(export_texts::kWordMissing);
    } catch (const DocumentSaveError& e) {
        // A file name may hold any character; the message stays one line.
        ui.showError(export_texts::kSaveFailed + OneLine(e.file()) + ": " + e.reason());
    } catch (const std::exception& e) {
        ui.showError(export_texts::kEngineFailed + std::string(e.what()));
    }
    return false;
}

}  // namespace

DocumentRole DocumentRoleOf(PaneKind pane) {
    static constexpr DocumentRole kRoles[] = {DocumentRole::Cards, DocumentRole::Answers, DocumentRole::Solutions};
    return kRoles[static_cast<size_t>(pane)];
}

std::vector<ReadCardLine> PaneDocumentLines(std::span<const Card> cards, PaneKind pane) {
    std::vector<ReadCardLine> lines;
    lines.reserve(cards.size() * (pane == PaneKind::Cards ? kCardLines + 2 : 3));
    for (const Card& card : cards) {
        for (ReadCardLine& line : pane == PaneKind::Cards ? CardDocumentLines(card) : AnswerDocumentLines(card)) {
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

bool ExportCardsAndAnswers(std::span<const Card> cards, const RunOptions& run, const WordFactory& factory,
                           ExportUi& ui, FileBatch& batch, const DocumentFormat* pdf) {
    const std::vector<ReadCardLine> cardLines = PaneDocumentLines(cards, PaneKind::Cards);
    const std::vector<ReadCardLine> answerLines = PaneDocumentLines(cards, PaneKind::Answers);
    return Export(Panes{cards, cardLines, answerLines, pdf}, run, factory, ui, batch);
}

bool ExportDocuments(std::span<const Card> cards, const RunOptions& run, const WordFactory& factory, ExportUi& ui,
                     FileBatch& batch, const DocumentFormat* pdf) {
    const std::vector<ReadCardLine> cardLines = PaneDocumentLines(cards, PaneKind::Cards);
    const std::vector<ReadCardLine> answerLines = PaneDocumentLines(cards, PaneKind::Answers);
    const std::vector<solve::CardSolutions> solutions = solve::SolveCards(cards);
    return Export(Panes{cards, cardLines, answerLines, pdf, &solutions}, run, factory, ui, batch);
}

bool ExportPaneLines(const std::vector<ReadCardLine>& cardLines, const std::vector<ReadCardLine>& answerLines,
                     const RunOptions& run, const WordFactory& factory, ExportUi& ui, FileBatch& batch) {
    return Export(Panes{{}, cardLines, answerLines, nullptr}, run, factory, ui, batch);
}

bool IsPdfName(const std::string& fileName) {
    if (fileName.size() < 4) {
        return false;
    }
    std::string suffix = fileName.substr(fileName.size() - 4);
    std::transform(suffix.begin(), suffix.end(), suffix.begin(),
                   [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; });
    return suffix == ".pdf";
}

}  // namespace quad
