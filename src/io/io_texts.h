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
// Why a settings file was not read.
inline constexpr const char* kSettingsNotRegular = "это не обычный файл";
inline constexpr const char* kSettingsTooLarge = "файл больше 1 МБ";

}  // namespace quad::io_texts
