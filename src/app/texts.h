// The window's own texts, defined once; those it shares with the web page are the fronts' texts.
#pragma once

#include "export/export_texts.h"
#include "run/front_texts.h"
#include "quadcards_version.h"

namespace quad::texts {

// QUADCARDS_VERSION has to be a macro for a string literal, since the compiler joins the two
// adjacent literals. The space before the closing quote is what separates the title from the
// version.
inline constexpr const char* kCaption = "Квадратные уравнения: карточки с ответами " QUADCARDS_VERSION;
// The two title lines joined by a space are the words of kCaption, and kWindowUsage spells them
// out again. Nothing ties the copies together, so a new title has to be entered in each.
inline constexpr const char* kTitleLine1 = "Квадратные уравнения:";
inline constexpr const char* kTitleLine2 = "карточки с ответами";
inline constexpr const char* kPurpose = "Программа для учителей математики";
inline constexpr const char* kCreditMark = "©";
inline constexpr const char* kCredit = "Квадратные уравнения, 2026";
// kCreditMark, a space and kCredit, written out as one literal. A change of the name or the year
// belongs in both kCredit and this line.
inline constexpr const char* kCreditLine = "© Квадратные уравнения, 2026";
inline constexpr const char* kContactLine = "quadcards";

inline constexpr const char* kDescriptionTitle = "Описание";
inline constexpr const char* kSaveHint = "Сохранить карточки и ответы";
inline constexpr const char* kPrintHint = "Печать";
inline constexpr const char* kSaveButton = "Сохранить";
// kHelp quotes this label, and also kPrintButton, in its paragraph on printing. Renaming a button
// here leaves the help naming one that no longer exists.
inline constexpr const char* kPreviewButton = "Просмотр";
inline constexpr const char* kPreviewHint = "Просмотр листов карточек и ответов перед печатью";
// Spelled in the portable form that QKeySequence reads from text: modifiers first, joined by '+',
// not translated.
inline constexpr const char* kPreviewKeys = "Ctrl+Shift+P";
inline constexpr const char* kPreviewTitle = "Просмотр листов";
inline constexpr const char* kPrintButton = "Печать";
// kHelp names this command word for word as an item of the tabs' menu, so the two have to change
// together.
inline constexpr const char* kPrintSolutions = "Печать решений";
inline constexpr const char* kAbout = "О программе";
inline constexpr const char* kAboutClose = "Х";  // Cyrillic Kha: the button is a cross drawn as a letter

// The format of QProgressBar, not a "%1" marker: %p becomes the percentage and the second % is
// printed as it is. At 40 steps of 80 the bar reads "50%".
inline constexpr const char* kProgressFormat = "%p%";
inline constexpr const char* kProgressHint = "Ход работы";
// %1 is what is wrong with a field: the run that did not happen says why.
inline constexpr const char* kSaveCancelled = "Сохранение отменено.";
// %1 is the file names written, joined by kNamesJoiner.
inline constexpr const char* kSaved = "Сохранено: %1";
// %1 names the files saved, %2 the documents not saved ("ответы и решения").
inline constexpr const char* kSomeNotSaved = "Сохранено: %1; %2 не сохранены.";
// This word and the next two are plural and in the nominative, to fit %2 of kSomeNotSaved. Its
// verb is plural as well, so the sentence is right for one document too: "ответы не сохранены".
inline constexpr const char* kCardsWord = "карточки";
inline constexpr const char* kAnswersWord = "ответы";
inline constexpr const char* kSolutionsWord = "решения";
// The spaces on both sides belong to the text: kAnswersWord, kAnd and kSolutionsWord joined
// directly give "ответы и решения".
inline constexpr const char* kAnd = " и ";
inline constexpr const char* kNamesJoiner = ", ";
// %1 is the file names the printer wrote.
inline constexpr const char* kPrintedToFiles = "Напечатано в файлы: %1";
// These three are whole sentences without a marker, to be shown as they stand; only
// kPrintedToFiles takes names. There is none for answers alone.
inline constexpr const char* kPrintedCards = "Карточки отправлены на печать.";
inline constexpr const char* kPrintedBoth = "Карточки и ответы отправлены на печать.";
inline constexpr const char* kPrintedSolutions = "Решения отправлены на печать.";
inline constexpr const char* kPrintCancelled = "Печать отменена.";
// Says only that printing failed. The reason has its place in kPrintFailed, whose %2 carries it.
inline constexpr const char* kPrintFailedStatus = "Печать не удалась.";
inline constexpr const char* kSaveFailedStatus = "Сохранение не удалось.";

// F1: what the program does, as it is, for a teacher; its title is the fronts' kHelpTitle.
inline constexpr const char* kHelp[] = {
    "Программа составляет карточки квадратных уравнений с ответами: в каждой карточке 8 уравнений "
    "разной трудности. Каждое уравнение строится от ответа, поэтому все ответы точные, и перед тем как "
    "карточки можно сохранить или напечатать, каждый ответ проверяется решением уравнения: строка "
    "состояния говорит «Ответы проверены: N из N».",
    "Что задать. «Начальный №» и «Конечный №» (от 1 до 9999) — номера карточек. «Вид уравнений»: "
    "неполные, полные, приведенные или все виды. «Вид корней»: целые, рациональные или вещественные "
    "(с квадратными корнями). «варьировать записи» меняет порядок членов и сторону знака равенства. "
    "«Подпись» (например, «8А класс. Самостоятельная работа») стоит в заголовке каждой карточки вместо "
    "даты и времени.",
    "Серия. Кнопка «Сформировать» делает карточки. Число «Серия» под полями задает набор: те же серия, "
    "номера, виды и подпись всегда дают те же самые карточки, здесь, в командной строке и на "
    "веб-странице. Пустое поле — новая серия; серия последнего набора показана в поле серым. "
    "«Недавние наборы» хранят 20 последних наборов: выбранный набор делается заново точно таким же.",
    "Вкладки. Слева — карточки, справа — «Ответы» и «Решения»: решение каждого уравнения по шагам, "
    "как в учебнике (разложение на множители, извлечение корня, теорема Виета или дискриминант).",
    "Запись в окне и в текстовых файлах: x² (в файлах x^) — x в квадрате; 1/2 — дробь; 2 1/3 — "
    "смешанное число; KK(13) — квадратный корень из 13; ±2 — два корня, -2 и 2; «корней нет» — нет "
    "действительных корней. В документах и на листах дроби, корни и степени набраны как в учебнике.",
    "Сохранение (Ctrl+S). Карточки, ответы и решения сохраняются тремя документами RTF (открываются "
    "в Word и LibreOffice), листами PDF для печати или документами Word (DOCX), свёрстанными как "
    "листы, с формулами, которые можно править. Имена предлагаются сами: «Зелк_», вид "
    "уравнений, вид корней, номера карточек и «карточки», «ответы» или «решения», например "
    "Зелк_ВсеВиды_цел_1-30_карточки.rtf.",
    "Печать и просмотр. «Печать» (Ctrl+P) печатает листы: карточки в рамках, по 8 на листе A4, чтобы "
    "разрезать, затем ответы. С отметкой «ответы полосками к карточкам» ответы печатаются в той же "
    "сетке полосками «Ответы · Вариант N», чтобы приложить к каждой карточке. На каждом листе внизу "
    "указаны серия, параметры и номера карточек: по ним набор можно сделать снова. «Просмотр» "
    "показывает листы до печати; в меню вкладок есть «Печать карточек» и «Печать решений».",
    "Проверка своих файлов. Программа командной строки quadcards-cli --check КАРТОЧКИ ОТВЕТЫ решает "
    "каждое уравнение файла карточек и сравнивает с файлом ответов; корни можно писать в любом "
    "порядке и в любой равной записи, знак корня KK( или КК(. quadcards-cli --help рассказывает "
    "обо всех ее параметрах.",
    "Все настройки, подпись и недавние наборы запоминаются сразу, как только изменены. Программа "
    "ничего не отправляет по сети.",
};

// Each element is one line of the description, so a sentence may run on into the next element, as
// after "случаев,". Literals with no comma between them form a single element: a comma left out
// after a closing quote merges two lines without an error, while a comma inside the quotes is only
// punctuation. The array takes its size from the list, so lines can be added freely.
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
// Carries its own program name and line ends, so it can go to the terminal unchanged. It names
// both variables because a window can open through X11 (DISPLAY) or Wayland (WAYLAND_DISPLAY).
inline constexpr const char* kNoDisplay =
    "quadcards: нет дисплея для окна программы (не заданы DISPLAY и WAYLAND_DISPLAY);\n"
    "карточки можно получить в командной строке: quadcards-cli --help\n";

inline constexpr const char* kErrorTitle = "Ошибка";
// %1 is the file and %2 the reason. Both are best filled by one QString::arg call: with chained
// calls, a path that itself contains "%2" would have the reason put into it.
inline constexpr const char* kSettingsNotSaved = "Не удалось сохранить настройки в файл %1: %2";
// %1 is the file and %2 the reason. The text promises that the file is left as it is, so code that
// shows it must not save over that file. LoadSettings reports no reason, so %2 has to come from
// elsewhere.
inline constexpr const char* kSettingsNotRead =
    "Файл настроек %1 не прочитан (%2): взяты настройки по умолчанию, файл оставлен как есть.";
// The three jobs are in the genitive, because kPrintFailed puts them after "текст"; kCardsWord and
// its neighbours would not fit there.
inline constexpr const char* kPrintCardsJob = "карточек";
inline constexpr const char* kPrintAnswersJob = "ответов";
inline constexpr const char* kPrintSolutionsJob = "решений";
// %1 is the job ("карточек" or "ответов"), %2 what failed.
inline constexpr const char* kPrintFailed = "Не удалось напечатать текст %1: %2";
// This reason and the next two begin in lower case and have no full stop, to follow the colon in
// kPrintFailed. With kPrintAnswersJob and kPrintPageFailed it reads "Не удалось напечатать текст
// ответов: не удалось начать новую страницу".
inline constexpr const char* kPrintBeginFailed = "принтер или файл вывода не открывается";
inline constexpr const char* kPrintPageFailed = "не удалось начать новую страницу";
inline constexpr const char* kPrintEndFailed = "не удалось завершить задание печати";
// The hyphen is part of the suffix, so it joins a name directly: "x" becomes "x-ответы". The cards
// have no suffix of their own here.
inline constexpr const char* kPrintAnswersSuffix = "-ответы";
inline constexpr const char* kPrintSolutionsSuffix = "-решения";

}  // namespace quad::texts
