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
inline constexpr const char* kDownloadSolutionsRtf = "Скачать RTF (решения)";
inline constexpr const char* kDownloadSolutionsText = "Скачать текст решений";
inline constexpr const char* kDownloadCardsDocx = "Скачать DOCX (карточки)";
inline constexpr const char* kDownloadAnswersDocx = "Скачать DOCX (ответы)";
inline constexpr const char* kDownloadSolutionsDocx = "Скачать DOCX (решения)";
// While the solutions tab fills as it is scrolled.
inline constexpr const char* kMoreSolutions = "Решения следующих карточек появятся при прокрутке.";
inline constexpr const char* kWorking = "Идет формирование карточек...";
inline constexpr const char* kLoading = "Загрузка...";
inline constexpr const char* kNoWorker =
    "Браузер не дает запустить фоновую работу; карточки формируются на странице.";

// The page's help (titled as the window's), paragraph by paragraph: what it does, how a set is made again, what the
// notation of the files means, and that nothing leaves the computer. Each paragraph in
// parentheses: its lines are one text.
inline constexpr const char* kHelp[] = {
    ("Страница составляет карточки по квадратным уравнениям: в каждой карточке восемь уравнений, "
     "каждое составлено по заранее выбранному ответу, поэтому все ответы точные. Каждый ответ "
     "проверяется решением уравнения, и строка под кнопками сообщает «Ответы проверены: N из N»."),
    ("Выберите номера первой и последней карточки (от 1 до 9999), вид уравнений и вид корней и "
     "нажмите «Сформировать» или Enter. Вкладки показывают карточки, ответы и решения каждого "
     "уравнения по шагам, как в учебнике; всё это можно скачать текстом, документами RTF и "
     "документами Word (DOCX) с формулами, которые можно править. С отметкой «ответы полосками к "
     "карточкам» ответы в DOCX стоят в той же сетке, что и карточки, чтобы приложить их к каждой."),
    ("«Серия» повторяет набор: те же параметры и та же серия дают те же карточки здесь, в программе "
     "для компьютера и в командной строке. Пустая серия — новый набор при каждом нажатии. "
     "«Подпись» стоит в заголовке каждой карточки и ответа вместо даты и времени. В списке «Недавние "
     "наборы» — двадцать последних наборов: выберите любой, и он будет сделан снова точно таким же."),
    ("После формирования адрес страницы содержит все параметры набора; «Скопировать ссылку» копирует "
     "его, и кто откроет ссылку, получит те же карточки. Ссылка на страницу, открытую из файла, "
     "работает только там, где есть этот же файл: отправьте его вместе со ссылкой или опубликуйте "
     "страницу на сайте школы."),
    ("Запись в текстовых файлах: x^ — x в квадрате, 1/2 — дробь, 2 1/3 — смешанное число, KK(5) — "
     "корень из 5, ± — два корня с разными знаками. На странице и в документах RTF и DOCX они "
     "показаны формулами."),
    ("Всё делается на этом компьютере: страница ничего не отправляет в сеть и работает без "
     "интернета. Браузер запоминает только выбранные параметры, подпись и недавние наборы."),
};

}  // namespace quad::web_texts
