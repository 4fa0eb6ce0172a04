// The page's calls into the core, compiled to WebAssembly: values of web_core passed to and
// from JavaScript, nothing more.
#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <cstdio>
#include <initializer_list>

#include "model/formula.h"
#include "notation/notation.h"
#include "run/front_texts.h"
#include "run/run_service.h"
#include "web/web_core.h"
#include "text/integer_text.h"
#include "web/web_texts.h"

namespace quad::web {

namespace {

using emscripten::val;

// The run the page shows (in the worker that made it).
WebRun& ShownRun() {
    static WebRun run;
    return run;
}

// A copy of the bytes in a Uint8Array of JavaScript's own, which outlives the module's memory.
val Bytes(const std::string& bytes) {
    return val(emscripten::typed_memory_view(bytes.size(), reinterpret_cast<const uint8_t*>(bytes.data())))
        .call<val>("slice");
}

std::string Text(const val& object, const char* name) {
    const val value = object[name];
    return value.isUndefined() || value.isNull() ? std::string() : value.as<std::string>();
}

RequestFields FieldsOf(const val& object) {
    RequestFields fields;
    fields.from = Text(object, "from");
    fields.to = Text(object, "to");
    fields.kind = Text(object, "kind");
    fields.roots = Text(object, "roots");
    fields.vary = Text(object, "vary");
    fields.seed = Text(object, "seed");
    if (object.hasOwnProperty("stamp") && !object["stamp"].isUndefined() && !object["stamp"].isNull()) {
        fields.stamp = object["stamp"].as<std::string>();
    }
    // Fields kept from before the key could be chosen have none: answers in blocks.
    if (const std::string key = Text(object, "key"); !key.empty()) {
        fields.key = key;
    }
    return fields;
}

val ObjectOf(const RequestFields& fields) {
    val object = val::object();
    object.set("from", fields.from);
    object.set("to", fields.to);
    object.set("kind", fields.kind);
    object.set("roots", fields.roots);
    object.set("vary", fields.vary);
    object.set("seed", fields.seed);
    if (fields.stamp) {
        object.set("stamp", *fields.stamp);
    }
    object.set("key", fields.key);
    return object;
}

val ProblemObject(const FieldProblem& problem) {
    val object = val::object();
    object.set("ok", false);
    object.set("field", problem.field);
    object.set("message", problem.message);
    return object;
}

// The labels and buttons of the page: the window's texts where the window has them.
val PageTexts() {
    val t = val::object();
    std::string generate = texts::kGenerate;
    generate.erase(std::remove(generate.begin(), generate.end(), '&'), generate.end());
    t.set("title", std::string(texts::kTitle));
    t.set("parameters", std::string(texts::kParameters));
    t.set("firstNumber", std::string(texts::kFirstNumber));
    t.set("lastNumber", std::string(texts::kLastNumber));
    t.set("cardCount", std::string(texts::kCardCountPrefix));
    t.set("seriesField", std::string(texts::kSeriesField));
    t.set("seriesPlaceholder", std::string(texts::kSeriesPlaceholder));
    t.set("seriesHint", std::string(texts::kSeriesHint));
    t.set("seriesShown", std::string(texts::kSeriesShown));
    t.set("equationKinds", std::string(texts::kEquationKinds));
    t.set("incomplete", std::string(LabelOf(EquationKind::Incomplete, kKindWords)));
    t.set("complete", std::string(LabelOf(EquationKind::Complete, kKindWords)));
    t.set("reduced", std::string(LabelOf(EquationKind::Reduced, kKindWords)));
    t.set("allKinds", std::string(LabelOf(EquationKind::AllKinds, kKindWords)));
    t.set("vary", std::string(texts::kVary));
    t.set("rootKinds", std::string(texts::kRootKinds));
    t.set("integer", std::string(LabelOf(RootKind::Integer, kRootWords)));
    t.set("rational", std::string(LabelOf(RootKind::Rational, kRootWords)));
    t.set("real", std::string(LabelOf(RootKind::Real, kRootWords)));
    t.set("cardsTitle", std::string(texts::kCardsTitle));
    t.set("answersTitle", std::string(texts::kAnswersTitle));
    t.set("generate", generate);
    t.set("generateHint", std::string(texts::kGenerateHint));
    t.set("printCards", std::string(texts::kPrintCards));
    t.set("printAnswers", std::string(web_texts::kPrintAnswers));
    t.set("chooseAction", std::string(texts::kChooseAction));
    t.set("copyLink", std::string(web_texts::kCopyLink));
    t.set("linkCopied", std::string(web_texts::kLinkCopied));
    t.set("downloadCardsRtf", std::string(web_texts::kDownloadCardsRtf));
    t.set("downloadAnswersRtf", std::string(web_texts::kDownloadAnswersRtf));
    t.set("downloadCardsText", std::string(web_texts::kDownloadCardsText));
    t.set("downloadAnswersText", std::string(web_texts::kDownloadAnswersText));
    t.set("downloadSolutionsRtf", std::string(web_texts::kDownloadSolutionsRtf));
    t.set("downloadSolutionsText", std::string(web_texts::kDownloadSolutionsText));
    t.set("downloadCardsDocx", std::string(web_texts::kDownloadCardsDocx));
    t.set("downloadAnswersDocx", std::string(web_texts::kDownloadAnswersDocx));
    t.set("downloadSolutionsDocx", std::string(web_texts::kDownloadSolutionsDocx));
    t.set("keyStrips", std::string(texts::kKeyStrips));
    t.set("solutionsTitle", std::string(texts::kSolutionsTab));
    t.set("titleField", std::string(texts::kTitleField));
    t.set("titlePlaceholder", std::string(texts::kTitlePlaceholder));
    t.set("titleHint", std::string(texts::kTitleHint));
    t.set("moreSolutions", std::string(web_texts::kMoreSolutions));
    t.set("help", std::string(texts::kHelpTitle));
    t.set("seriesLast", std::string(texts::kSeriesLast));
    t.set("recentTitle", std::string(texts::kRecentTitle));
    t.set("recentHint", std::string(texts::kRecentHint));
    t.set("recentNone", std::string(texts::kRecentNone));
    t.set("recentItem", std::string(texts::kRecentItem));
    t.set("recentVaried", std::string(texts::kRecentVaried));
    val help = val::array();
    for (const char* paragraph : web_texts::kHelp) {
        help.call<void>("push", std::string(paragraph));
    }
    t.set("helpParagraphs", help);
    t.set("working", std::string(web_texts::kWorking));
    t.set("runRefused", std::string(texts::kRunRefused));
    t.set("noWorker", std::string(web_texts::kNoWorker));
    t.set("version", std::string(texts::kVersion));
    return t;
}

// {ok, fields} of a link's fragment, or {ok: false, field, message}.
val ReadLinkJs(const std::string& fragment) {
    RequestFields fields;
    if (const auto problem = ReadLink(fragment, fields)) {
        return ProblemObject(*problem);
    }
    val result = val::object();
    result.set("ok", true);
    result.set("fields", ObjectOf(fields));
    return result;
}

// {ok: true} when the fields make a run, or the problem of the first field that does not.
val CheckFieldsJs(const val& fields) {
    const RequestReading reading = ReadRequest(FieldsOf(fields));
    if (!reading.request) {
        return ProblemObject(reading.problem);
    }
    val result = val::object();
    result.set("ok", true);
    return result;
}

// Makes the run the fields ask for, telling progress(value, maximum) about every hundredth of
// it; {ok, link, seed, count, stem} or the problem.
val RunJs(const val& fields, const std::string& newSeries, const std::string& nowStamp, const val& progress) {
    const RequestReading reading = ReadRequest(FieldsOf(fields));
    if (!reading.request) {
        return ProblemObject(reading.problem);
    }
    RequestFields seriesField;
    seriesField.seed = newSeries;
    const RequestReading series = ReadRequest(seriesField);
    int64_t told = -1;
    const auto tell = [&](int64_t value, int64_t maximum) {
        const int64_t step = maximum > 0 ? value * 100 / maximum : 0;
        if (step != told && !progress.isUndefined()) {
            told = step;
            progress(static_cast<double>(value), static_cast<double>(maximum));
        }
    };
    ShownRun() = MakeRun(*reading.request, series.request && series.request->series ? *series.request->series : 0,
                         nowStamp, tell);
    const WebRun& run = ShownRun();
    val result = val::object();
    result.set("ok", true);
    result.set("link", LinkOf(run.options, run.seed, run.key));
    result.set("seed", std::to_string(run.seed));
    result.set("count", static_cast<double>(run.cards.size()));
    // "Ответы проверены: 240 из 240", and for a key that disagrees what the page says instead of
    // offering anything of the run.
    result.set("checked", solve::CheckedText(run.report));
    val disagreement = val::array();
    if (!run.report.mismatches.empty()) {
        for (const std::string& line : DisagreementLines(run.report)) {
            disagreement.call<void>("push", line);
        }
    }
    result.set("disagreement", disagreement);
    return result;
}

void AppendJsonString(std::string& json, const std::string& text) {
    json += '"';
    for (const char c : text) {
        if (c == '"' || c == '\\') {
            json += '\\';
            json += c;
        } else if (static_cast<unsigned char>(c) < 0x20) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", static_cast<unsigned>(c));
            json += escaped;
        } else {
            json += c;
        }
    }
    json += '"';
}

// A formula as JSON: text as a string, x² as 1, a fraction [2, negative, whole, numerator,
// denominator], a root [3, factor, radicand, denominator], both roots by the formula [4, centre,
// factor, radicand, denominator]. The page hands the values back to be set, never text to read.
void AppendFormulaJson(std::string& json, const Formula& formula) {
    json += '[';
    for (const FormulaPiece& piece : formula.pieces) {
        if (json.back() != '[') {
            json += ',';
        }
        const auto numbers = [&json](std::initializer_list<int64_t> values) {
            json += '[';
            for (const int64_t value : values) {
                json += json.back() == '[' ? "" : ",";
                AppendWhole(json, value);
            }
            json += ']';
        };
        switch (piece.kind) {
            case FormulaPiece::Kind::Text: AppendJsonString(json, piece.text); break;
            case FormulaPiece::Kind::Square: json += '1'; break;
            case FormulaPiece::Kind::Fraction:
                numbers({2, piece.negative ? 1 : 0, piece.whole, piece.numerator, piece.denominator});
                break;
            case FormulaPiece::Kind::Root: numbers({3, piece.factor, piece.radicand, piece.denominator}); break;
            case FormulaPiece::Kind::GroupedRoots:
                if (piece.sign == FormulaPiece::Sign::PlusMinus) {
                    numbers({4, piece.centre, piece.factor, piece.radicand, piece.denominator});
                    break;
                }
                [[fallthrough]];
            case FormulaPiece::Kind::RaisedTwo:
            case FormulaPiece::Kind::GroupedFraction:
            case FormulaPiece::Kind::QuotientRoot: {
                // Pieces of worked steps, which no card holds: sent as their notation.
                Formula alone;
                alone.pieces.push_back(piece);
                AppendJsonString(json, NotationOf(alone));
                break;
            }
        }
    }
    json += ']';
}

Formula FormulaOfJs(const val& pieces) {
    Formula formula;
    const auto count = pieces["length"].as<size_t>();
    for (size_t i = 0; i < count; ++i) {
        const val piece = pieces[i];
        if (piece.isString()) {
            formula.text(piece.as<std::string>());
            continue;
        }
        if (piece.isNumber()) {
            formula.square();
            continue;
        }
        const auto at = [&piece](int k) { return static_cast<int64_t>(piece[k].as<double>()); };
        switch (at(0)) {
            case 2: formula.fraction(at(1) != 0, at(2), at(3), at(4)); break;
            case 3: formula.root(at(1), at(2), at(3)); break;
            default: formula.groupedRoots(at(1), at(2), at(3), at(4)); break;
        }
    }
    return formula;
}

// The shown run's cards as JSON, [{number, stamp, equations, answers}, ...], each equation and
// answer a formula: one text that crosses to the page at once, where thousands of objects would
// cross one call at a time.
std::string CardsJson() {
    std::string json = "[";
    for (const Card& card : ShownRun().cards) {
        if (json.size() > 1) {
            json += ',';
        }
        json += "{\"number\":" + std::to_string(card.number) + ",\"stamp\":";
        AppendJsonString(json, card.stamp);
        for (const auto& [name, lines] : {std::pair{"equations", &card.equations}, std::pair{"answers", &card.answers}}) {
            json += std::string(",\"") + name + "\":[";
            for (size_t i = 0; i < lines->size(); ++i) {
                json += i == 0 ? "" : ",";
                AppendFormulaJson(json, (*lines)[i]);
            }
            json += ']';
        }
        json += '}';
    }
    return json + "]";
}

// The card given as {number, stamp, equations, answers}.
Card CardOfJs(const val& object) {
    Card card;
    card.number = object["number"].as<int32_t>();
    card.stamp = object["stamp"].as<std::string>();
    const val equations = object["equations"];
    const val answers = object["answers"];
    for (size_t i = 0; i < card.equations.size() && i < equations["length"].as<size_t>(); ++i) {
        card.equations[i] = FormulaOfJs(equations[i]);
    }
    for (size_t i = 0; i < card.answers.size() && i < answers["length"].as<size_t>(); ++i) {
        card.answers[i] = FormulaOfJs(answers[i]);
    }
    return card;
}

// {header, lines, answersHeader, answers} of a card given as {number, stamp, equations, answers}.
val CardViewJs(const val& object) {
    const CardView view = ViewOf(CardOfJs(object));
    val result = val::object();
    result.set("header", view.header);
    val lines = val::array();
    for (const std::string& line : view.lines) {
        lines.call<void>("push", line);
    }
    result.set("lines", lines);
    result.set("answersHeader", view.answersHeader);
    result.set("answers", view.answers);
    return result;
}

// {header, equations: [[task, step, ...], ...]} of the worked solutions of a card given as
// {number, stamp, equations, answers}: solved here, as the other fronts solve it.
val SolutionsViewJs(const val& object) {
    const SolutionsView view = SolutionsViewOf(CardOfJs(object));
    val result = val::object();
    result.set("header", view.header);
    val equations = val::array();
    for (const std::vector<std::string>& lines : view.equations) {
        val block = val::array();
        for (const std::string& line : lines) {
            block.call<void>("push", line);
        }
        equations.call<void>("push", block);
    }
    result.set("equations", equations);
    return result;
}

// One file of the shown run: kind "rtf", "docx" or "text", pane 0 for the cards, 1 the answers,
// 2 the solutions; {name, bytes}.
val FileJs(const std::string& kind, int pane) {
    const FileKind fileKind = kind == "rtf" ? FileKind::Rtf : kind == "docx" ? FileKind::Docx : FileKind::Text;
    constexpr PaneKind kPanes[] = {PaneKind::Cards, PaneKind::Answers, PaneKind::Solutions};
    const Download file = FileOf(ShownRun(), fileKind, kPanes[std::clamp(pane, 0, 2)]);
    val item = val::object();
    item.set("name", file.name);
    item.set("bytes", Bytes(file.bytes));
    return item;
}

}  // namespace

EMSCRIPTEN_BINDINGS(quadcards) {
    emscripten::function("pageTexts", &PageTexts);
    emscripten::function("readLink", &ReadLinkJs);
    emscripten::function("checkFields", &CheckFieldsJs);
    emscripten::function("run", &RunJs);
    emscripten::function("cardsJson", &CardsJson);
    emscripten::function("cardView", &CardViewJs);
    emscripten::function("solutionsView", &SolutionsViewJs);
    emscripten::function("file", &FileJs);
}

}  // namespace quad::web
