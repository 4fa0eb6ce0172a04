// The words that name the kinds of equations and roots where people type them: the command
// line's --kind and --roots and the web page's links. Each kind has an English and a Russian
// word; the help, the parsers and the error messages all read these tables.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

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

// The English word of a kind, as links and the command line write it.
template <typename Kind, size_t N>
const char* EnglishWord(Kind kind, const OptionWord<Kind> (&words)[N]) {
    for (const OptionWord<Kind>& word : words) {
        if (word.value == kind) {
            return word.english;
        }
    }
    return "";
}

}  // namespace quad
