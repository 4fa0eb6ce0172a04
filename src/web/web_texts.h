// The web page's own texts, defined once; the labels it shares with the window come from the
// window's texts.
#pragma once

namespace quad::web_texts {

// A field's label (the window's, without its colon) and the problem follow one another.
inline constexpr const char* kCardRange = "нужно целое число от 1 до 9999";
inline constexpr const char* kUnknownKind = "неизвестный вид";
inline constexpr const char* kVaryWords = "нужно 1 (да) или 0 (нет)";
inline constexpr const char* kSeriesDigits = "нужно целое неотрицательное число (не больше 20 цифр) или пусто";
inline constexpr const char* kStampField = "Отметка времени";
inline constexpr const char* kLinkField = "Ссылка";
inline constexpr const char* kUnknownParameter = "неизвестный параметр";
inline constexpr const char* kTwiceParameter = "параметр указан дважды";
inline constexpr const char* kBadEscape = "неверная запись символа";
inline constexpr const char* kBadEncoding = "текст не в кодировке UTF-8";
inline constexpr const char* kInsteadOf = "а не";

// The page's controls beyond the window's.
inline constexpr const char* kCopyLink = "Скопировать ссылку";
inline constexpr const char* kLinkCopied = "Ссылка скопирована.";
inline constexpr const char* kPrintAnswers = "Печать ответов";
inline constexpr const char* kDownloadCardsRtf = "Скачать RTF (карточки)";
inline constexpr const char* kDownloadAnswersRtf = "Скачать RTF (ответы)";
inline constexpr const char* kDownloadCardsText = "Скачать текст карточек";
inline constexpr const char* kDownloadAnswersText = "Скачать текст ответов";
inline constexpr const char* kWorking = "Идет формирование карточек...";
inline constexpr const char* kLoading = "Загрузка...";
inline constexpr const char* kNoWorker =
    "Браузер не дает запустить фоновую работу; карточки формируются на странице.";

}  // namespace quad::web_texts
