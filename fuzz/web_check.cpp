// Any bytes as a web page's link and as notation typeset in MathML: a link either tells a
// problem in readable text or asks for a run whose own link asks for the same run again; the
// MathML of any line is well formed, with every character of text escaped.
#include <string>
#include <string_view>
#include <vector>

#include "checks.h"
#include "text/utf8_text.h"
#include "mathml/notation_mathml.h"
#include "notation/notation_read.h"
#include "web/web_core.h"

namespace quad::fuzz {

namespace {

// Runs the input through two independent checks and stops at the first fault. CheckLink takes it
// through ReadLink and ReadRequest to a run, has LinkOf write that run's link, and sends the link
// down the same path to compare the options and series. CheckWellFormed then scans the MathML of
// the first line and of the whole input, keeping a stack of open elements. IsUtf8 serves the
// messages: it fails on text where DecodeUtf8 yields a character that RawByte maps to a byte.
bool IsUtf8(std::string_view text) {
    for (const char32_t c : DecodeUtf8(text)) {
        if (RawByte(c) >= 0) {
            return false;
        }
    }
    return true;
}

// Elements nested as they open, text without a bare "<", ">" or "&" of its own.
Verdict CheckWellFormed(const char* what, const std::string& html) {
    std::vector<std::string> open;
    size_t i = 0;
    while (i < html.size()) {
        const char c = html[i];
        if (c == '>') {
            return std::string(what) + ": a bare \">\" in " + html;
        }
        // Only the "&" is stepped over once its entity is known; the rest of the entity then
        // passes as plain text.
        if (c == '&') {
            bool known = false;
            for (const char* entity : {"&amp;", "&lt;", "&gt;", "&quot;", "&#39;"}) {
                known = known || html.compare(i, std::string_view(entity).size(), entity) == 0;
            }
            if (!known) {
                return std::string(what) + ": a bare \"&\" in " + html;
            }
            ++i;
            continue;
        }
        if (c != '<') {
            ++i;
            continue;
        }
        // A tag runs to the first ">", so one inside an attribute's value would end it early.
        // Self-closing tags have no case of their own: "<mi/>" would be pushed as "mi/" and
        // reported as left open.
        const size_t end = html.find('>', i);
        if (end == std::string::npos) {
            return std::string(what) + ": an unclosed tag in " + html;
        }
        std::string tag = html.substr(i + 1, end - i - 1);
        i = end + 1;
        if (!tag.empty() && tag.front() == '/') {
            if (open.empty() || open.back() != tag.substr(1)) {
                return std::string(what) + ": </" + tag.substr(1) + "> closes nothing open in " + html;
            }
            open.pop_back();
        } else {
            // Attributes are dropped so that the closing tag can match: "mo form=x" is kept as
            // "mo". Without a space, find gives npos and the whole tag is the name.
            open.push_back(tag.substr(0, tag.find(' ')));
        }
    }
    if (!open.empty()) {
        return std::string(what) + ": <" + open.back() + "> left open in " + html;
    }
    return std::nullopt;
}

Verdict CheckLink(std::string_view input) {
    web::RequestFields fields;
    if (const auto problem = web::ReadLink(input, fields)) {
        // The message is held to UTF-8 only if the link was, which leaves room for a message that
        // repeats the link's own bytes.
        if (IsUtf8(input) && !IsUtf8(problem->message)) {
            return "the problem of a UTF-8 link is not UTF-8: " + problem->message;
        }
        return std::nullopt;
    }
    const web::RequestReading reading = web::ReadRequest(fields);
    if (!reading.request) {
        if (!IsUtf8(reading.problem.message)) {
            return "a problem that is not UTF-8: " + reading.problem.message;
        }
        return reading.problem.message.empty() ? Verdict("a problem without a message") : std::nullopt;
    }
    const RunRequest& request = *reading.request;
    // A request without a series is linked as series 0, so the comparison below expects 0 to come
    // back, not an absent series.
    const std::string link = web::LinkOf(request.options, request.series.value_or(0));
    if (link.find_first_of(" #\"<>") != std::string::npos) {
        return "a link with characters an address cannot hold: " + link;
    }
    web::RequestFields again;
    if (const auto problem = web::ReadLink(link, again)) {
        return "its own link " + link + " has a problem: " + problem->message;
    }
    const web::RequestReading reread = web::ReadRequest(again);
    if (!reread.request) {
        return "its own link " + link + " makes no run: " + reread.problem.message;
    }
    const RunOptions& a = request.options;
    const RunOptions& b = reread.request->options;
    if (a.first != b.first || a.last != b.last || a.equationKind != b.equationKind || a.rootKind != b.rootKind ||
        a.varyOrder != b.varyOrder || a.stamp != b.stamp || reread.request->series != request.series.value_or(0)) {
        return "its own link " + link + " asks for another run";
    }
    return std::nullopt;
}

}  // namespace

Verdict CheckWeb(std::string_view input) {
    if (Verdict verdict = CheckLink(input)) {
        return verdict;
    }
    const std::string_view firstLine = input.substr(0, input.find('\n'));
    if (Verdict verdict = CheckWellFormed("card line", CardLineMathML(ReadCardNotation(firstLine).pieces))) {
        return verdict;
    }
    return CheckWellFormed("answers", AnswersMathML(ReadAnswerNotation(input)));
}

}  // namespace quad::fuzz
