// The page's one door to the core: what a form or a link asks for, the run, the cards as
// MathML, and the texts and RTF documents the command line would write for the same run.
// Plain C++: the WebAssembly bindings only pass its values to and from JavaScript.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/card.h"
#include "model/document_format.h"
#include "run/request.h"
#include "solve/answer_check.h"

namespace quad::web {

// The run's choices as text, from the page's fields or a link's parameters. An empty seed asks
// for a new series; a missing stamp for the time of the run.
struct RequestFields {
    std::string from = "1";
    std::string to = "1";
    std::string kind = "all";
    std::string roots = "integer";
    std::string vary = "0";
    std::string seed;
    std::optional<std::string> stamp;
    // "blocks" or "strips": how the documents lay out the answers.
    std::string key = "blocks";
};

// A field that cannot be read ("from", "to", "kind", "roots", "vary", "seed", "stamp", "key",
// or "link" for the link itself) and what the teacher is told.
struct FieldProblem {
    std::string field;
    std::string message;
};

struct RequestReading {
    std::optional<RunRequest> request;
    FieldProblem problem;
};

// Reads every field through the one reader of requests: the first that cannot be read is the
// problem, named by its field of the form.
RequestReading ReadRequest(const RequestFields& fields);

// The fields a link's fragment holds ("from=1&to=30&kind=all&...", with or without "#"), its
// values percent-decoded; a parameter the page does not know, one given twice, a broken escape
// or text that is not UTF-8 is a problem of the link.
std::optional<FieldProblem> ReadLink(std::string_view fragment, RequestFields& fields);

// The fragment that repeats a run: every choice, the series and the text of the headers (its
// title, or the time stamp it was made with) as title=, percent-encoded, and key=strips for
// answers in strips. A link may give that text as stamp= too, as older links do.
std::string LinkOf(const RunOptions& options, uint64_t seed, KeyLayout key = KeyLayout::Blocks);

// A run the page shows: its choices, series and cards.
struct WebRun {
    RunOptions options;
    uint64_t seed = 0;
    KeyLayout key = KeyLayout::Blocks;
    std::vector<Card> cards;
    // Every answer checked as its card was made: nothing of a run with a mismatch is offered.
    solve::CheckReport report;
};

// Makes the cards a request asks for: with newSeries when it names no series, and nowStamp
// when it gives no stamp. progress(value, maximum) is told as the cards are made.
WebRun MakeRun(const RunRequest& request, uint64_t newSeries, const std::string& nowStamp,
               const std::function<void(int64_t value, int64_t maximum)>& progress = {});

// A card as the page shows it: the headers as HTML text, the lines as MathML.
struct CardView {
    std::string header;
    std::array<std::string, kCardLines> lines;
    std::string answersHeader;
    std::string answers;
};
CardView ViewOf(const Card& card);

// A card's worked solutions as the page shows them: its header as HTML text, then each
// equation's block, its numbered equation and its steps each a line of MathML.
struct SolutionsView {
    std::string header;
    std::vector<std::vector<std::string>> equations;
};
SolutionsView SolutionsViewOf(const Card& card);

// A file the page offers for download.
struct Download {
    std::string name;
    std::string bytes;
};

// What a download holds: the texts as the command line's --cards, --answers and --solutions
// write them, or the documents as its --save-dir writes them with --format rtf or docx.
enum class FileKind { Text, Rtf, Docx };

// The file of one pane of the run, under the name the window proposes: only that one is made,
// so that the cards of a long run are not kept waiting for its solutions.
Download FileOf(const WebRun& run, FileKind kind, PaneKind pane);

}  // namespace quad::web
