// The page's one door to the core: requests read, runs made, cards shown and files offered.
#include "web/web_core.h"

#include <algorithm>
#include <stdexcept>

#include "app/texts.h"
#include "export/export_texts.h"
#include "export/rtf_engine.h"
#include "export/word_export.h"
#include "gen/kind_words.h"
#include "gen/random_source.h"
#include "mathml/notation_mathml.h"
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
constexpr LinkParameter kLinkParameters[] = {
    {.name = "from", .field = &RequestFields::from}, {.name = "to", .field = &RequestFields::to},
    {.name = "kind", .field = &RequestFields::kind}, {.name = "roots", .field = &RequestFields::roots},
    {.name = "vary", .field = &RequestFields::vary}, {.name = "seed", .field = &RequestFields::seed},
};
// The stamp may be missing, which is not the same as empty.
constexpr std::string_view kStampParameter = "stamp";

// "Начальный №" from the window's "Начальный №:".
std::string Label(const char* windowLabel) {
    std::string label = windowLabel;
    while (!label.empty() && (label.back() == ':' || label.back() == ' ')) {
        label.pop_back();
    }
    return label;
}

FieldProblem Problem(std::string field, const std::string& label, const std::string& what,
                     std::optional<std::string_view> instead = std::nullopt) {
    std::string message = label + ": " + what;
    if (instead) {
        message += std::string(", ") + web_texts::kInsteadOf + " «" + std::string(*instead) + "»";
    }
    return {std::move(field), std::move(message)};
}

std::optional<int32_t> CardNumber(std::string_view text) {
    const auto number = ParseInteger<int32_t>(text);
    if (!number || *number < kMinCard || *number > kMaxCard) {
        return std::nullopt;
    }
    return number;
}

template <typename Kind, size_t N>
std::string WordChoices(const OptionWord<Kind> (&words)[N]) {
    std::string list;
    for (const OptionWord<Kind>& word : words) {
        list += (list.empty() ? "" : ", ") + std::string(word.russian);
    }
    for (const OptionWord<Kind>& word : words) {
        list += ", " + std::string(word.english);
    }
    return list;
}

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
            if (i + 2 >= text.size()) {
                return std::nullopt;
            }
            const int high = HexValue(text[i + 1]);
            const int low = HexValue(text[i + 2]);
            if (high < 0 || low < 0) {
                return std::nullopt;
            }
            decoded += static_cast<char>(high * 16 + low);
            i += 2;
        }
    }
    return decoded;
}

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
        const auto byte = static_cast<unsigned char>(c);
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
    explicit WebSink(const std::function<void(int64_t, int64_t)>& progress, std::vector<Card>& cards)
        : m_progress(progress), m_cards(cards) {}
    void setProgressMaximum(int64_t maximum) override { m_maximum = maximum; }
    void setProgress(int64_t value) override {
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
    RunRequest request;
    const auto first = CardNumber(fields.from);
    if (!first) {
        return {std::nullopt, Problem("from", Label(texts::kFirstNumber), web_texts::kCardRange, fields.from)};
    }
    const auto last = CardNumber(fields.to);
    if (!last) {
        return {std::nullopt, Problem("to", Label(texts::kLastNumber), web_texts::kCardRange, fields.to)};
    }
    const auto kind = Choice(fields.kind, kKindWords);
    if (!kind) {
        return {std::nullopt, Problem("kind", texts::kEquationKinds,
                                      std::string(web_texts::kUnknownKind) + " (" + WordChoices(kKindWords) + ")",
                                      fields.kind)};
    }
    const auto roots = Choice(fields.roots, kRootWords);
    if (!roots) {
        return {std::nullopt, Problem("roots", texts::kRootKinds,
                                      std::string(web_texts::kUnknownKind) + " (" + WordChoices(kRootWords) + ")",
                                      fields.roots)};
    }
    if (fields.vary != "0" && fields.vary != "1") {
        return {std::nullopt, Problem("vary", texts::kVary, web_texts::kVaryWords, fields.vary)};
    }
    if (!fields.seed.empty()) {
        request.seed = ParseInteger<uint64_t>(fields.seed);
        if (!request.seed) {
            return {std::nullopt, Problem("seed", Label(texts::kSeriesField), web_texts::kSeriesDigits, fields.seed)};
        }
    }
    if (fields.stamp) {
        if (const auto why = OneLineTextProblem(*fields.stamp)) {
            return {std::nullopt, Problem("stamp", web_texts::kStampField, *why)};
        }
    }
    if (*last < *first) {
        return {std::nullopt, {"to", texts::kNoCards}};
    }
    request.options.first = *first;
    request.options.last = *last;
    request.options.equationKind = *kind;
    request.options.rootKind = *roots;
    request.options.varyOrder = fields.vary == "1";
    request.stampGiven = fields.stamp.has_value();
    if (fields.stamp) {
        request.options.stamp = *fields.stamp;
    }
    return {request, {}};
}

std::optional<FieldProblem> ReadLink(std::string_view fragment, RequestFields& fields) {
    if (!fragment.empty() && fragment.front() == '#') {
        fragment.remove_prefix(1);
    }
    const std::string link = web_texts::kLinkField;
    std::vector<std::string> seen;
    while (!fragment.empty()) {
        const size_t end = std::min(fragment.find('&'), fragment.size());
        const std::string_view parameter = fragment.substr(0, end);
        fragment.remove_prefix(std::min(end + 1, fragment.size()));
        if (parameter.empty()) {
            continue;
        }
        const size_t equals = std::min(parameter.find('='), parameter.size());
        const auto name = PercentDecoded(parameter.substr(0, equals));
        const auto value = PercentDecoded(parameter.substr(std::min(equals + 1, parameter.size())));
        if (!name || !value) {
            return Problem("link", link, web_texts::kBadEscape, parameter);
        }
        if (!IsUtf8(*name) || !IsUtf8(*value)) {
            return Problem("link", link, web_texts::kBadEncoding);
        }
        std::string* field = nullptr;
        for (const LinkParameter& known : kLinkParameters) {
            if (*name == known.name) {
                field = &(fields.*known.field);
            }
        }
        if (*name == kStampParameter) {
            fields.stamp = std::string();
            field = &*fields.stamp;
        }
        if (field == nullptr) {
            return Problem("link", link, web_texts::kUnknownParameter + std::string(" «") + *name + "»");
        }
        for (const std::string& earlier : seen) {
            if (earlier == *name) {
                return Problem("link", link, web_texts::kTwiceParameter + std::string(" «") + *name + "»");
            }
        }
        seen.push_back(*name);
        *field = *value;
    }
    return std::nullopt;
}

std::string LinkOf(const RunOptions& options, uint64_t seed) {
    std::string link = "from=" + std::to_string(options.first) + "&to=" + std::to_string(options.last);
    if (options.equationKind) {
        link += std::string("&kind=") + EnglishWord(*options.equationKind, kKindWords);
    }
    if (options.rootKind) {
        link += std::string("&roots=") + EnglishWord(*options.rootKind, kRootWords);
    }
    link += std::string("&vary=") + (options.varyOrder ? "1" : "0");
    link += "&seed=" + std::to_string(seed);
    link += "&stamp=" + PercentEncoded(options.stamp);
    return link;
}

WebRun MakeRun(const RunRequest& request, uint64_t newSeries, const std::string& nowStamp,
               const std::function<void(int64_t, int64_t)>& progress) {
    WebRun run;
    run.options = request.options;
    if (!request.stampGiven) {
        run.options.stamp = nowStamp;
    }
    run.seed = request.seed ? *request.seed : newSeries;
    SeededRandomSource rng(run.seed);
    GeneratorState st;
    WebSink sink(progress, run.cards);
    RunCards(st, rng, run.options, sink);
    return run;
}

CardView ViewOf(const Card& card) {
    CardView view;
    const auto cardLines = CardPaneLines(card);
    view.header = EscapedHtml(cardLines[0]);
    for (size_t i = 0; i < view.lines.size(); ++i) {
        view.lines[i] = CardLineMathML(cardLines[i + 1]);
    }
    const auto answerLines = AnswerPaneLines(card);
    view.answersHeader = EscapedHtml(answerLines[0]);
    view.answers = AnswersMathML(answerLines[1]);
    return view;
}

std::array<Download, 2> RtfDocuments(const WebRun& run) {
    const std::string stem = FileStem(run.options);
    const RtfFormat rtf;
    return {Download{ProposedName(stem, PaneKind::Cards) + "." + export_texts::kDefaultSuffix,
                     rtf.render(run.cards, PaneKind::Cards)},
            Download{ProposedName(stem, PaneKind::Answers) + "." + export_texts::kDefaultSuffix,
                     rtf.render(run.cards, PaneKind::Answers)}};
}

std::array<Download, 2> TextFiles(const WebRun& run) {
    const std::string stem = FileStem(run.options);
    return {Download{ProposedName(stem, PaneKind::Cards) + ".txt", CardsText(run.cards)},
            Download{ProposedName(stem, PaneKind::Answers) + ".txt", AnswersText(run.cards)}};
}

}  // namespace quad::web
