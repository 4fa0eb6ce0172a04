// The save button's work: both panes into two documents through the word processor's model.
#include "export/word_export.h"

#include <algorithm>
#include <memory>

#include "export/atomic_file.h"
#include "export/export_texts.h"
#include "export/notation_converter.h"

namespace quad {

namespace {

// The application could not be created at all.
struct NoApplication {};

std::unique_ptr<WordApplication> StartWord(const WordFactory& factory) {
    std::unique_ptr<WordApplication> word;
    try {
        word = factory ? factory(kWordProgId) : nullptr;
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

}  // namespace

ExportChoices ChoicesOf(const RunOptions& run) {
    return ExportChoices{run.equationKind, run.rootKind, run.varyOrder, run.first, run.last};
}

std::string FileStem(const ExportChoices& c) {
    std::string stem = "Зелк_";
    // In the order of the enumerations.
    static constexpr const char* kKindPieces[] = {"НеПолн_", "Полные_", "Привед_", "ВсеВиды_"};
    static constexpr const char* kRootPieces[] = {"цел", "рац", "вещ"};
    if (c.equationKind) {
        stem += kKindPieces[static_cast<size_t>(*c.equationKind)];
    }
    if (c.rootKind) {
        stem += kRootPieces[static_cast<size_t>(*c.rootKind)];
    }
    if (c.vary) {
        stem += "_v";
    }
    stem += "_" + std::to_string(c.first) + "-" + std::to_string(c.last);
    return stem;
}

std::string ProposedCardsName(const std::string& stem) { return stem + export_texts::kCardsSuffix; }

std::string ProposedAnswersName(const std::string& stem) { return stem + export_texts::kAnswersSuffix; }

bool ExportCardsAndAnswers(const std::vector<std::string>& cardLines,
                           const std::vector<std::string>& answerLines, const ExportChoices& choices,
                           const WordFactory& factory, ExportUi& ui, const SheetsWriter& pdf,
                           const std::function<void()>& commitSaved) {
    const std::string stem = FileStem(choices);
    // Both instances live until the export returns, saved or not, as the automation
    // references of the original did.
    std::unique_ptr<WordApplication> cardsWord;
    std::unique_ptr<WordApplication> answersWord;
    try {
        cardsWord = StartWord(factory);
        std::string fileName;
        const bool cardsChosen = ui.chooseFile(export_texts::kCardsTitle, ProposedCardsName(stem), fileName);
        if (cardsChosen && pdf && IsPdfName(fileName)) {
            ui.setStatus(export_texts::kCardsStatus);
            ui.setProgress(0);
            ui.setProgressMaximum(static_cast<int64_t>(cardLines.size()));
            pdf(false, cardLines, fileName, ui);
        } else if (cardsChosen) {
            ui.setStatus(export_texts::kCardsStatus);
            const auto count = static_cast<int64_t>(cardLines.size());
            ui.setProgress(0);
            ui.setProgressMaximum(count);
            // No page breaks inside a card: every paragraph whole, each of its lines but the
            // last kept with the line after it.
            cardsWord->Selection().ParagraphFormat().setKeepTogether(true);
            const auto lineAt = [&](size_t i) { return i < cardLines.size() ? cardLines[i] : std::string(); };
            // One pass more than there are lines: the last reads as an empty line.
            for (size_t i = 0; i <= cardLines.size(); ++i) {
                cardsWord->Selection().ParagraphFormat().setKeepWithNext(!lineAt(i).empty() &&
                                                                         !lineAt(i + 1).empty());
                ConvertCardLine(*cardsWord, lineAt(i));
                cardsWord->Selection().TypeText("\r");
                ui.setProgress(static_cast<int64_t>(i));
            }
            SaveAndQuit(*cardsWord, fileName);
        }

        answersWord = StartWord(factory);
        if (!ui.chooseFile(export_texts::kAnswersTitle, ProposedAnswersName(stem), fileName)) {
            if (commitSaved) {
                commitSaved();
            }
            return true;
        }
        if (pdf && IsPdfName(fileName)) {
            ui.setStatus(export_texts::kAnswersStatus);
            ui.setProgress(0);
            ui.setProgressMaximum(static_cast<int64_t>(answerLines.size()));
            pdf(true, answerLines, fileName, ui);
            if (commitSaved) {
                commitSaved();
            }
            ui.setStatus(export_texts::kDone);
            return true;
        }
        answersWord->Selection().Font().setBold(true);
        answersWord->Selection().Font().setItalic(true);
        answersWord->Selection().ParagraphFormat().setKeepTogether(true);
        AnswerLines answers(*answersWord);
        ui.setStatus(export_texts::kAnswersStatus);
        ui.setProgress(0);
        ui.setProgressMaximum(static_cast<int64_t>(answerLines.size()));
        for (size_t i = 0; i <= answerLines.size(); ++i) {
            answers.step(i, i < answerLines.size() ? answerLines[i] : std::string());
            ui.setProgress(static_cast<int64_t>(i));
        }
        SaveAndQuit(*answersWord, fileName);
        if (commitSaved) {
            commitSaved();
        }
        ui.setStatus(export_texts::kDone);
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

bool ExportCardsAndAnswers(const std::vector<Card>& cards, const ExportChoices& choices,
                           const WordFactory& factory, ExportUi& ui, const SheetsWriter& pdf,
                           const std::function<void()>& commitSaved) {
    std::vector<std::string> cardLines;
    std::vector<std::string> answerLines;
    cardLines.reserve(cards.size() * (kCardLines + 2));
    answerLines.reserve(cards.size() * 3);
    for (const Card& card : cards) {
        for (std::string& line : CardPaneLines(card)) {
            cardLines.push_back(std::move(line));
        }
        for (std::string& line : AnswerPaneLines(card)) {
            answerLines.push_back(std::move(line));
        }
    }
    return ExportCardsAndAnswers(cardLines, answerLines, choices, factory, ui, pdf, commitSaved);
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

std::vector<std::string> PaneLines(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (start < text.size()) {
        const size_t end = text.find('\n', start);
        if (end == std::string::npos) {
            lines.push_back(text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return lines;
}

}  // namespace quad
