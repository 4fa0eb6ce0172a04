// The web page's own texts, defined once; the labels it shares with the window are the fronts'
// texts.
#pragma once

namespace quad::web_texts {

// What is wrong with a link itself; the fields' own problems are the request reader's.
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
