// The file writer's own texts, in one place.
#pragma once

namespace quad::io_texts {

// Reasons of the writer's own refusals; they follow a file's name as the system's do.
inline constexpr const char* kReadOnlyFile = "файл только для чтения";
inline constexpr const char* kBlockDevice = "это блочное устройство, текст на него не записывается";
inline constexpr const char* kSameFileTwice = "этот файл уже назначен для другого текста";
// A replaced file had other hard links.
inline constexpr const char* kOtherLinksKeepOldText =
    "у файла были другие жёсткие ссылки: новый текст записан под этим именем, под другими остался прежний";
inline constexpr const char* kNoNameLeft = "файл удалён, и ни одно имя к нему больше не ведёт";
// Another run writes into the same folder: said after a second of waiting for it, followed by
// the folder and an ellipsis; and the reason when the write was told not to wait.
inline constexpr const char* kWaitingForOtherRun = "Ждём другой запуск, который пишет в папку ";
inline constexpr const char* kOtherRunWrites = "в эту папку сейчас пишет другой запуск; ничего не записано";
// What became of a group a killed run left unfinished; they follow the folder's name.
inline constexpr const char* kUnfinishedCompleted =
    "запись, прерванная в прошлый раз, завершена: все её файлы новые";
inline constexpr const char* kUnfinishedUndone =
    "запись, прерванная в прошлый раз, отменена: все её файлы прежние";
inline constexpr const char* kUnfinishedPartly =
    "запись, прерванная в прошлый раз, завершена не вся: части её файлов нет";
inline constexpr const char* kJournalRefused =
    "журнал прерванной записи не прочитан и удалён, файлы не тронуты";
inline constexpr const char* kLeftoversRemoved = "удалены временные файлы прерванной записи";
// Why a settings file was not read.
inline constexpr const char* kSettingsNotRegular = "это не обычный файл";
inline constexpr const char* kSettingsTooLarge = "файл больше 1 МБ";

}  // namespace quad::io_texts
