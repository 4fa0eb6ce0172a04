// The save button's work: both panes into two documents through the word processor's model.
#include "export/word_export.h"

#include <algorithm>
#include <memory>
#include <optional>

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

// How many lines a card gives the word processor's document of a pane: its header, its
// equations and an empty line; or its header, its answer line and an empty line.
constexpr int64_t DocumentLinesPerCard(PaneKind pane) { return pane == PaneKind::Cards ? kCardLines + 2 : 3; }

// Where the documents come from: the panes' lines and the cards' solutions for the word
// processor, and the cards themselves for another format. The lines are given (the panes read
// back) or made from the cards, and the cards solved, only when the word processor first needs
// them: a save in other formats alone makes neither. The solutions are offered only when asked.
class Panes {
public:
    Panes(std::span<const Card> shown, OtherFormats formats, bool solutions)
        : cards(shown), others(formats), withSolutions(solutions) {}
    Panes(const std::vector<ReadCardLine>& cardLines, const std::vector<ReadCardLine>& answerLines)
        : m_givenCards(&cardLines), m_givenAnswers(&answerLines) {}

    std::span<const Card> cards;
    OtherFormats others;
    bool withSolutions = false;

    const std::vector<ReadCardLine>& cardLines() const {
        return m_givenCards != nullptr ? *m_givenCards : Made(m_cardLines, PaneKind::Cards);
    }
    const std::vector<ReadCardLine>& answerLines() const {
        return m_givenAnswers != nullptr ? *m_givenAnswers : Made(m_answerLines, PaneKind::Answers);
    }
    const std::vector<solve::CardSolutions>& solutions() const {
        if (!m_solutions) {
            m_solutions = solve::SolveCards(cards);
        }
        return *m_solutions;
    }

    // How many lines a pane's document has: its progress is counted in them.
    int64_t lineCount(PaneKind pane) const {
        const auto count = static_cast<int64_t>(cards.size());
        switch (pane) {
        case PaneKind::Cards:
            return m_givenCards != nullptr ? static_cast<int64_t>(m_givenCards->size())
                                           : count * DocumentLinesPerCard(pane);
        case PaneKind::Answers:
            return m_givenAnswers != nullptr ? static_cast<int64_t>(m_givenAnswers->size())
                                             : count * DocumentLinesPerCard(pane);
        case PaneKind::Solutions: break;
        }
        return static_cast<int64_t>(solve::SolutionLineCount(solutions()));
    }

private:
    const std::vector<ReadCardLine>& Made(std::optional<std::vector<ReadCardLine>>& lines, PaneKind pane) const {
        if (!lines) {
            lines = PaneDocumentLines(cards, pane);
        }
        return *lines;
    }

    const std::vector<ReadCardLine>* m_givenCards = nullptr;
    const std::vector<ReadCardLine>* m_givenAnswers = nullptr;
    mutable std::optional<std::vector<ReadCardLine>> m_cardLines;
    mutable std::optional<std::vector<ReadCardLine>> m_answerLines;
    mutable std::optional<std::vector<solve::CardSolutions>> m_solutions;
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

// The document of a pane in another format, with the progress counted in the pane's lines as
// the word processor's is; the solutions' in cards, which the format solves as it sets them.
void RenderOther(const Panes& panes, const DocumentFormat& format, PaneKind pane, const std::string& fileName,
                 ExportUi& ui, FileBatch& batch) {
    const int64_t lines =
        pane == PaneKind::Solutions ? static_cast<int64_t>(panes.cards.size()) : panes.lineCount(pane);
    ui.setStatus(StatusOf(pane));
    ui.setProgress(0);
    ui.setProgressMaximum(lines);
    std::string bytes;
    try {
        bytes = format.render(panes.cards, pane, [&](int64_t done, int64_t whole) {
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
    case PaneKind::Cards: TypeCardsDocument(word, panes.cardLines(), ui); return;
    case PaneKind::Answers: TypeAnswersDocument(word, panes.answerLines(), ui); return;
    case PaneKind::Solutions: TypeSolutionsDocument(word, panes.solutions(), ui); return;
    }
}

bool Export(const Panes& panes, const RunOptions& run, const WordFactory& factory, ExportUi& ui,
            FileBatch& batch) {
    const std::string stem = FileStem(run);
    std::vector<PaneKind> order = {PaneKind::Cards, PaneKind::Answers};
    if (panes.withSolutions) {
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
            if (const DocumentFormat* other = panes.others.of(fileName)) {
                RenderOther(panes, *other, pane, fileName, ui, batch);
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
    lines.reserve(cards.size() * static_cast<size_t>(DocumentLinesPerCard(pane)));
    for (const Card& card : cards) {
        for (ReadCardLine& line : pane == PaneKind::Cards ? CardDocumentLines(card) : AnswerDocumentLines(card)) {
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

bool ExportCardsAndAnswers(std::span<const Card> cards, const RunOptions& run, const WordFactory& factory,
                           ExportUi& ui, FileBatch& batch, const OtherFormats& others) {
    return Export(Panes(cards, others, false), run, factory, ui, batch);
}

bool ExportDocuments(std::span<const Card> cards, const RunOptions& run, const WordFactory& factory, ExportUi& ui,
                     FileBatch& batch, const OtherFormats& others) {
    return Export(Panes(cards, others, true), run, factory, ui, batch);
}

bool ExportPaneLines(const std::vector<ReadCardLine>& cardLines, const std::vector<ReadCardLine>& answerLines,
                     const RunOptions& run, const WordFactory& factory, ExportUi& ui, FileBatch& batch) {
    return Export(Panes(cardLines, answerLines), run, factory, ui, batch);
}

bool HasExtension(const std::string& fileName, const std::string& suffix) {
    if (fileName.size() < suffix.size() + 1 || fileName[fileName.size() - suffix.size() - 1] != '.') {
        return false;
    }
    return std::equal(suffix.begin(), suffix.end(), fileName.end() - static_cast<std::ptrdiff_t>(suffix.size()),
                      [](char want, char c) {
                          return want == (c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c);
                      });
}

const DocumentFormat* OtherFormats::of(const std::string& fileName) const {
    if (pdf != nullptr && HasExtension(fileName, export_texts::kPdfSuffix)) {
        return pdf;
    }
    if (docx != nullptr && HasExtension(fileName, export_texts::kDocxSuffix)) {
        return docx;
    }
    return nullptr;
}

}  // namespace quad
