// The word processor's calls that type a pane's lines into its active document.
#include "export/word_typing.h"

#include "export/export_texts.h"
#include "export/notation_converter.h"
#include "export/word_export.h"

namespace quad {

void TypeCardsDocument(WordApplication& word, const std::vector<ReadCardLine>& lines, ExportUi& ui) {
    ui.setStatus(export_texts::kCardsStatus);
    ui.setProgress(0);
    ui.setProgressMaximum(static_cast<int64_t>(lines.size()));
    // No page breaks inside a card: every paragraph whole, each of its lines but the last kept
    // with the line after it.
    word.Selection().ParagraphFormat().setKeepTogether(true);
    const ReadCardLine end{.header = false, .pieces = {NotationPiece{}}};
    const auto lineAt = [&](size_t i) -> const ReadCardLine& { return i < lines.size() ? lines[i] : end; };
    // One pass more than there are lines: the last reads as an empty line.
    for (size_t i = 0; i <= lines.size(); ++i) {
        word.Selection().ParagraphFormat().setKeepWithNext(!IsBlank(lineAt(i)) && !IsBlank(lineAt(i + 1)));
        ConvertCardLine(word, lineAt(i));
        word.Selection().TypeText("\r");
        ui.setProgress(static_cast<int64_t>(i));
    }
}

void TypeAnswersDocument(WordApplication& word, const std::vector<ReadCardLine>& lines, ExportUi& ui) {
    word.Selection().Font().setBold(true);
    word.Selection().Font().setItalic(true);
    word.Selection().ParagraphFormat().setKeepTogether(true);
    AnswerLines answers(word);
    ui.setStatus(export_texts::kAnswersStatus);
    ui.setProgress(0);
    ui.setProgressMaximum(static_cast<int64_t>(lines.size()));
    const ReadCardLine end{.header = false, .pieces = {NotationPiece{}}};
    for (size_t i = 0; i <= lines.size(); ++i) {
        answers.step(i, i < lines.size() ? lines[i] : end);
        ui.setProgress(static_cast<int64_t>(i));
    }
}

void TypeSolutionsDocument(WordApplication& word, std::span<const solve::CardSolutions> solutions, ExportUi& ui) {
    const std::vector<solve::SolutionLine> lines = solve::SolutionDocumentLines(solutions);
    ui.setStatus(export_texts::kSolutionsStatus);
    ui.setProgress(0);
    ui.setProgressMaximum(static_cast<int64_t>(lines.size()));
    // Two columns, as the sheets of solutions have: their lines are short.
    word.ActiveDocument().setTextColumns(2);
    word.Selection().ParagraphFormat().setKeepTogether(true);
    const solve::SolutionLine end;
    const auto lineAt = [&](size_t i) -> const solve::SolutionLine& { return i < lines.size() ? lines[i] : end; };
    for (size_t i = 0; i <= lines.size(); ++i) {
        word.Selection().ParagraphFormat().setKeepWithNext(lineAt(i).header || (i > 0 && lineAt(i - 1).header) ||
                                                           (!lineAt(i).line.empty() && !lineAt(i + 1).line.empty()));
        ConvertSolutionLine(word, lineAt(i).line, lineAt(i).header);
        word.Selection().TypeText("\r");
        ui.setProgress(static_cast<int64_t>(i));
    }
}

}  // namespace quad
