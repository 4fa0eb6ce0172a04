// The export's own texts, in one place.
#pragma once

#include "model/document_names.h"

namespace quad::export_texts {

inline constexpr const char* kWordMissing = "Microsoft Word не установлен!";
inline constexpr const char* kCardsTitle = "Сохранение карточек";
inline constexpr const char* kAnswersTitle = "Сохранение ответов";
inline constexpr const char* kSolutionsTitle = "Сохранение решений";
inline constexpr const char* kSolutionsStatus = "Идет преобразование и сохранение решений...";
inline constexpr const char* kCardsStatus = "Идет преобразование и сохранение карточек...";
inline constexpr const char* kAnswersStatus = "Идет преобразование и сохранение ответов...";
inline constexpr const char* kDone = "Готово!";
// The save dialog's filter: pairs of description and pattern; the PDF sheets and Word documents
// beside RTF.
inline constexpr const char* kDialogFilter =
    "Текст в формате RTF|*.rtf|PDF|*.pdf|Документ Word|*.docx|Все файлы|*.*";
inline constexpr const char* kDefaultSuffix = document_texts::kRtfSuffix;
inline constexpr const char* kPdfSuffix = document_texts::kPdfSuffix;
inline constexpr const char* kDocxSuffix = document_texts::kDocxSuffix;
// A file that could not be written: the file name and the system's reason follow.
inline constexpr const char* kSaveFailed = "Не удалось сохранить файл ";
// Any other failure of the document engine; its reason follows.
inline constexpr const char* kEngineFailed = "Не удалось подготовить документ: ";

}  // namespace quad::export_texts
