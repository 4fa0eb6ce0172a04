// The words that name the kinds of equations and roots where people type them: the command
// line's --kind and --roots and the web page's links. Each kind has an English and a Russian
// word; the help, the parsers and the error messages all read these tables.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "gen/card_run.h"
#include "gen/kinds.h"
#include "text/utf8_text.h"

namespace quad {

// A kind and its two words.
template <typename Kind>
struct OptionWord {
    const char* english;
    const char* russian;
    Kind value;
};
inline constexpr OptionWord<EquationKind> kKindWords[] = {
    {.english = "incomplete", .russian = "неполные", .value = EquationKind::Incomplete},
    {.english = "complete", .russian = "полные", .value = EquationKind::Complete},
    {.english = "reduced", .russian = "приведенные", .value = EquationKind::Reduced},
    {.english = "all", .russian = "все", .value = EquationKind::AllKinds},
};
inline constexpr OptionWord<RootKind> kRootWords[] = {
    {.english = "integer", .russian = "целые", .value = RootKind::Integer},
    {.english = "rational", .russian = "рациональные", .value = RootKind::Rational},
    {.english = "real", .russian = "вещественные", .value = RootKind::Real},
};

// "a|b|c" of the English or of the Russian words.
template <typename Kind, size_t N>
std::string WordList(const OptionWord<Kind> (&words)[N], bool russian, const char* separator = "|") {
    std::string list;
    for (const OptionWord<Kind>& word : words) {
        list += (list.empty() ? "" : separator);
        list += russian ? word.russian : word.english;
    }
    return list;
}

// The kind a word names, in any letter case and with "ё" or "е" alike.
template <typename Kind, size_t N>
std::optional<Kind> Choice(std::string_view text, const OptionWord<Kind> (&words)[N]) {
    const std::string folded = FoldedWord(text);
    for (const OptionWord<Kind>& word : words) {
        if (folded == word.english || folded == word.russian) {
            return word.value;
        }
    }
    return std::nullopt;
}

// The entry of a kind; null for a value the table does not name.
template <typename Kind, size_t N>
const OptionWord<Kind>* WordOf(Kind kind, const OptionWord<Kind> (&words)[N]) {
    for (const OptionWord<Kind>& word : words) {
        if (word.value == kind) {
            return &word;
        }
    }
    return nullptr;
}

// The English word of a kind, as links and the command line write it.
template <typename Kind, size_t N>
const char* EnglishWord(Kind kind, const OptionWord<Kind> (&words)[N]) {
    const OptionWord<Kind>* word = WordOf(kind, words);
    return word != nullptr ? word->english : "";
}

// The Russian word of a kind, as the window and the sheets say it.
template <typename Kind, size_t N>
const char* RussianWord(Kind kind, const OptionWord<Kind> (&words)[N]) {
    const OptionWord<Kind>* word = WordOf(kind, words);
    return word != nullptr ? word->russian : "";
}

// The options of a run in words, as the sheets say what they were made with: "все виды,
// вещественные корни, варьировать записи". A kind the run was not given is not named.
inline std::string OptionsInWords(const RunOptions& run) {
    std::string words;
    const auto add = [&words](const std::string& word) { words += (words.empty() ? "" : ", ") + word; };
    if (run.equationKind) {
        add(*run.equationKind == EquationKind::AllKinds
                ? std::string("все виды")
                : std::string(RussianWord(*run.equationKind, kKindWords)) + " уравнения");
    }
    if (run.rootKind) {
        add(std::string(RussianWord(*run.rootKind, kRootWords)) + " корни");
    }
    if (run.varyOrder) {
        add("варьировать записи");
    }
    return words;
}

}  // namespace quad
