// What a run's documents are called: their titles and the names proposed for their files.
#pragma once

#include <string>

#include "model/card.h"
#include "model/document_format.h"

namespace quad {

namespace document_texts {

// The names of the three panes and their documents, as the window and a PDF reader show them.
inline constexpr const char* kCardsName = "Карточки";
inline constexpr const char* kAnswersName = "Ответы";
inline constexpr const char* kSolutionsName = "Решения";
// What ends the proposed name of each document.
inline constexpr const char* kCardsSuffix = "_карточки";
inline constexpr const char* kAnswersSuffix = "_ответы";
inline constexpr const char* kSolutionsSuffix = "_решения";
// The extensions of the documents' files.
inline constexpr const char* kRtfSuffix = "rtf";
inline constexpr const char* kPdfSuffix = "pdf";
inline constexpr const char* kDocxSuffix = "docx";

}  // namespace document_texts

// "Зелк_" kind piece, roots piece, "_v" when varied, "_" first "-" last: the options the cards
// were made with.
std::string FileStem(const RunOptions& run);
std::string ProposedName(const std::string& stem, PaneKind pane);
// "Карточки", "Ответы", "Решения": a document's title.
const char* DocumentName(PaneKind pane);

}  // namespace quad
