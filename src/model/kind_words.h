// The one table of the names of the kinds of equations and roots: the words people type (the
// command line's --kind and --roots, the web page's links), the buttons' labels, the pieces of
// the proposed file names and the phrases of the sheets' footer. The help, the request reader,
// the messages, the fronts and the documents all read these tables.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "model/card.h"
#include "model/kinds.h"
#include "text/utf8_text.h"

namespace quad {

// A kind and its names: the two words people type, the label of its button, the piece of the
// proposed file names, and how the sheets say what a run was made with.
template <typename Kind>
struct OptionWord {
    const char* english;
    const char* russian;
    const char* label;
    const char* filePiece;
    const char* phrase;
    Kind value;
};
inline constexpr OptionWord<EquationKind> kKindWords[] = {
    {.english = "incomplete", .russian = "неполные", .label = "неполные", .filePiece = "НеПолн_",
     .phrase = "неполные уравнения", .value = EquationKind::Incomplete},
    {.english = "complete", .russian = "полные", .label = "полные", .filePiece = "Полные_",
     .phrase = "полные уравнения", .value = EquationKind::Complete},
    {.english = "reduced", .russian = "приведенные", .label = "приведенные", .filePiece = "Привед_",
     .phrase = "приведенные уравнения", .value = EquationKind::Reduced},
    {.english = "all", .russian = "все", .label = "все виды уравнений", .filePiece = "ВсеВиды_",
     .phrase = "все виды", .value = EquationKind::AllKinds},
};
inline constexpr OptionWord<RootKind> kRootWords[] = {
    {.english = "integer", .russian = "целые", .label = "целые", .filePiece = "цел",
     .phrase = "целые корни", .value = RootKind::Integer},
    {.english = "rational", .russian = "рациональные", .label = "рациональные", .filePiece = "рац",
     .phrase = "рациональные корни", .value = RootKind::Rational},
    {.english = "real", .russian = "вещественные", .label = "вещественные", .filePiece = "вещ",
     .phrase = "вещественные корни", .value = RootKind::Real},
};

// The box that lets a run rearrange the terms of its equations, as its label and the sheets say it.
inline constexpr const char* kVaryPhrase = "варьировать записи";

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

// One of a kind's names, by the field that holds it; empty for a value the table does not name.
template <typename Kind, size_t N>
const char* NameOf(Kind kind, const OptionWord<Kind> (&words)[N], const char* OptionWord<Kind>::*name) {
    const OptionWord<Kind>* word = WordOf(kind, words);
    return word != nullptr ? word->*name : "";
}

// The English word of a kind, as links and the command line write it.
template <typename Kind, size_t N>
const char* EnglishWord(Kind kind, const OptionWord<Kind> (&words)[N]) {
    return NameOf(kind, words, &OptionWord<Kind>::english);
}

// The Russian word of a kind, as people type it.
template <typename Kind, size_t N>
const char* RussianWord(Kind kind, const OptionWord<Kind> (&words)[N]) {
    return NameOf(kind, words, &OptionWord<Kind>::russian);
}

// The label of a kind's button, in the window and the page.
template <typename Kind, size_t N>
const char* LabelOf(Kind kind, const OptionWord<Kind> (&words)[N]) {
    return NameOf(kind, words, &OptionWord<Kind>::label);
}

// The piece of a proposed file name that names a kind.
template <typename Kind, size_t N>
const char* FilePieceOf(Kind kind, const OptionWord<Kind> (&words)[N]) {
    return NameOf(kind, words, &OptionWord<Kind>::filePiece);
}

// The options of a run in words, as the sheets say what they were made with: "все виды,
// вещественные корни, варьировать записи". A kind the run was not given is not named.
inline std::string OptionsInWords(const RunOptions& run) {
    std::string words;
    const auto add = [&words](const std::string& word) { words += (words.empty() ? "" : ", ") + word; };
    if (run.equationKind) {
        add(NameOf(*run.equationKind, kKindWords, &OptionWord<EquationKind>::phrase));
    }
    if (run.rootKind) {
        add(NameOf(*run.rootKind, kRootWords, &OptionWord<RootKind>::phrase));
    }
    if (run.varyOrder) {
        add(kVaryPhrase);
    }
    return words;
}

}  // namespace quad
