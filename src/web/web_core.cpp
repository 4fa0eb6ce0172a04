// The page's one door to the core: requests read, runs made, cards shown and files offered.
#include "web/web_core.h"

#include <algorithm>
#include <stdexcept>

#include "run/front_texts.h"
#include "run/request.h"
#include "run/run_service.h"
#include "export/docx_document.h"
#include "export/export_texts.h"
#include "export/rtf_engine.h"
#include "model/kind_words.h"
#include "mathml/notation_mathml.h"
#include "notation/notation.h"
#include "notation/formula_pieces.h"
#include "solve/solution_text.h"
#include "text/markup_text.h"
#include "text/integer_text.h"
#include "text/utf8_text.h"
#include "web/web_texts.h"

namespace quad::web {

namespace {

// The parameters of a link, named as the command line's options.
struct LinkParameter {
    const char* name;
    std::string RequestFields::*field;
};
// Each entry pairs a parameter name with a pointer to the member it fills, so ReadLink writes
// through one path for all of them. The title is absent because its member is an optional string,
// which this pointer type cannot address.
constexpr LinkParameter kLinkParameters[] = {
    {.name = "from", .field = &RequestFields::from}, {.name = "to", .field = &RequestFields::to},
    {.name = "kind", .field = &RequestFields::kind}, {.name = "roots", .field = &RequestFields::roots},
    {.name = "vary", .field = &RequestFields::vary}, {.name = "seed", .field = &RequestFields::seed},
    {.name = "key", .field = &RequestFields::key},
};
// The text of the headers may be missing, which is not the same as empty; older links name it
// stamp.
constexpr std::string_view kTitleParameter = "title";
// Accepted by ReadLink only; LinkOf writes the text under kTitleParameter.
constexpr std::string_view kStampParameter = "stamp";

// The text passed as instead is quoted at the end of the message, so the reader sees what stood in
// the link.
FieldProblem LinkProblem(const std::string& what, std::optional<std::string_view> instead = std::nullopt) {
    std::string message = std::string(web_texts::kLinkField) + ": " + what;
    if (instead) {
        message += std::string(", ") + web_texts::kInsteadOf + " «" + std::string(*instead) + "»";
    }
    return {"link", std::move(message)};
}

// Takes both cases of the letters and returns -1 for anything else, which PercentDecoded tests
// before it combines two digits.
int HexValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// A parameter's name or value as it was before encoding; "+" is a blank, as forms write it.
std::optional<std::string> PercentDecoded(std::string_view text) {
    std::string decoded;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '+') {
            decoded += ' ';
        } else if (text[i] != '%') {
            decoded += text[i];
        } else {
            // Two characters must follow the percent sign: "%4" has size 2, and 0 + 2 >= 2 refuses
            // it, while "%41" has size 3 and passes.
            if (i + 2 >= text.size()) {
                return std::nullopt;
            }
            const int high = HexValue(text[i + 1]);
            const int low = HexValue(text[i + 2]);
            if (high < 0 || low < 0) {
                return std::nullopt;
            }
            // One escape gives one byte, not one character: "%D0" is 13 * 16 + 0 = 208, and a
            // letter of two bytes needs two escapes. That is why UTF-8 can only be checked after
            // the whole text is decoded.
            decoded += static_cast<char>(high * 16 + low);
            i += 2;
        }
    }
    return decoded;
}

// DecodeUtf8 does not stop at bad input; a code point for which RawByte gives zero or more marks a
// byte it could not decode, and one is enough to refuse the text.
bool IsUtf8(std::string_view text) {
    for (const char32_t c : DecodeUtf8(text)) {
        if (RawByte(c) >= 0) {
            return false;
        }
    }
    return true;
}

// Letters, digits and "-._~" stand as they are; every other byte is escaped.
std::string PercentEncoded(std::string_view text) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    std::string encoded;
    for (const char c : text) {
        // A plain char may be negative for bytes from 0x80 up, and shifting it would index kHex
        // below its start.
        const auto byte = static_cast<unsigned char>(c);
        // A plus sign is not in this set and becomes "%2B"; left as it is, PercentDecoded would
        // turn it into a blank.
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
            c == '.' || c == '_' || c == '~') {
            encoded += c;
        } else {
            encoded += '%';
            encoded += kHex[byte >> 4];
            encoded += kHex[byte & 0xF];
        }
    }
    return encoded;
}

// Collects the cards and passes the progress on.
class WebSink final : public RunSink {
public:
    // Both arguments are kept by reference, so the callback and the vector must outlive the sink,
    // as they do within MakeRun.
    explicit WebSink(const std::function<void(int64_t, int64_t)>& progress, std::vector<Card>& cards)
        : m_progress(progress), m_cards(cards) {}
    void setProgressMaximum(int64_t maximum) override { m_maximum = maximum; }
    void setProgress(int64_t value) override {
        // MakeRun's progress defaults to an empty function, and calling one of those throws.
        if (m_progress) {
            m_progress(value, m_maximum);
        }
    }
    void appendCard(const Card& card) override { m_cards.push_back(card); }

private:
    const std::function<void(int64_t, int64_t)>& m_progress;
    std::vector<Card>& m_cards;
    int64_t m_maximum = 0;
};

}  // namespace

RequestReading ReadRequest(const RequestFields& fields) {
    // The qualified name is needed: within this namespace, plain RequestReading is the page's own
    // type, whose problem is always present and means something only when request is empty.
    const quad::RequestReading reading = ReadRunRequest(RequestText{.first = fields.from,
                                                                    .last = fields.to,
                                                                    .kind = fields.kind,
                                                                    .roots = fields.roots,
                                                                    .vary = fields.vary,
                                                                    .series = fields.seed,
                                                                    .title = fields.stamp,
                                                                    .key = fields.key});
    if (reading.problem) {
        return {std::nullopt, {NamesOf(reading.problem->field).parameter, reading.problem->message}};
    }
    return {reading.request, {}};
}

// Values are stored as they are read, so after a problem the fields may be partly filled.
// Parameters the link does not name keep what the caller put there, which for fresh fields is the
// defaults.
std::optional<FieldProblem> ReadLink(std::string_view fragment, RequestFields& fields) {
    if (!fragment.empty() && fragment.front() == '#') {
        fragment.remove_prefix(1);
    }
    std::vector<std::string> seen;
    while (!fragment.empty()) {
        // With no "&" left, find gives npos and the minimum turns it into the rest of the text.
        // For "from=1&to=30", end is 6, the parameter is "from=1" and "to=30" remains.
        const size_t end = std::min(fragment.find('&'), fragment.size());
        const std::string_view parameter = fragment.substr(0, end);
        // The clamp matters for the last parameter, which has no "&" after it: removing more than
        // the view holds is undefined.
        fragment.remove_prefix(std::min(end + 1, fragment.size()));
        if (parameter.empty()) {
            continue;
        }
        const size_t equals = std::min(parameter.find('='), parameter.size());
        // Splitting comes before decoding, so an escaped "&" or "=" inside a value stays part of
        // it. A parameter without "=" gets an empty value.
        const auto name = PercentDecoded(parameter.substr(0, equals));
        const auto value = PercentDecoded(parameter.substr(std::min(equals + 1, parameter.size())));
        if (!name || !value) {
            return LinkProblem(web_texts::kBadEscape, parameter);
        }
        if (!IsUtf8(*name) || !IsUtf8(*value)) {
            return LinkProblem(web_texts::kBadEncoding);
        }
        std::string* field = nullptr;
        for (const LinkParameter& known : kLinkParameters) {
            if (*name == known.name) {
                field = &(fields.*known.field);
            }
        }
        // The check below looks at the optional itself, so the caller must pass fields with no
        // stamp yet, or the first title counts as a repeat.
        if (*name == kTitleParameter || *name == kStampParameter) {
            // Either name sets the one text: given both ways, it is given twice.
            if (fields.stamp) {
                return LinkProblem(web_texts::kTwiceParameter + std::string(" «") + *name + "»");
            }
            // The optional must hold a string before field can point into it. It also makes
            // "title=" an empty title that is present, rather than a missing one.
            fields.stamp = std::string();
            field = &*fields.stamp;
        }
        if (field == nullptr) {
            return LinkProblem(web_texts::kUnknownParameter + std::string(" «") + *name + "»");
        }
        // Decoded names are compared, so "from" and "fr%6Fm" count as the same parameter.
        for (const std::string& earlier : seen) {
            if (earlier == *name) {
                return LinkProblem(web_texts::kTwiceParameter + std::string(" «") + *name + "»");
            }
        }
        seen.push_back(*name);
        *field = *value;
    }
    return std::nullopt;
}

// A choice left empty in the options is omitted. For cards 1 to 30 with no kinds set, order not
// varied, series 7 and an empty title, the result is "from=1&to=30&vary=0&seed=7&title=".
std::string LinkOf(const RunOptions& options, uint64_t seed, KeyLayout key) {
    std::string link = "from=" + std::to_string(options.first) + "&to=" + std::to_string(options.last);
    if (options.equationKind) {
        link += std::string("&kind=") + EnglishWord(*options.equationKind, kKindWords);
    }
    if (options.rootKind) {
        link += std::string("&roots=") + EnglishWord(*options.rootKind, kRootWords);
    }
    link += std::string("&vary=") + (options.varyOrder ? "1" : "0");
    link += "&seed=" + std::to_string(seed);
    // Written even when empty, because a link without it would ask for the time of the run
    // instead.
    link += "&" + std::string(kTitleParameter) + "=" + PercentEncoded(options.stamp);
    if (key == KeyLayout::Strips) {
        link += "&key=strips";
    }
    return link;
}

WebRun MakeRun(const RunRequest& request, uint64_t newSeries, const std::string& nowStamp,
               const std::function<void(int64_t, int64_t)>& progress) {
    const RunPlan plan = PlanOf(request, [newSeries] { return newSeries; }, [&nowStamp] { return nowStamp; });
    WebRun run;
    // Choices and series come from the plan, not the request, since the request may leave the
    // series open; LinkOf needs the one really used.
    run.options = plan.options;
    run.seed = plan.series;
    run.key = request.key;
    WebSink sink(progress, run.cards);
    // The sink fills run.cards during this call, so the cards and their report belong to the same
    // pass.
    run.report = MakeCheckedRun(plan, sink);
    return run;
}

CardView ViewOf(const Card& card) {
    CardView view;
    // The title can be text a user typed, so the header is escaped before the page takes it as
    // HTML.
    view.header = EscapedHtml(CardHeader(card.number, card.stamp));
    for (size_t i = 0; i < view.lines.size(); ++i) {
        const auto k = static_cast<int32_t>(i + 1);
        // Lines are numbered from 1 while the arrays start at 0; the last argument is true only
        // for the final line of the card.
        view.lines[i] = CardLineMathML(CardLinePieces(CardLineFormula(k, card.equations[i], k == kCardLines)));
    }
    view.answersHeader = EscapedHtml(AnswerHeader(card.number, card.stamp));
    view.answers = AnswersMathML(AnswerPieces(AnswerLineFormula(card)));
    return view;
}

// The steps are worked out afresh from the card at each call; nothing is stored in the run.
SolutionsView SolutionsViewOf(const Card& card) {
    const solve::CardSolutions solutions = solve::SolveCard(card);
    SolutionsView view;
    view.header = EscapedHtml(CardHeader(card.number, card.stamp));
    for (const solve::EquationSolution& equation : solutions.equations) {
        std::vector<std::string>& lines = view.equations.emplace_back();
        // The task always goes first, so a block holds one line more than the equation has steps.
        lines.push_back(SolutionLineMathML(SolutionPieces(equation.task)));
        for (const Formula& step : equation.steps) {
            lines.push_back(SolutionLineMathML(SolutionPieces(step)));
        }
    }
    return view;
}

Download FileOf(const WebRun& run, FileKind kind, PaneKind pane) {
    const std::string name = ProposedName(FileStem(run.options), pane);
    switch (kind) {
        case FileKind::Rtf:
            return {name + "." + export_texts::kDefaultSuffix, RtfFormat().render(run.cards, pane)};
        case FileKind::Docx: {
            // The series, choices and key layout go in with the setup, because render is given
            // only the cards and the pane.
            const DocxFormat docx(SheetSetup{.series = run.seed, .run = run.options, .key = run.key});
            return {name + "." + export_texts::kDocxSuffix, docx.render(run.cards, pane)};
        }
        // Leaves the switch for the plain text built below; the other kinds have already returned.
        case FileKind::Text:
            break;
    }
    std::string text = pane == PaneKind::Cards     ? CardsText(run.cards)
                       : pane == PaneKind::Answers ? AnswersText(run.cards)
                                                   : solve::SolutionsText(run.cards);
    return {name + ".txt", std::move(text)};
}

}  // namespace quad::web
