// The texts of the sheets and of the documents laid out like them, in one place.
#pragma once

namespace quad::sheet_texts {

// The heading of every page of answers.
inline constexpr const char* kAnswersHeading = "Ответы";
inline constexpr const char* kSeries = "серия";
// After "Вариант N" atop a column where a card's worked solutions go on.
inline constexpr const char* kContinued = "(продолжение)";
inline constexpr const char* kCardRange = "карточки";
inline constexpr const char* kRangeDash = "–";
inline constexpr const char* kFactSeparator = " · ";
inline constexpr const char* kPage = "стр.";
inline constexpr const char* kPageOf = "из";
inline constexpr const char* kCreator = "quadcards";

}  // namespace quad::sheet_texts
