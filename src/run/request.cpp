// The one reader of a run request and its messages.
#include "run/request.h"

#include <cstddef>
#include <limits>

#include "model/kind_words.h"
#include "run/front_texts.h"
#include "text/integer_text.h"
#include "text/utf8_text.h"

namespace quad {

namespace {

constexpr const char* kNeedsCardNumber = "нужно целое число от 1 до 9999";
constexpr const char* kUnknownKind = "неизвестный вид";
constexpr const char* kNeedsYesOrNo = "нужно 1 (да) или 0 (нет)";
constexpr const char* kNeedsSeries = "нужно целое число от 0 до 18446744073709551615 или пусто";
constexpr const char* kNeedsKeyLayout = "нужно blocks (таблицами) или strips (полосками)";
constexpr const char* kInsteadOf = ", а не «";
constexpr const char* kKeyName = "Ответы в листах";

static_assert(std::numeric_limits<uint64_t>::max() == 18446744073709551615u,
              "the series message names the greatest series");

RequestReading Refused(RequestField field, std::string_view what, std::optional<std::string_view> given) {
    std::string message = std::string(FieldName(field)) + ": " + std::string(what);
    if (given && !given->empty()) {
        message += kInsteadOf + std::string(*given) + "»";
    }
    return {std::nullopt, RequestProblem{field, std::move(message)}};
}

std::optional<int32_t> CardNumber(std::string_view text) {
    const auto number = ParseInteger<int32_t>(text);
    if (!number || *number < kMinCard || *number > kMaxCard) {
        return std::nullopt;
    }
    return number;
}

// "неизвестный вид (неполные, полные, ..., incomplete, complete, ...)".
template <typename Kind, size_t N>
std::string UnknownKind(const OptionWord<Kind> (&words)[N]) {
    return std::string(kUnknownKind) + " (" + WordList(words, true, ", ") + ", " + WordList(words, false, ", ") + ")";
}

}  // namespace

const char* FieldName(RequestField field) {
    switch (field) {
    case RequestField::First:
        return "Начальный №";
    case RequestField::Last:
        return "Конечный №";
    case RequestField::Kind:
        return texts::kEquationKinds;
    case RequestField::Roots:
        return texts::kRootKinds;
    case RequestField::Vary:
        return texts::kVary;
    case RequestField::Series:
        return "Серия";
    case RequestField::Title:
        return "Подпись";
    case RequestField::Key:
        return kKeyName;
    }
    return "";
}

RequestReading ReadRunRequest(const RequestText& text) {
    RunRequest request;
    const auto first = CardNumber(text.first);
    if (!first) {
        return Refused(RequestField::First, kNeedsCardNumber, text.first);
    }
    const auto last = CardNumber(text.last);
    if (!last) {
        return Refused(RequestField::Last, kNeedsCardNumber, text.last);
    }
    if (*last < *first) {
        return {std::nullopt, RequestProblem{RequestField::Last, "Конечный № (" + std::to_string(*last) +
                                                                     ") меньше начального (" +
                                                                     std::to_string(*first) + ")"}};
    }
    request.options.first = *first;
    request.options.last = *last;
    if (text.kind) {
        request.options.equationKind = Choice(*text.kind, kKindWords);
        if (!request.options.equationKind) {
            return Refused(RequestField::Kind, UnknownKind(kKindWords), *text.kind);
        }
    }
    if (text.roots) {
        request.options.rootKind = Choice(*text.roots, kRootWords);
        if (!request.options.rootKind) {
            return Refused(RequestField::Roots, UnknownKind(kRootWords), *text.roots);
        }
    }
    if (text.vary != "0" && text.vary != "1") {
        return Refused(RequestField::Vary, kNeedsYesOrNo, text.vary);
    }
    request.options.varyOrder = text.vary == "1";
    if (!text.series.empty()) {
        request.series = ParseInteger<uint64_t>(text.series);
        if (!request.series) {
            return Refused(RequestField::Series, kNeedsSeries, text.series);
        }
    }
    if (text.title) {
        // The title stands in every header: one line of text that reads the same everywhere.
        if (const auto why = OneLineTextProblem(*text.title)) {
            // Named with its marks written as escapes, so that the message stays one line.
            return {std::nullopt,
                    RequestProblem{RequestField::Title, std::string(FieldName(RequestField::Title)) + ": " + *why +
                                                            " «" + OneLine(*text.title) + "»"}};
        }
        request.options.stamp = *text.title;
        request.titleGiven = true;
    }
    if (text.key == "blocks" || text.key == "strips") {
        request.key = text.key == "strips" ? KeyLayout::Strips : KeyLayout::Blocks;
    } else {
        return Refused(RequestField::Key, kNeedsKeyLayout, text.key);
    }
    return {request, std::nullopt};
}

}  // namespace quad
