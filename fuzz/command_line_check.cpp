// Any bytes as the command line, cut into arguments at NUL bytes: the parser either gives
// options the run can take, or one line that says what is wrong; and the options it gives,
// written out as arguments again, read back the same. It never runs the tool.
#include <string>
#include <string_view>
#include <vector>

#include "checks.h"
#include "cli/cli_app.h"
#include "text/utf8_text.h"

namespace quad::fuzz {

namespace {

// Puts a parser through two rounds: the arguments cut by SplitAtNul go in, and the options that
// come out are written as arguments and parsed again. A refusal is judged by its message alone.
// Accepted options pass through InvalidOptions before Arguments sees them, because Arguments reads
// both kinds without testing them and uses them as table indexes. SameOptions then compares the
// two results. The parser arrives as a function pointer, so CheckCommandLine only has to supply
// ParseCliOptions.
constexpr int32_t kFirstCard = 1;
constexpr int32_t kLastCard = 9999;

// The cast matters where char is signed: bytes from 0x80 up, as in any UTF-8 text beyond ASCII,
// would be negative there and count as below 0x20.
bool HasControlCharacter(std::string_view text) {
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte < 0x20 || byte == 0x7F) {
            return true;
        }
    }
    return false;
}

// The arguments that ask for exactly these options.
std::vector<std::string> Arguments(const CliOptions& o) {
    // Indexed by the enumeration's value, so the words must keep its order and be no fewer than
    // kEquationKinds holds: value 2 writes "reduced".
    static constexpr const char* kKinds[] = {"incomplete", "complete", "reduced", "all"};
    static constexpr const char* kRoots[] = {"integer", "rational", "real"};
    std::vector<std::string> args = {"--from",  std::to_string(o.run.first),
                                     "--to",    std::to_string(o.run.last),
                                     "--kind",  kKinds[static_cast<size_t>(o.run.equationKind.value())],
                                     "--roots", kRoots[static_cast<size_t>(o.run.rootKind.value())]};
    const auto add = [&](const char* option, const std::string& value) {
        args.emplace_back(option);
        args.push_back(value);
    };
    if (o.run.varyOrder) {
        args.emplace_back("--vary");
    }
    // Tests presence, not value: a seed of 0 is still written out.
    if (o.seed) {
        add("--seed", std::to_string(*o.seed));
    }
    if (o.stamp) {
        add("--stamp", *o.stamp);
    }
    if (!o.cardsPath.empty()) {
        add("--cards", o.cardsPath);
    }
    if (!o.answersPath.empty()) {
        add("--answers", o.answersPath);
    }
    // The formats are written only beside a directory. Without one, the second parse has to arrive
    // at the same formats by itself, or SameOptions fails.
    if (o.saveDir) {
        add("--save-dir", *o.saveDir);
        std::string formats;
        for (const std::string& format : o.formats) {
            // The comma goes before every format but the first: rtf and pdf become "rtf,pdf".
            formats += (formats.empty() ? "" : ",") + format;
        }
        add("--format", formats);
    }
    if (o.help) {
        args.emplace_back("--help");
    }
    if (o.version) {
        args.emplace_back("--version");
    }
    return args;
}

bool SameOptions(const CliOptions& a, const CliOptions& b) {
    return a.run.first == b.run.first && a.run.last == b.run.last &&
           a.run.equationKind == b.run.equationKind && a.run.rootKind == b.run.rootKind &&
           a.run.varyOrder == b.run.varyOrder && a.seed == b.seed && a.stamp == b.stamp &&
           a.cardsPath == b.cardsPath && a.answersPath == b.answersPath && a.saveDir == b.saveDir &&
           a.formats == b.formats && a.help == b.help && a.version == b.version;
}

Verdict InvalidOptions(const CliOptions& o) {
    for (const int32_t card : {o.run.first, o.run.last}) {
        if (card < kFirstCard || card > kLastCard) {
            return "card number " + std::to_string(card) + " accepted";
        }
    }
    // Equal ends are a range of one card and pass.
    if (o.run.last < o.run.first) {
        return "a range without cards accepted, " + std::to_string(o.run.first) + " to " +
               std::to_string(o.run.last);
    }
    // Both kinds are always chosen; one outside its enumeration could only come from a bad
    // conversion.
    if (!o.run.equationKind || static_cast<size_t>(*o.run.equationKind) >= kEquationKinds.size()) {
        return "no equation kind or an unknown one accepted";
    }
    if (!o.run.rootKind || static_cast<size_t>(*o.run.rootKind) >= kRootKinds.size()) {
        return "no root kind or an unknown one accepted";
    }
    if (o.stamp && OneLineTextProblem(*o.stamp)) {
        return "a stamp that is not one line of text accepted";
    }
    if (o.saveDir && o.saveDir->empty()) {
        return "an empty --save-dir accepted";
    }
    // Each kind of document at most once, and only the kinds there are.
    const bool formatsValid = o.formats == std::vector<std::string>{"rtf"} ||
                              o.formats == std::vector<std::string>{"pdf"} ||
                              o.formats == std::vector<std::string>{"rtf", "pdf"} ||
                              o.formats == std::vector<std::string>{"pdf", "rtf"};
    if (!formatsValid) {
        return "document kinds accepted that there are not";
    }
    return std::nullopt;
}

}  // namespace

// The text after the last NUL is an argument too, even when empty: "a", NUL, "b" gives two
// arguments, and a lone NUL gives two empty ones.
std::vector<std::string> SplitAtNul(std::string_view input) {
    std::vector<std::string> args;
    if (input.empty()) {
        return args;
    }
    size_t start = 0;
    for (size_t nul = input.find('\0'); nul != std::string_view::npos; nul = input.find('\0', start)) {
        args.emplace_back(input.substr(start, nul - start));
        start = nul + 1;
    }
    // After a final NUL, start equals the input's size, which substr still accepts and answers
    // with an empty view.
    args.emplace_back(input.substr(start));
    return args;
}

Verdict CheckCommandLineParser(std::string_view input, CommandLineParser parse) {
    const std::vector<std::string> args = SplitAtNul(input);
    CliOptions options;
    // A returned string means refusal, and the options are then left unread.
    if (const auto problem = parse(args, options)) {
        if (problem->empty()) {
            return "bad input refused without a message";
        }
        if (HasControlCharacter(*problem)) {
            return "the message is not one line of text: " + *problem;
        }
        return std::nullopt;
    }
    if (auto invalid = InvalidOptions(options)) {
        return invalid;
    }
    // A fresh object, so that an option lost in the writing cannot be hidden by a value left from
    // the first parse.
    CliOptions again;
    if (const auto problem = parse(Arguments(options), again)) {
        return "the accepted options, written as arguments, are refused: " + *problem;
    }
    if (!SameOptions(options, again)) {
        return "the accepted options, written as arguments, read back differently";
    }
    return std::nullopt;
}

Verdict CheckCommandLine(std::string_view input) { return CheckCommandLineParser(input, ParseCliOptions); }

}  // namespace quad::fuzz
