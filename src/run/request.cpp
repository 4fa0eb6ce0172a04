// The one reader of a run request and its messages.
#include "run/request.h"

#include <cstddef>
#include <iterator>
#include <limits>

#include "model/kind_words.h"
#include "run/front_texts.h"
#include "text/integer_text.h"
#include "text/utf8_text.h"

namespace quad {

namespace {

constexpr const char* kUnknownKind = "неизвестный вид";
constexpr const char* kNeedsYesOrNo = "нужно 1 (да) или 0 (нет)";
// The greatest series is typed out here as a literal, so this text does not follow a change of the
// series type by itself; the assertion below ties the two together.
constexpr const char* kNeedsSeries = "нужно целое число от 0 до 18446744073709551615 или пусто";
constexpr const char* kNeedsKeyLayout = "нужно blocks (таблицами) или strips (полосками)";
// Opens the quotation that Refused closes with "»"; the two marks have to change together.
constexpr const char* kInsteadOf = ", а не «";
constexpr const char* kKeyName = "Ответы в листах";

static_assert(std::numeric_limits<uint64_t>::max() == 18446744073709551615u,
              "the series message names the greatest series");

// "нужно целое число от 1 до 9999".
std::string NeedsCardNumber() {
    // Built from the same two bounds that CardNumber checks, so the message cannot drift from the
    // rule.
    return "нужно целое число от " + std::to_string(kMinCard) + " до " + std::to_string(kMaxCard);
}

// What was given is named with its marks written as escapes, so that the message stays one line.
RequestReading Refused(RequestField field, std::string_view what, std::optional<std::string_view> given) {
    std::string message = std::string(NamesOf(field).name) + ": " + std::string(what);
    // An absent or empty input gets no "instead of" part: "abc" as the first card ends in ", а не
    // «abc»", while "" leaves only the field's name and what it needs.
    if (given && !given->empty()) {
        message += kInsteadOf + OneLine(*given) + "»";
    }
    return {std::nullopt, RequestProblem{field, std::move(message)}};
}

// Text that is no int32_t and a number outside kMinCard..kMaxCard both come back as nullopt, so
// the caller needs one message for both.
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

// In the order of RequestField.
constexpr FieldNames kFieldNames[] = {
    {.field = RequestField::First, .name = "Начальный №", .option = "--from", .parameter = "from"},
    {.field = RequestField::Last, .name = "Конечный №", .option = "--to", .parameter = "to"},
    {.field = RequestField::Kind, .name = texts::kEquationKinds, .option = "--kind", .parameter = "kind"},
    {.field = RequestField::Roots, .name = texts::kRootKinds, .option = "--roots", .parameter = "roots"},
    {.field = RequestField::Vary, .name = texts::kVary, .option = "--vary", .parameter = "vary"},
    {.field = RequestField::Series, .name = "Серия", .option = "--seed", .parameter = "seed"},
    {.field = RequestField::Title, .name = "Подпись", .option = "--stamp", .parameter = "stamp"},
    {.field = RequestField::Key, .name = kKeyName, .option = "--key", .parameter = "key"},
};
// NamesOf uses a field's value as an index into the table, so a row out of place would put another
// field's name and option into the messages; the build stops instead.
static_assert(
    [] {
        for (size_t i = 0; i < std::size(kFieldNames); ++i) {
            if (kFieldNames[i].field != static_cast<RequestField>(i)) {
                return false;
            }
        }
        // The loop cannot notice a missing last row, the count does. It relies on Key being the
        // last enumerator: a field added behind Key must take its place here.
        return std::size(kFieldNames) == static_cast<size_t>(RequestField::Key) + 1;
    }(),
    "every field is named, in the order of RequestField");

}  // namespace

const FieldNames& NamesOf(RequestField field) { return kFieldNames[static_cast<size_t>(field)]; }

// Checks the fields one after another and stops at the first refusal, so a reading holds either a
// request or one problem, never both. With several bad fields the earliest check decides the
// message.
RequestReading ReadRunRequest(const RequestText& text) {
    RunRequest request;
    const auto first = CardNumber(text.first);
    if (!first) {
        return Refused(RequestField::First, NeedsCardNumber(), text.first);
    }
    const auto last = CardNumber(text.last);
    if (!last) {
        return Refused(RequestField::Last, NeedsCardNumber(), text.last);
    }
    // Equal numbers pass: 5 to 5 is a set of one card. The message is put together here because it
    // names both numbers, as in "Конечный № (3) меньше начального (7)", where Refused quotes a
    // single input.
    if (*last < *first) {
        return {std::nullopt, RequestProblem{RequestField::Last, "Конечный № (" + std::to_string(*last) +
                                                                     ") меньше начального (" +
                                                                     std::to_string(*first) + ")"}};
    }
    request.options.first = *first;
    request.options.last = *last;
    // A kind that was not given is no error and leaves the option as RunRequest starts it; only a
    // given word has to be known.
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
    // Just these two spellings pass; an empty text is refused too, so a caller must always fill
    // this field in.
    if (text.vary != "0" && text.vary != "1") {
        return Refused(RequestField::Vary, kNeedsYesOrNo, text.vary);
    }
    request.options.varyOrder = text.vary == "1";
    // Empty means that no series was asked for, while "0" is a series like others: the check below
    // asks whether a number was read, not whether it is zero.
    if (!text.series.empty()) {
        request.series = ParseInteger<uint64_t>(text.series);
        if (!request.series) {
            return Refused(RequestField::Series, kNeedsSeries, text.series);
        }
    }
    if (text.title) {
        // The title stands in every header: one line of text that reads the same everywhere.
        if (const auto why = OneLineTextProblem(*text.title)) {
            // The reason comes from OneLineTextProblem and says what is wrong rather than what is
            // needed, so the title is quoted without the "а не" that Refused would add.
            return {std::nullopt,
                    RequestProblem{RequestField::Title, std::string(NamesOf(RequestField::Title).name) + ": " + *why +
                                                            " «" + OneLine(*text.title) + "»"}};
        }
        request.options.stamp = *text.title;
        request.titleGiven = true;
    }
    // Testing both words first keeps the choice below from taking an unknown word for Blocks.
    if (text.key == "blocks" || text.key == "strips") {
        request.key = text.key == "strips" ? KeyLayout::Strips : KeyLayout::Blocks;
    } else {
        return Refused(RequestField::Key, kNeedsKeyLayout, text.key);
    }
    // Reached only when no check refused; a partly filled request is never handed out.
    return {request, std::nullopt};
}

}  // namespace quad
