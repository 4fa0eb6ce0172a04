// The window's own texts, defined once; those it shares with the web page are the fronts' texts.
#pragma once

#include "export/export_texts.h"
#include "run/front_texts.h"
#include "quadcards_version.h"

namespace quad::texts {

inline constexpr const char* kCaption = "Квадратные уравнения: карточки с ответами " QUADCARDS_VERSION;
inline constexpr const char* kTitleLine1 = "Квадратные уравнения:";
inline constexpr const char* kTitleLine2 = "карточки с ответами";
inline constexpr const char* kPurpose = "Программа для учителей математики";
inline constexpr const char* kCreditMark = "©";
inline constexpr const char* kCredit = "Квадратные уравнения, 2026";
inline constexpr const char* kCreditLine = "© Квадратные уравнения, 2026";
inline constexpr const char* kContactLine = "quadcards";

// %1 is the series of the last set made: the empty field shows it in grey.
inline constexpr const char* kSeriesLast = "была %1";
inline constexpr const char* kRecentTitle = "Недавние наборы";
inline constexpr const char* kRecentHint = "Недавние наборы: любой из них можно сделать снова точно таким же";
inline constexpr const char* kRecentNone = "Наборов ещё не было";
// A recent set in the menu: %1 when it was made, %2..%3 its cards, %4 and %5 the kinds of
// equations and roots, %6 its series, %7 the stamp of its headers.
inline constexpr const char* kRecentItem = "%1 — № %2–%3: %4, %5; серия %6; %7";
inline constexpr const char* kRecentVaried = ", варьировать записи";
inline constexpr const char* kDescriptionTitle = "Описание";
inline constexpr const char* kSaveHint = "Сохранить карточки и ответы";
inline constexpr const char* kPrintHint = "Печать";
inline constexpr const char* kSaveButton = "Сохранить";
inline constexpr const char* kPreviewButton = "Просмотр";
inline constexpr const char* kPreviewHint = "Просмотр листов карточек и ответов перед печатью";
inline constexpr const char* kPreviewKeys = "Ctrl+Shift+P";
inline constexpr const char* kPreviewTitle = "Просмотр листов";
inline constexpr const char* kPrintButton = "Печать";
inline constexpr const char* kPrintSolutions = "Печать решений";
inline constexpr const char* kAbout = "О программе";
inline constexpr const char* kAboutClose = "Х";  // Cyrillic Kha: the button is a cross drawn as a letter

inline constexpr const char* kProgressFormat = "%p%";
inline constexpr const char* kProgressHint = "Ход работы";
// %1 is what is wrong with a field: the run that did not happen says why.
inline constexpr const char* kRunRefused = "Карточки не сформированы. %1.";
inline constexpr const char* kSaveCancelled = "Сохранение отменено.";
// %1 is the file names written, joined by kNamesJoiner.
inline constexpr const char* kSaved = "Сохранено: %1";
inline constexpr const char* kAnswersNotSaved = "Сохранено: %1; ответы не сохранены.";
inline constexpr const char* kCardsNotSaved = "Сохранено: %1; карточки не сохранены.";
inline constexpr const char* kCardsAndAnswersNotSaved = "Сохранено: %1; карточки и ответы не сохранены.";
inline constexpr const char* kNamesJoiner = ", ";
// %1 is the file names the printer wrote.
inline constexpr const char* kPrintedToFiles = "Напечатано в файлы: %1";
inline constexpr const char* kPrintedCards = "Карточки отправлены на печать.";
inline constexpr const char* kPrintedBoth = "Карточки и ответы отправлены на печать.";
inline constexpr const char* kPrintedSolutions = "Решения отправлены на печать.";
inline constexpr const char* kPrintCancelled = "Печать отменена.";
inline constexpr const char* kPrintFailedStatus = "Печать не удалась.";
inline constexpr const char* kSaveFailedStatus = "Сохранение не удалось.";

inline constexpr const char* kDescription[] = {
    "Все карточки однотипны.",
    "Каждый вариант состоит из 8 уравнений различной трудности с учетом практически всех частных "
    "случаев,",
    "встречающихся в уравнениях выбранного типа.",
    "Предусмотрено последовательное чередование менее существенных особенностей от варианта к "
    "варианту.",
    "Организован отбор уравнений по их виду (неполные, полные и приведенные)",
    "и по виду корней (целые, рациональные и вещественные).",
    "Возможен вывод уравнений с измененным порядком их членов.",
    "Все уравнения формируются АВТОМАТИЧЕСКИ по собственным подпрограммам из случайных чисел",
    "и включаются в вариант в произвольном порядке.",
    "Все карточки, а также ВСЕ ОТВЕТЫ ВСЕХ ВАРИАНТОВ после просмотра",
    "можно сохранить в двух файлах Microsoft Word для последующей печати.",
    "ВНИМАНИЕ!",
    "Для просмотра уравнения и ответы выводятся в упрощенной (строчной) форме,",
    "где квадратные корни имеют вид: КК(подкоренное выражение).",
    "Преобразование всех уравнений и ответов к обычному виду производится АВТОМАТИЧЕСКИ при их "
    "сохранении.",
};

// What the window's program says on the terminal.
inline constexpr const char* kWindowUsage =
    "Использование: quadcards [--help] [--version]\n"
    "\n"
    "Окно программы «" "Квадратные уравнения: карточки с ответами" "»: карточки квадратных уравнений\n"
    "с ответами, их просмотр, сохранение и печать.\n"
    "  --help       эта справка\n"
    "  --version    версия программы\n"
    "\n"
    "Без окна карточки делает программа командной строки: quadcards-cli --help\n";
inline constexpr const char* kNoDisplay =
    "quadcards: нет дисплея для окна программы (не заданы DISPLAY и WAYLAND_DISPLAY);\n"
    "карточки можно получить в командной строке: quadcards-cli --help\n";

inline constexpr const char* kErrorTitle = "Ошибка";
inline constexpr const char* kSettingsNotSaved = "Не удалось сохранить настройки в файл %1: %2";
inline constexpr const char* kSettingsNotRead =
    "Файл настроек %1 не прочитан (%2): взяты настройки по умолчанию, файл оставлен как есть.";
inline constexpr const char* kPrintCardsJob = "карточек";
inline constexpr const char* kPrintAnswersJob = "ответов";
inline constexpr const char* kPrintSolutionsJob = "решений";
// %1 is the job ("карточек" or "ответов"), %2 what failed.
inline constexpr const char* kPrintFailed = "Не удалось напечатать текст %1: %2";
inline constexpr const char* kPrintBeginFailed = "принтер или файл вывода не открывается";
inline constexpr const char* kPrintPageFailed = "не удалось начать новую страницу";
inline constexpr const char* kPrintEndFailed = "не удалось завершить задание печати";
inline constexpr const char* kPrintAnswersSuffix = "-ответы";
inline constexpr const char* kPrintSolutionsSuffix = "-решения";

}  // namespace quad::texts
