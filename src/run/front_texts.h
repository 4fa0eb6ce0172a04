// The texts the window and the web page share: the labels of the run's options, the titles of
// the panes, the statuses of a run. Defined once; each front adds its own beside them.
#pragma once

#include "model/document_names.h"
#include "model/kind_words.h"
#include "quadcards_version.h"

namespace quad::texts {

inline constexpr const char* kTitle = "Квадратные уравнения: карточки с ответами";
inline constexpr const char* kVersion = "Версия " QUADCARDS_VERSION;
inline constexpr const char* kParameters = "Параметры";
inline constexpr const char* kFirstNumber = "Начальный №:";
inline constexpr const char* kLastNumber = "Конечный №:";
inline constexpr const char* kCardCount = "Всего карточек:";
inline constexpr const char* kCardCountPrefix = "Всего карточек:  ";
inline constexpr const char* kSeriesField = "Серия:";
// %1 is what the request reader refused: the status of a run that was not made.
inline constexpr const char* kRunRefused = "Карточки не сформированы. %1.";
inline constexpr const char* kSeriesPlaceholder = "новая";
inline constexpr const char* kSeriesHint =
    "Номер серии повторяет набор карточек при тех же параметрах; пусто - новая серия при каждом запуске";
// %1 is the series number of the cards shown.
inline constexpr const char* kSeriesShown = "Серия %1";
// %1 is the series of the last set made: the empty field shows it in grey.
inline constexpr const char* kSeriesLast = "была %1";
inline constexpr const char* kRecentTitle = "Недавние наборы";
inline constexpr const char* kRecentHint = "Недавние наборы: любой из них можно сделать снова точно таким же";
inline constexpr const char* kRecentNone = "Наборов ещё не было";
// A recent set in the menu: %1 when it was made, %2..%3 its cards, %4 and %5 the kinds of
// equations and roots, %6 its series, %7 the stamp of its headers.
inline constexpr const char* kRecentItem = "%1 — № %2–%3: %4, %5; серия %6; %7";
inline constexpr const char* kRecentVaried = ", варьировать записи";
inline constexpr const char* kTitleField = "Подпись:";
inline constexpr const char* kTitlePlaceholder = "дата и время";
inline constexpr const char* kTitleHint =
    "Подпись стоит в заголовке каждой карточки и ответа вместо даты и времени; пусто - дата и время";
inline constexpr const char* kKeyStrips = "ответы полосками к карточкам";
inline constexpr const char* kKeyStripsHint =
    "Ответы печатаются в такой же сетке, как карточки, чтобы ответы каждой карточки можно было "
    "отрезать и приложить к ней";
inline constexpr const char* kEquationKinds = "Вид уравнений";
inline constexpr const char* kVary = kVaryPhrase;
inline constexpr const char* kRootKinds = "Вид корней";
inline constexpr const char* kCardsTitle = document_texts::kCardsName;
inline constexpr const char* kAnswersTitle = document_texts::kAnswersName;
// The tabs of the answers panel: the answers, and the worked solutions beside them.
inline constexpr const char* kAnswersTab = document_texts::kAnswersName;
inline constexpr const char* kSolutionsTab = document_texts::kSolutionsName;
inline constexpr const char* kGenerate = "&Сформировать";
// The help of either front.
inline constexpr const char* kHelpTitle = "Справка";
inline constexpr const char* kGenerateHint = "Сформировать примеры с ответами";
inline constexpr const char* kPrintCards = "Печать карточек";
inline constexpr const char* kChooseAction = "Выберите действие.";
inline constexpr const char* kChooseKinds = "Выберите виды уравнений и корней.";
inline constexpr const char* kReady = "Всё выбрано: нажмите «Сформировать».";
// A run whose key disagrees with the solutions: each disagreement on a line of its own follows.
inline constexpr const char* kKeyDisagrees =
    "Ответы не совпали с решениями уравнений; карточки этого запуска нельзя сохранить или напечатать.";

}  // namespace quad::texts
