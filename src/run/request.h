// The one reader of a run request: the window's fields, the command line's options and the web
// page's form and links all hand their text here and show what it says, so that the same bad
// value is refused with the same Russian message in every front.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "model/card.h"
#include "model/sheet_setup.h"

namespace quad {

// The fields of a request, in the order in which they are read: the first that cannot be read
// is the one refused.
enum class RequestField { First, Last, Kind, Roots, Vary, Series, Title, Key };

// A request as it was typed. A kind may be left unchosen (a window with no button of its group
// checked): the run then keeps the kind it had, which a fresh run has none of.
struct RequestText {
    std::string first = "1";
    std::string last = "1";
    std::optional<std::string> kind = "all";
    std::optional<std::string> roots = "integer";
    // "1" or "0".
    std::string vary = "0";
    // Empty for a new series.
    std::string series;
    // None for the time of the run in every header.
    std::optional<std::string> title;
    // "blocks" or "strips".
    std::string key = "blocks";
};

// What a request asks for once every field is read.
struct RunRequest {
    // The stamp is the title when one is given, else empty until the run's time is known.
    RunOptions options;
    std::optional<uint64_t> series;
    bool titleGiven = false;
    KeyLayout key = KeyLayout::Blocks;
};

struct RequestProblem {
    RequestField field;
    // "Начальный №: нужно целое число от 1 до 9999, а не «0»": the field's name, what it needs,
    // and what it was given.
    std::string message;
};

struct RequestReading {
    std::optional<RunRequest> request;
    std::optional<RequestProblem> problem;
};

// Reads every field as it stands (a front trims what its fields show if it likes). A last card below the first is a
// problem of the last: such a run would make no cards.
RequestReading ReadRunRequest(const RequestText& text);

// How the fronts name a field: its messages begin with its name ("Начальный №"), the command
// line gives it with its option ("--from"), the page's form and links with their parameter
// ("from").
struct FieldNames {
    RequestField field;
    const char* name;
    const char* option;
    const char* parameter;
};
const FieldNames& NamesOf(RequestField field);

}  // namespace quad
